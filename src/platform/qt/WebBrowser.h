#pragma once
// Whether a web address can be shown on this PC at all. Qt hands a web
// address to the desktop's opener (xdg-open) and reports success as soon as
// the opener has started, even when no browser stands behind it: the user
// then sees nothing. This asks what the opener itself would look for.
namespace orv {

// True when $BROWSER is set, the desktop names a default handler for http
// (xdg-mime), or one of the browsers the opener falls back to is on PATH.
bool WebBrowserInstalled();

} // namespace orv
