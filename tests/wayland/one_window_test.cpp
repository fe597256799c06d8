// The wizard under a Wayland compositor (headless sway, tests/wayland.sh):
// one window for the whole run that keeps the place the user moved it to
// while its pages change (a compositor places every new window itself, so a
// window per page would jump back to the middle of the screen), pages drawn
// whole where the compositor shows the window, message boxes on top of the
// window and centred on it, and a program that is gone soon after its window
// closes, every time.
#include "ui/support/UiTestMain.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QDir>
#include <QApplication>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QTest>
#include <QProcess>
#include <QTimer>

#include "app/OrvantaDlg.h"
#include "pages/WizardPage.h"
#include "dialog/MessageBox.h"
#include "dialog/PostedMessage.h"
#include "dialog/WinDefs.h"
#include "support/BoxLooker.h"
#include "support/WizardDriver.h"
#include "ui/support/TempSkin.h"
#include "wayland/SwayTree.h"

using namespace orv;
using namespace orv::test;
using orvtest::FeedCameras;
using orvtest::SwayTree;
using orvtest::SwayWindow;
using orvtest::WizardDriver;

namespace {

constexpr QRgb kDesktop = qRgb(0x20, 0x30, 0x40); // wayland.sh's background

// What sway shows, for failure messages.
std::string Described(const std::vector<SwayWindow>& all)
{
    std::string text = std::to_string(all.size()) + " window(s):";
    for (const SwayWindow& s : all)
        text += QStringLiteral(" [%1 pid %2 '%3' %4,%5 %6x%7]").arg(s.ConId).arg(s.Pid).arg(s.Name)
            .arg(s.Rect.x()).arg(s.Rect.y()).arg(s.Rect.width()).arg(s.Rect.height()).toStdString();
    return text;
}

// The one window this process shows, once sway shows exactly one of `size`.
bool OurWindow(QSize size, SwayWindow& out, int timeoutMs = 5000)
{
    std::vector<SwayWindow> all;
    const bool found = SwayTree::WaitUntil([&] {
        all = SwayTree::Windows(getpid());
        if (all.size() != 1 || all[0].Rect.size() != size)
            return false;
        out = all[0];
        return true;
    }, timeoutMs);
    if (!found && timeoutMs >= 1000)
        ADD_FAILURE() << "sway shows " << Described(SwayTree::Windows(0)) << "; this process is " << getpid();
    return found;
}

void SaveShot(const QImage& shot, const char* name)
{
    if (qEnvironmentVariableIsSet("ORVANTA_SHOTS"))
        shot.save(qEnvironmentVariable("ORVANTA_SHOTS") + QLatin1Char('/') + QLatin1String(name));
}

bool Near(QRgb a, QRgb b, int tolerance = 24)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// A screenshot once the window's pixel at `probe` (screen coordinates) has
// become what `wanted` says: what was asked for is on the screen.
QImage ShotWhen(QPoint probe, const std::function<bool(QRgb)>& wanted)
{
    QImage shot;
    SwayTree::WaitUntil([&] {
        shot = SwayTree::Screenshot();
        return !shot.isNull() && shot.rect().contains(probe) && wanted(shot.pixel(probe));
    }, 5000);
    return shot;
}

// Whole window: the pixels just inside each edge are the page's, the ones
// just outside the desktop's.
void ExpectDrawnWhole(const QImage& shot, const QRect& r, const char* what)
{
    ASSERT_FALSE(shot.isNull()) << what;
    const QPoint mid = r.center();
    struct Edge {
        QPoint Inside, Outside;
    };
    for (const Edge& e : {Edge{{r.left(), mid.y()}, {r.left() - 1, mid.y()}},
                          Edge{{r.right(), mid.y()}, {r.right() + 1, mid.y()}},
                          Edge{{mid.x(), r.top()}, {mid.x(), r.top() - 1}},
                          Edge{{mid.x(), r.bottom()}, {mid.x(), r.bottom() + 1}}}) {
        EXPECT_FALSE(Near(shot.pixel(e.Inside), kDesktop, 4)) << what << ": page not drawn at " << e.Inside.x() << "," << e.Inside.y();
        EXPECT_TRUE(Near(shot.pixel(e.Outside), kDesktop, 4)) << what << ": something drawn at " << e.Outside.x() << "," << e.Outside.y();
    }
}

class WaylandWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            GTEST_SKIP() << "needs a Wayland compositor (run through tests/wayland.sh)";
    }
};

} // namespace

// The default skin: every page 640 x 480. The About page's large header
// and the list page's white body tell the two apart on the screen.
TEST_F(WaylandWizard, OneWindowKeepsItsPlaceWhilePagesChange)
{
    COrvantaDlg host;
    FeedCameras(host.m_Engine, {});
    WizardDriver w(host);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        SwayWindow first;
        ASSERT_TRUE(OurWindow(QSize(640, 480), first));
        EXPECT_EQ(first.Name, QStringLiteral("Orvanta"));
        EXPECT_EQ(first.Rect.topLeft(), QPoint(192, 144)) << "centred on the 1024 x 768 screen";
        const QPoint body(420, 140); // the list's heading on the list page, inside the About page's header
        QImage shot = ShotWhen(first.Rect.topLeft() + body, [](QRgb c) { return qGray(c) > 200; });
        SaveShot(shot, "wayland-list.png");
        ExpectDrawnWhole(shot, first.Rect, "list page");

        // The user drags the window to the top-left corner.
        ASSERT_TRUE(SwayTree::Command(first.ConId, QStringLiteral("move position 40 50")));
        SwayWindow moved;
        ASSERT_TRUE(SwayTree::WaitUntil([&] {
            return OurWindow(QSize(640, 480), moved, 200) && moved.Rect.topLeft() == QPoint(40, 50);
        }));

        struct Step {
            int Nav, Page;
            bool DarkBody;
            const char* Shot;
        };
        for (const Step& step : {Step{kNavAbout, kPageAbout, true, "wayland-about.png"},
                                 Step{kNavNext, kPageListCam, false, "wayland-list-moved.png"}}) {
            PostMessage(&host, WM_PAGE_NAV, step.Nav, 0);
            ASSERT_TRUE(w.WaitForPage(step.Page));
            SwayWindow now;
            ASSERT_TRUE(OurWindow(QSize(640, 480), now)) << step.Shot;
            EXPECT_EQ(now.ConId, first.ConId) << step.Shot << ": the page came in a window of its own";
            EXPECT_EQ(now.Rect.topLeft(), QPoint(40, 50)) << step.Shot << ": the window left the user's place";
            shot = ShotWhen(now.Rect.topLeft() + body,
                [&](QRgb c) { return step.DarkBody ? qGray(c) < 90 : qGray(c) > 200; });
            SaveShot(shot, step.Shot);
            ExpectDrawnWhole(shot, now.Rect, step.Shot);
            const QRgb atBody = shot.pixel(now.Rect.topLeft() + body);
            EXPECT_EQ(step.DarkBody, qGray(atBody) < 90) << step.Shot << ": not the page asked for";
        }
        ASSERT_TRUE(w.WaitSearchDone());
    });
    EXPECT_TRUE(host.Ended());
    EXPECT_TRUE(SwayTree::WaitUntil([] { return SwayTree::Windows(getpid()).empty(); }))
        << "a window stayed after Exit";
}

// A skin whose pages differ in size: the window takes each page's size and
// keeps its top-left corner where the user put it.
TEST_F(WaylandWizard, WindowFollowsThePageSizeInPlace)
{
    TempSkin skin;
    skin.WriteTwoPageSizes();
    COrvantaDlg host;
    FeedCameras(host.m_Engine, {});
    WizardDriver w(host);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        SwayWindow first;
        ASSERT_TRUE(OurWindow(QSize(640, 480), first));
        ASSERT_TRUE(SwayTree::Command(first.ConId, QStringLiteral("move position 100 60")));
        ASSERT_TRUE(SwayTree::WaitUntil([&] {
            SwayWindow now;
            return OurWindow(QSize(640, 480), now, 200) && now.Rect.topLeft() == QPoint(100, 60);
        }));
        struct Step {
            int Nav, Page;
            QSize Size;
        };
        for (const Step& step : {Step{kNavAbout, kPageAbout, QSize(300, 200)}, Step{kNavNext, kPageListCam, QSize(640, 480)}}) {
            PostMessage(&host, WM_PAGE_NAV, step.Nav, 0);
            ASSERT_TRUE(w.WaitForPage(step.Page));
            SwayWindow now;
            ASSERT_TRUE(OurWindow(step.Size, now)) << "page " << step.Page;
            EXPECT_EQ(now.ConId, first.ConId);
            EXPECT_EQ(now.Rect.topLeft(), QPoint(100, 60)) << "page " << step.Page;
            // The pattern picture's first pixel sits at the window's corner.
            const QRect r = now.Rect;
            const QImage shot = ShotWhen(r.topLeft() + QPoint(5, 5),
                [&](QRgb c) { return Near(c, PatternColor(5, 5, 77).rgb(), 2); });
            ExpectDrawnWhole(shot, r, "pattern page");
        }
        ASSERT_TRUE(w.WaitSearchDone());
    });
    EXPECT_TRUE(host.Ended());
}

// A message box opens over the wizard's window, centred on it, even after
// the user moved the window away from the middle of the screen: a
// compositor would put a window of its own in the middle of the screen.
TEST_F(WaylandWizard, MessageBoxCentredOnTheWindow)
{
    COrvantaDlg host;
    // One camera found: the search ends without a box of its own.
    FeedCameras(host.m_Engine, {{orvtest::MakeCameraRecord(1, "C1", "Hall", {198, 18, 1, 50})}});
    WizardDriver w(host, orvtest::BoxMode::Real);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        SwayWindow win;
        ASSERT_TRUE(OurWindow(QSize(640, 480), win));
        ASSERT_TRUE(SwayTree::Command(win.ConId, QStringLiteral("move position 30 20")));
        ASSERT_TRUE(SwayTree::WaitUntil([&] { return OurWindow(QSize(640, 480), win, 200) && win.Rect.topLeft() == QPoint(30, 20); }));

        // The box is modal: it is looked at and closed from a timer that
        // runs inside its own loop.
        const int answer = orvtest::LookAtBox([&] { return w.Page()->ShowMessage(7, MB_ICONEXCLAMATION); },
            [&](QMessageBox& shown) {
                QWidget* window = w.Page()->window();
                QMessageBox* open = &shown;
                // No window of its own for the compositor to place: inside the
                // wizard's window, centred on it.
                const std::vector<SwayWindow> all = SwayTree::Windows(getpid());
                EXPECT_EQ(all.size(), 1u) << Described(all);
                EXPECT_FALSE(open->isWindow());
                const QRect box = open->geometry();
                EXPECT_LE(std::abs(box.center().x() - window->rect().center().x()), 1) << "box at x " << box.x();
                EXPECT_LE(std::abs(box.center().y() - window->rect().center().y()), 1) << "box at y " << box.y();
                // On the screen where the compositor shows the window: the
                // box's border line with the list's white outside it.
                const QPoint border = win.Rect.topLeft() + QPoint(box.left(), box.center().y());
                const QImage shot = ShotWhen(border, [](QRgb c) { return qGray(c) < 200; });
                SaveShot(shot, "wayland-box.png");
                EXPECT_LT(qGray(shot.pixel(border)), 200) << "no box border on the screen";
                EXPECT_GT(qGray(shot.pixel(border - QPoint(2, 0))), 230) << "not where the box should be";
                EXPECT_GT(qGray(shot.pixel(border + QPoint(4, 0))), 200) << "not the box's inside";
                // The box is drawn whole, its own background over the page (not
                // the list's white showing through it).
                EXPECT_EQ(QColor(shot.pixel(border + QPoint(4, 0))).name(),
                    QApplication::palette().color(QPalette::Window).name())
                    << "the page shows through the box";
                // The user closes it with its close button.
                auto* close = open->findChild<QAbstractButton*>(QStringLiteral("MessageBoxClose"));
                EXPECT_NE(close, nullptr);
                if (close)
                    close->click();
                else
                    open->close();
                return true;
            });
        EXPECT_EQ(answer, IDOK);
    });
    EXPECT_TRUE(host.Ended());
}

// The program as the user starts it, closed from the compositor (the
// window's close) fifty times in a row: each time the process is gone
// within two seconds of the close.
TEST_F(WaylandWizard, EveryExitEndsTheProcess)
{
    const QString program = QStringLiteral(ORVANTA_BIN_DIR "/orvanta");
    int slow = 0;
    for (int run = 0; run < 50; ++run) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program, {});
        ASSERT_TRUE(p.waitForStarted(5000)) << "run " << run;
        SwayWindow win;
        const bool shown = SwayTree::WaitUntil([&] {
            const std::vector<SwayWindow> all = SwayTree::Windows(p.processId());
            if (all.empty())
                return false;
            win = all[0];
            return true;
        }, 10000);
        if (!shown) {
            ADD_FAILURE() << "run " << run << ": no window";
        } else {
            // Close every window it has (a box may have opened meanwhile).
            SwayTree::Run(QStringLiteral("swaymsg"), {QStringLiteral("[pid=%1]").arg(p.processId()), QStringLiteral("kill")});
        }
        // (It may have ended already, while swaymsg ran.)
        if (p.state() != QProcess::NotRunning && !p.waitForFinished(2000)) {
            ++slow;
            ADD_FAILURE() << "run " << run << ": still running 2 s after its window was closed";
            p.kill();
            p.waitForFinished(5000);
        } else {
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "run " << run;
        }
    }
    EXPECT_EQ(slow, 0);
}

// The user closes the wizard's window while a box is open in it: the box
// closes with it (its close answer) and the run ends.
TEST_F(WaylandWizard, ClosingTheWindowClosesItsBoxAndEndsTheRun)
{
    COrvantaDlg host;
    FeedCameras(host.m_Engine, {{orvtest::MakeCameraRecord(1, "C1", "Hall", {198, 18, 1, 50})}});
    WizardDriver w(host, orvtest::BoxMode::Real);
    int answer = 0;
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        SwayWindow win;
        ASSERT_TRUE(OurWindow(QSize(640, 480), win));
        bool closed = false;
        QElapsedTimer clock;
        clock.start();
        QTimer closer;
        closer.setInterval(50);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* open = w.Page() ? w.Page()->window()->findChild<QMessageBox*>() : nullptr;
            if (closed || open == nullptr || !open->isVisible()) {
                if (!closed && clock.elapsed() > 5000 && open) {
                    closed = true;
                    ADD_FAILURE() << "the box never showed";
                    open->close();
                }
                return;
            }
            closed = true;
            EXPECT_TRUE(SwayTree::Command(win.ConId, QStringLiteral("kill")));
        });
        closer.start();
        // A WPS-style question: Retry or Cancel; closing means Cancel.
        answer = w.Page()->ShowMessage(7, MB_RETRYCANCEL);
        closer.stop();
        EXPECT_TRUE(closed);
        // Whatever the page asks afterwards is answered at once.
        EXPECT_EQ(w.Page() ? w.Page()->ShowMessage(8, MB_YESNO) : IDNO, IDNO);
        EXPECT_TRUE(WizardDriver::WaitUntil([&] { return host.Ended(); }, 3000)) << "the run went on";
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_TRUE(host.Ended());
}
