// The user-interface thread while a login waits on a camera that never
// answers (3 tries of a third of the given seconds each; default 30 s in
// all): the longest time the event loop was away, measured by a 1 ms timer.
// Three runs:
//   - the login called on the user-interface thread (what the ID and
//     password page did before its camera steps moved to a worker);
//   - the page's own Next, as the user presses it now;
//   - an idle event loop for as long, the machine's own share of the gaps.
// The "camera" is a loopback port nobody answers on: nothing leaves the
// machine. Target: no gap over 50 ms during the wait.
//   ui_camera_wait_bench [seconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/operations_fixture.h"
#include "pages/DlgIdPwd.h"
#include "pages/WizardPage.h"
#include "dialog/MessageBox.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "session/CameraSession.h"

using namespace orv;

namespace {

struct Figures {
    double LongestGapMs = 0;
    double LongestGapEndMs = 0; // when the longest gap ended, from the start
    double SecondGapMs = 0;     // the longest gap that did not end within 100 ms of it
    double TotalMs = 0;
};

// Runs `work` with a 1 ms timer beside it and returns the longest pause
// between two of its firings (the first firing after `work` counts too).
Figures Probe(const std::function<void()>& work)
{
    Figures f;
    QElapsedTimer gap, total;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double ms = gap.nsecsElapsed() / 1e6;
        const double now = total.nsecsElapsed() / 1e6;
        if (ms > f.LongestGapMs) {
            if (now - f.LongestGapEndMs > 100)
                f.SecondGapMs = f.LongestGapMs;
            f.LongestGapMs = ms;
            f.LongestGapEndMs = now;
        } else if (ms > f.SecondGapMs && now - f.LongestGapEndMs > 100) {
            f.SecondGapMs = ms;
        }
        gap.restart();
    });
    total.start();
    probe.start(1);
    QCoreApplication::processEvents();
    gap.start();
    work();
    f.TotalMs = total.nsecsElapsed() / 1e6;
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int seconds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;

    MessageBoxHook boxes; // the no-answer message is recorded, not shown
    CCamEngine engine;
    WizardSettings settings;
    opstest::AimAtLoopback(engine, opstest::FreeUdpPort(), seconds / 3);
    WCopy(settings.MacText, u"02.00.00.00.00.01");
    settings.Mac = {2, 0, 0, 0, 0, 1};
    WCopy(settings.CameraIP, u"192.168.0.20");
    settings.AdapterIndex = -1;

    CDlgIdPwd page;
    page.Create();
    page.SetEngine(&engine);
    page.InitFromSettings(&settings);
    page.show();
    if (auto* pwd = page.FindCtrlAs<CEdit>(CDlgIdPwd::kIdAdmPwd))
        pwd->setText(QStringLiteral("secret"));

    std::printf("login on a silent camera, %d s of waiting (3 tries)\n", seconds);
    const Figures before = Probe([&] {
        CameraSession session(engine, settings, CWizardPage::TemplateFolder());
        (void)session.CheckLogin(u"admin", u"secret");
    });
    auto print = [](const char* what, const Figures& f) {
        std::printf("%s longest loop gap %9.1f ms (ending at %7.0f ms), next longest %6.1f ms, total %8.1f ms\n",
            what, f.LongestGapMs, f.LongestGapEndMs, f.SecondGapMs, f.TotalMs);
    };
    print("on the user-interface thread:", before);
    const Figures after = Probe([&] { page.SendCommand(IDC_NEXT); });
    print("the page's Next now:         ", after);
    // The same loop with nothing to wait for: what the machine's own
    // scheduling costs (other programs on a loaded machine show up here).
    const Figures idle = Probe([&] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < after.TotalMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    });
    print("an idle event loop, as long: ", idle);
    std::printf("(target: no gap over 50 ms)\n");
    std::printf("messages shown: %zu\n", boxes.Calls().size());
    return 0;
}
