#include "platform/qt/WebBrowser.h"

#include <QProcess>
#include <QStandardPaths>

namespace orv {

namespace {

// The programs xdg-open tries, in its own order, when the desktop names no
// handler, and the names Debian's alternatives give any installed browser.
constexpr const char* kFallbacks[] = {"x-www-browser", "firefox", "firefox-esr", "iceweasel", "seamonkey", "mozilla",
    "epiphany", "epiphany-browser", "konqueror", "chromium", "chromium-browser", "google-chrome",
    "google-chrome-stable", "www-browser", "links2", "elinks", "links", "lynx", "w3m"};

// The desktop's default handler for http, as xdg-open asks for it; empty
// when it names none or xdg-mime is missing.
QString DesktopHandler()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/http")});
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished(500);
        return {};
    }
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

} // namespace

bool WebBrowserInstalled()
{
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    for (const char* name : kFallbacks)
        if (!QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty())
            return true;
    return !DesktopHandler().isEmpty();
}

} // namespace orv
