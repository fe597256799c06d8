#pragma once
// Whether a web address can be shown on this PC at all. Qt hands a web
// address to the desktop's opener (xdg-open) and reports success as soon as
// the opener has started, even when no browser stands behind it: the user
// then sees nothing. This asks what the opener itself would look for.
#include <functional>

class QObject;

namespace orv {

// Calls `done(true)` when $BROWSER is set, one of the browsers the opener
// falls back to is on PATH, or the desktop names a default handler for http
// (xdg-mime), else `done(false)`. The first two are answered at once; asking
// xdg-mime can take up to two seconds, so it runs as a process the
// user-interface thread does not wait for, and `done` comes later from the
// event loop. It never comes once `context` is destroyed.
void FindWebBrowser(QObject* context, std::function<void(bool found)> done);

} // namespace orv
