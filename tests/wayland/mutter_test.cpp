// The wizard under GNOME's compositor (a headless mutter, started by
// tests/wayland.sh with ORVANTA_COMPOSITOR=mutter, as set for this test in
// tests/CMakeLists.txt). On a GNOME session a box that was a window of its
// own landed below the page, overlapping it, with minimise and maximise
// buttons, and a program could stay alive after its window closed. Here a
// box opens inside the one window (the compositor is given no second
// window to place), and the program as the user starts it, closed with
// mutter's own Alt+F4 fifty times in a row, is gone within two seconds each
// time.
#include "ui/support/UiTestMain.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <string>

#include "app/OrvantaDlg.h"
#include "pages/WizardPage.h"
#include "dialog/WinDefs.h"
#include "support/BoxLooker.h"
#include "support/WizardDriver.h"

using namespace orv;
using orvtest::FeedCameras;
using orvtest::WizardDriver;

namespace {

class MutterWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("wayland")
            || qEnvironmentVariable("ORVANTA_COMPOSITOR") != QLatin1String("mutter"))
            GTEST_SKIP() << "needs mutter (run through tests/wayland.sh with ORVANTA_COMPOSITOR=mutter)";
    }
};

// The compositor's keyboard (see mutter_keys.py), one session for a test.
class MutterKeyboard {
public:
    MutterKeyboard()
    {
        m_process.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ORVANTA_SOURCE_DIR "/tests/wayland/mutter_keys.py")});
    }
    ~MutterKeyboard()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    // Presses `chord`; what went wrong, or nothing.
    std::string Press(const char* chord)
    {
        m_process.write(QByteArray(chord) + '\n');
        const bool pressed = WizardDriver::WaitUntil([&] {
            m_process.waitForReadyRead(20);
            return m_process.canReadLine() || m_process.state() == QProcess::NotRunning;
        }, 25000);
        if (pressed && m_process.readLine().trimmed() == "ok")
            return {};
        return "no keyboard: " + m_process.readAllStandardError().toStdString();
    }

private:
    QProcess m_process;
};

int VisibleWindows()
{
    int n = 0;
    for (const QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible())
            ++n;
    return n;
}

} // namespace

TEST_F(MutterWizard, BoxOpensInsideTheOneWindow)
{
    COrvantaDlg host;
    // One camera found: the search ends without a box of its own.
    FeedCameras(host.m_Engine, {{orvtest::MakeCameraRecord(1, "C1", "Hall", {198, 18, 1, 50})}});
    WizardDriver w(host, orvtest::BoxMode::Real);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        const int answer = orvtest::LookAtBox([&] { return w.Page()->ShowMessage(7, MB_ICONEXCLAMATION); },
            [&](QMessageBox& open) {
                QWidget* window = w.Page()->window();
                EXPECT_FALSE(open.isWindow()) << "the box is a window of its own";
                EXPECT_EQ(VisibleWindows(), 1) << "the compositor was given a second window";
                EXPECT_TRUE(window->rect().contains(open.geometry())) << "the box leaves the window";
                open.close();
                return true;
            });
        EXPECT_EQ(answer, IDOK);
    });
    EXPECT_TRUE(host.Ended());
}

TEST_F(MutterWizard, EveryAltF4EndsTheProcess)
{
    // The toolkit's protocol log says when the compositor has mapped the
    // window at its size (mutter has no list of windows to ask).
    const QRegularExpression mapped(QStringLiteral("xdg_toplevel@\\d+\\.configure\\([1-9]"));
    MutterKeyboard keyboard;
    int slow = 0;
    for (int run = 0; run < 50; ++run) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(ORVANTA_BIN_DIR "/orvanta"), {});
        ASSERT_TRUE(p.waitForStarted(5000)) << "run " << run;
        QByteArray log;
        const bool shown = WizardDriver::WaitUntil([&] {
            p.waitForReadyRead(20);
            log += p.readAllStandardError();
            return mapped.match(QString::fromLatin1(log)).hasMatch();
        }, 10000);
        if (!shown) {
            ADD_FAILURE() << "run " << run << ": no window";
        } else {
            EXPECT_EQ(keyboard.Press("ffe9+ffc1"), "") << "run " << run; // Alt+F4
        }
        QElapsedTimer clock;
        clock.start();
        // (It may have ended already, while the keys went out.)
        while (p.state() != QProcess::NotRunning && clock.elapsed() < 2000) {
            p.waitForFinished(20);
            p.readAllStandardError(); // the log must not fill its pipe
        }
        if (p.state() != QProcess::NotRunning) {
            ++slow;
            ADD_FAILURE() << "run " << run << ": still running 2 s after Alt+F4";
            p.kill();
            p.waitForFinished(5000);
        } else {
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "run " << run;
        }
    }
    EXPECT_EQ(slow, 0);
}
