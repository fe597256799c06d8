// From the moment a restarting camera first answers again to the
// confirmation of its change: on screen (the list page's box after an apply)
// and in the command line (set-network's exit). One simulated camera in a
// namespace restarts for 2 s after each settings step and notes when it
// first answers afterwards (its state file's first_answer_ns, on the
// system's monotonic clock, which this program reads too) and when its
// restart ended (restart_end_ns): the second figure adds the search cadence. The list page is
// started at a different moment of the search cadence in each run, so the
// runs together show the whole spread. Target: within 1.5 s.
//   ui_confirm_bench [RUNS=6]
#include <QApplication>
#include <QElapsedTimer>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "pages/DlgListCam.h"
#include "pages/WizardPage.h"
#include "dialog/MessageBox.h"
#include "session/CameraSession.h"
#include "support/NetnsLab.h"
#include "wizard/ChangeConfirm.h"

using namespace orv;
using orvtest::NetnsLab;

namespace {

constexpr const char* kMac = "02:00:00:00:bb:01";

double NowNs()
{
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

double FirstAnswerNs(const std::string& state)
{
    return std::atof(orvtest::ReadState(state)["first_answer_ns"].c_str());
}

// When the restart ended: from then on the camera answers whoever asks.
double RestartEndNs(const std::string& state)
{
    return std::atof(orvtest::ReadState(state)["restart_end_ns"].c_str());
}

// The camera takes `ip` through a session of its own; the settings hold
// what was applied.
bool Apply(CCamEngine& engine, WizardSettings& settings, const char* ip)
{
    engine.StartSearch();
    engine.WaitForSearch();
    const MacBytes mac = {2, 0, 0, 0, 0xbb, 1};
    const int32_t index = engine.FindRecord(mac);
    if (index < 0)
        return false;
    settings = WizardSettings{};
    CameraSession session(engine, settings, CWizardPage::TemplateFolder());
    if (session.PrepareSelected(index) != PageResult::Accepted ||
        session.CheckLogin(u"admin", u"secret").Result != PageResult::Accepted)
        return false;
    WCopy(settings.CameraIP, U16(ip));
    return session.ApplySettings(false).Result == PageResult::Accepted;
}

void Summary(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return;
    std::printf("%s: median %.0f ms, max %.0f ms over %zu runs (target: 1500 ms)\n", what, ms[ms.size() / 2],
        ms.back(), ms.size());
}

} // namespace

int main(int argc, char** argv)
{
    const std::string why = NetnsLab::SkipReason();
    if (!why.empty()) {
        std::printf("ui_confirm_bench: skipped: %s\n", why.c_str());
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;

    NetnsLab lab;
    const int seg = lab.AddSegment();
    lab.AddPcAdapter(seg, "eth0", {"198.18.1.1/24"});
    const std::string state = "/tmp/" + lab.PcNamespace() + "-confirm-bench.state";
    lab.StartSimulator(lab.AddCameraHost(seg, "198.18.1.50/24"),
        {"--camera", std::string("mac=") + kMac + ",model=SIM,name=Bench,ip=198.18.1.50,id=admin,pwd=secret,"
                                                  "restart=2,restarton=settings,state=" + state});
    if (!lab.Ok()) {
        std::fprintf(stderr, "ui_confirm_bench: %s\n", lab.Error().c_str());
        return 1;
    }
    // This thread (and the search workers it starts) talk inside the lab.
    const int fd = open(("/run/netns/" + lab.PcNamespace()).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || setns(fd, CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "ui_confirm_bench: cannot enter %s\n", lab.PcNamespace().c_str());
        return 1;
    }
    close(fd);

    MessageBoxHook boxes;
    std::vector<double> screen, cli, screenFromEnd, cliFromEnd;
    const char* const addresses[2] = {"198.18.1.60", "198.18.1.61"};
    for (int run = 0; run < runs; ++run) {
        CCamEngine engine;
        WizardSettings settings;
        if (!Apply(engine, settings, addresses[run % 2])) {
            std::fprintf(stderr, "ui_confirm_bench: the apply failed\n");
            return 1;
        }
        settings.Applied = MakeAppliedChange(settings);
        // A different phase of the search cadence each run.
        std::this_thread::sleep_for(kConfirmSearchPeriod * run / runs);
        const std::size_t before = boxes.Calls().size();
        {
            CDlgListCam page;
            page.Create();
            page.SetEngine(&engine);
            page.show();
            page.StartListPage(&settings);
            QElapsedTimer guard;
            guard.start();
            while (boxes.Calls().size() == before && guard.elapsed() < 30000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        const double shown = NowNs();
        if (boxes.Calls().size() == before) {
            std::fprintf(stderr, "ui_confirm_bench: no confirmation within 30 s\n");
            return 1;
        }
        screen.push_back((shown - FirstAnswerNs(state)) / 1e6);
        screenFromEnd.push_back((shown - RestartEndNs(state)) / 1e6);
        std::printf("run %d, list page: %.0f ms after its first answer, %.0f ms after its restart ended (%s)\n",
            run + 1, screen.back(), screenFromEnd.back(), Utf8(boxes.Calls().back().Text).c_str());
    }
    for (int run = 0; run < runs; ++run) {
        std::string out;
        const std::string ip = addresses[(run + runs) % 2];
        const int code = lab.RunProgramInPc({NetnsLab::CliPath(), "set-network", "--mac", kMac, "--ip", ip, "--mask",
                                                "255.255.255.0", "--password", "secret", "--confirm-wait", "30", "--json"},
            out);
        const double done = NowNs();
        if (code != 0) {
            std::fprintf(stderr, "ui_confirm_bench: orvanta-cli exited %d: %s\n", code, out.c_str());
            return 1;
        }
        cli.push_back((done - FirstAnswerNs(state)) / 1e6);
        cliFromEnd.push_back((done - RestartEndNs(state)) / 1e6);
        std::printf("run %d, orvanta-cli set-network: %.0f ms after its first answer, %.0f ms after its restart "
                    "ended\n",
            run + 1, cli.back(), cliFromEnd.back());
    }
    Summary("list page, first answer to the box", screen);
    Summary("orvanta-cli, first answer to its exit", cli);
    // The search cadence on top: a camera back between two searches waits
    // for the next one (every 1.1 s while it is silent).
    Summary("list page, end of the restart to the box", screenFromEnd);
    Summary("orvanta-cli, end of the restart to its exit", cliFromEnd);
    unlink(state.c_str());
    return 0;
}
