#include "dialog/WebBrowser.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace orv {

namespace {

// The programs xdg-open tries, in its own order, when the desktop names no
// handler, and the names Debian's alternatives give any installed browser.
constexpr const char* kFallbacks[] = {"x-www-browser", "firefox", "firefox-esr", "iceweasel", "seamonkey", "mozilla",
    "epiphany", "epiphany-browser", "konqueror", "chromium", "chromium-browser", "google-chrome",
    "google-chrome-stable", "www-browser", "links2", "elinks", "links", "lynx", "w3m"};

// How long xdg-mime may take before the desktop counts as naming no handler.
constexpr int kQueryLimitMs = 2000;
// A killed query ends at once; this only bounds a wait that should not be.
constexpr int kKillWaitMs = 500;

bool FallbackOnPath()
{
    for (const char* name : kFallbacks)
        if (!QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty())
            return true;
    return false;
}

} // namespace

void FindWebBrowser(QObject* context, std::function<void(bool found)> done)
{
    if (!qEnvironmentVariableIsEmpty("BROWSER") || FallbackOnPath()) {
        done(true);
        return;
    }
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) {
        done(false);
        return;
    }
    // The process belongs to `context`: a page closed meanwhile takes the
    // query, and its answer, with it.
    auto* query = new QProcess(context);
    auto* limit = new QTimer(query);
    limit->setSingleShot(true);
    // finished follows a kill and may follow an error: one answer only.
    auto answer = [query, done = std::move(done), answered = std::make_shared<bool>(false)](bool found) {
        if (*answered)
            return;
        *answered = true;
        query->deleteLater();
        done(found);
    };
    QObject::connect(query, &QProcess::finished, query, [query, answer](int, QProcess::ExitStatus status) {
        answer(status == QProcess::NormalExit && !query->readAllStandardOutput().trimmed().isEmpty());
    });
    QObject::connect(query, &QProcess::errorOccurred, query, [answer](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            answer(false);
    });
    QObject::connect(limit, &QTimer::timeout, query, [query, answer] {
        query->kill();
        answer(false);
    });
    // The page goes first: its destruction deletes the process, whose
    // destructor would still report the end of the killed query.
    QObject::connect(context, &QObject::destroyed, query, [query] {
        query->disconnect();
        query->kill();
        query->waitForFinished(kKillWaitMs);
    });
    limit->start(kQueryLimitMs);
    query->start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/http")});
}

} // namespace orv
