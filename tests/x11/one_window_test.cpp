// The wizard is one window on the desktop for the whole run: a page change
// replaces what the window shows, so the window keeps the place the user
// moved it to and its identity (the desktop's stacking, task bar entry and
// focus stay with it), taking the size of each page. Read back through
// X11, as the window manager sees it.
#include "ui/support/UiTestMain.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <cstdlib>

#include <string>
#include <vector>

#include "app/OrvantaDlg.h"
#include "dialog/PostedMessage.h"
#include "dialog/WinDefs.h"
#include "support/BoxLooker.h"
#include "support/WizardDriver.h"
#include "support/X11Probe.h"
#include "ui/support/TempSkin.h"

using namespace orv;
using namespace orv::test;
using orvtest::FeedCameras;
using orvtest::WizardDriver;
using orvtest::X11Probe;

namespace {

struct DesktopWindow {
    unsigned long Id = 0;
    int X = 0, Y = 0, W = 0, H = 0;
};

std::vector<DesktopWindow> VisibleWindows()
{
    X11Probe probe;
    probe.Start("windows_probe.py", {QStringLiteral("list")});
    EXPECT_TRUE(probe.Wait()) << probe.Errors();
    std::vector<DesktopWindow> all;
    for (const QString& line : QString::fromStdString(probe.Output()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.size() == 5)
            all.push_back({f[0].toULong(), f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()});
    }
    return all;
}

void MoveWindow(unsigned long id, int x, int y)
{
    X11Probe probe;
    probe.Start("windows_probe.py", {QStringLiteral("move"), QString::number(id), QString::number(x), QString::number(y)});
    EXPECT_TRUE(probe.Wait()) << probe.Errors();
}

// Waits until the desktop shows exactly one window of `w` x `h`.
bool OneWindowOfSize(int w, int h, DesktopWindow& out)
{
    return WizardDriver::WaitUntil([&] {
        const std::vector<DesktopWindow> all = VisibleWindows();
        if (all.size() != 1 || all[0].W != w || all[0].H != h)
            return false;
        out = all[0];
        return true;
    }, 5000);
}

} // namespace

TEST(OneWindow, MovedWindowKeepsItsPlaceAndIdentityAcrossPages)
{
    // Pages of two sizes, as a skin may have.
    TempSkin skin;
    skin.WriteTwoPageSizes();
    COrvantaDlg host;
    FeedCameras(host.m_Engine, {});
    WizardDriver w(host);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        DesktopWindow first;
        ASSERT_TRUE(OneWindowOfSize(640, 480, first));

        // The user drags the window elsewhere.
        MoveWindow(first.Id, 37, 61);
        ASSERT_TRUE(WizardDriver::WaitUntil([&] {
            const std::vector<DesktopWindow> all = VisibleWindows();
            return all.size() == 1 && all[0].X == 37 && all[0].Y == 61;
        }, 5000));

        struct Step {
            int Nav, Page, W, H;
        };
        for (const Step& step : {Step{kNavAbout, kPageAbout, 300, 200}, Step{kNavNext, kPageListCam, 640, 480},
                                 Step{kNavAbout, kPageAbout, 300, 200}}) {
            PostMessage(&host, WM_PAGE_NAV, step.Nav, 0);
            ASSERT_TRUE(w.WaitForPage(step.Page));
            DesktopWindow now;
            ASSERT_TRUE(OneWindowOfSize(step.W, step.H, now)) << "page " << step.Page;
            EXPECT_EQ(now.Id, first.Id) << "page " << step.Page << " came in a window of its own";
            EXPECT_EQ(now.X, 37) << "page " << step.Page;
            EXPECT_EQ(now.Y, 61) << "page " << step.Page;
        }
    });
    EXPECT_TRUE(host.Ended());
    EXPECT_TRUE(WizardDriver::WaitUntil([] { return VisibleWindows().empty(); }, 5000))
        << "a window stayed on the desktop after Exit";
}

// A message box opens over the wizard's window, centred on it wherever the
// user moved it, and offers only its close button in the title bar.
TEST(OneWindow, MessageBoxCentredOnTheWindowWithOnlyAClose)
{
    COrvantaDlg host;
    // One camera found: the search ends without a box of its own.
    FeedCameras(host.m_Engine, {{orvtest::MakeCameraRecord(1, "C1", "Hall", {198, 18, 1, 50})}});
    WizardDriver w(host, orvtest::BoxMode::Real);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        DesktopWindow win;
        ASSERT_TRUE(OneWindowOfSize(640, 480, win));
        MoveWindow(win.Id, 20, 30);
        ASSERT_TRUE(WizardDriver::WaitUntil([&] {
            const std::vector<DesktopWindow> all = VisibleWindows();
            return all.size() == 1 && all[0].X == 20 && all[0].Y == 30;
        }, 5000));

        // The box is modal: it is looked at and answered from a timer that
        // runs inside its own loop.
        const int answer = orvtest::LookAtBox([&] { return w.Page()->ShowMessage(7, MB_ICONEXCLAMATION); },
            [&](QMessageBox& open) {
                DesktopWindow box;
                for (const DesktopWindow& d : VisibleWindows())
                    if (d.Id != win.Id)
                        box = d;
                if (box.Id == 0)
                    return false; // not on the desktop yet
                EXPECT_LE(std::abs((box.X + box.W / 2) - (20 + 640 / 2)), 2) << "box at x " << box.X;
                EXPECT_LE(std::abs((box.Y + box.H / 2) - (30 + 480 / 2)), 2) << "box at y " << box.Y;
                X11Probe buttons;
                buttons.Start("windows_probe.py", {QStringLiteral("buttons"), QString::number(box.Id)});
                EXPECT_TRUE(buttons.Wait()) << buttons.Errors();
                EXPECT_EQ(buttons.Output(), "close");
                EXPECT_EQ(open.parentWidget(), w.Page()->window());
                open.button(QMessageBox::Ok)->click();
                return true;
            });
        EXPECT_EQ(answer, IDOK);
    });
    EXPECT_TRUE(host.Ended());
}
