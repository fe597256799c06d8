#pragma once
// The compositor's side of a Wayland test run (tests/wayland.sh): which
// windows sway shows and where, moving and closing them as a user does, and
// screenshots of the screen. Through sway's own tools, swaymsg and grim, run
// as separate programs while the caller's event loop keeps running.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <vector>

namespace orvtest {

struct SwayWindow {
    qint64 ConId = 0;
    qint64 Pid = 0;
    QString Name; // the window title
    QRect Rect;   // on the screen, in the compositor's (logical) pixels
};

class SwayTree {
public:
    // Runs `program` with `args` to its end while the event loop runs;
    // its standard output, or a null array when it failed.
    static QByteArray Run(const QString& program, const QStringList& args, int timeoutMs = 10000)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(program, args);
        QElapsedTimer clock;
        clock.start();
        while (p.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            p.waitForFinished(5);
        }
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(1000);
            return {};
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return {};
        const QByteArray out = p.readAllStandardOutput();
        return out.isNull() ? QByteArray("") : out;
    }

    // Every window of process `pid` (0: of every process) sway shows.
    static std::vector<SwayWindow> Windows(qint64 pid = 0)
    {
        std::vector<SwayWindow> all;
        const QByteArray tree = Run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree"), QStringLiteral("-r")});
        Walk(QJsonDocument::fromJson(tree).object(), pid, all);
        return all;
    }

    // Runs a sway command on one window (e.g. "move position 40 50", "kill").
    static bool Command(qint64 conId, const QString& command)
    {
        return !Run(QStringLiteral("swaymsg"), {QStringLiteral("[con_id=%1]").arg(conId), command}).isNull();
    }

    // The whole screen as the user sees it.
    static QImage Screenshot()
    {
        QImage shot;
        shot.loadFromData(Run(QStringLiteral("grim"), {QStringLiteral("-")}), "PNG");
        return shot;
    }

    // Lets the event loop run until `done` holds (false after `timeoutMs`).
    template <class Done>
    static bool WaitUntil(Done done, int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

private:
    static void Walk(const QJsonObject& node, qint64 pid, std::vector<SwayWindow>& out)
    {
        if (node.contains(QStringLiteral("pid")) && (pid == 0 || node.value(QStringLiteral("pid")).toInteger() == pid)) {
            const QJsonObject r = node.value(QStringLiteral("rect")).toObject();
            out.push_back({node.value(QStringLiteral("id")).toInteger(), node.value(QStringLiteral("pid")).toInteger(),
                node.value(QStringLiteral("name")).toString(),
                QRect(r.value(QStringLiteral("x")).toInt(), r.value(QStringLiteral("y")).toInt(),
                      r.value(QStringLiteral("width")).toInt(), r.value(QStringLiteral("height")).toInt())});
        }
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue& child : node.value(QLatin1String(key)).toArray())
                Walk(child.toObject(), pid, out);
    }
};

} // namespace orvtest
