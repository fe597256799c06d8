// orvanta-cli camera commands: each finds the camera by a search, then runs
// the same conversation the wizard's pages run (see CameraSession).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <thread>

#include "CameraArgs.h"
#include "CameraSearch.h"
#include "CliOptions.h"
#include "CliText.h"
#include "Credentials.h"
#include "NetworkOptions.h"
#include "WirelessOptions.h"
#include "SearchScope.h"
#include "Commands.h"
#include "engine/CamEngine.h"
#include "session/CameraSession.h"
#include "skin/core/BuiltinMessages.h"

using namespace orv;
using namespace orvcli;

namespace {

std::string Text(const wchar* w)
{
    return Utf8(w);
}

void AddNetwork(Report& r, const WizardSettings& s)
{
    r.Add("name", Text(s.CameraName));
    r.Add("model", Text(s.Model));
    // Colons, as every option and example writes a MAC (the settings hold
    // the list page's form).
    r.Add("mac", Utf8(FormatMac(s.Mac, u':')));
    r.AddNumber("dhcp", s.DhcpEnabled);
    r.Add("ip", Text(s.CameraIP));
    r.Add("mask", Text(s.SubnetMask));
    r.Add("gateway", Text(s.Gateway));
    r.Add("dns1", Text(s.PrimaryDNS));
    r.Add("dns2", Text(s.SecondaryDNS));
    r.AddNumber("webPort", s.WebPort);
    r.AddNumber("wifi", s.WlanEnabled);
}

Exit Details(CCamEngine& engine, WizardSettings& settings, CameraSession& session, const CameraArgs& args)
{
    Json cameras = Json::array();
    // A camera whose answer cannot be read (its template is missing) is
    // listed with that outcome and makes the run fail; the others still show.
    Exit exit = Exit::Ok;
    for (int32_t i = 0; i < engine.CountRecords(); ++i) {
        const PageResult picked = session.PrepareSelected(i);
        const Outcome outcome = DescribeOutcome(picked, 0);
        if (outcome.ExitCode != Exit::Ok)
            exit = outcome.ExitCode;
        Report r(args.Json);
        AddNetwork(r, settings);
        if (args.Json) {
            cameras.push_back(r.JsonOf(picked, 0, outcome));
            continue;
        }
        if (i)
            std::printf("\n");
        (void)r.Finish(picked, 0, outcome);
    }
    if (args.Json)
        PrintJson(cameras);
    else
        std::printf("%d camera%s found\n", engine.CountRecords(), engine.CountRecords() == 1 ? "" : "s");
    return exit;
}

} // namespace

namespace orvcli {

void FindCameras(CCamEngine& engine, const CameraArgs& args)
{
    if (!args.To.empty()) {
        // A camera of a test's own: the search asks that address alone.
        // The parser refused any other value.
        (void)ParseEndpoint(args.To, engine.Transport().RequestHost, engine.Transport().RequestPort);
        SearchAndWait(engine);
        return;
    }
    std::string why;
    if (!args.Interface.empty() && !RestrictSearchTo(engine, args.Interface, why)) {
        // The adapter went away since the command line was read.
        std::fprintf(stderr, "orvanta-cli %s: %s\n", args.Command.c_str(), why.c_str());
        return;
    }
    SearchAndWait(engine);
}

void SearchAndWait(CCamEngine& engine)
{
    // The list page's poll: every 100 ms until the search has ended.
    engine.StartSearch();
    while (!engine.IsSearchDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine.WaitForSearch();
    (void)engine.PollSearching();
}

bool ParseMacDigits(const std::string& text, MacBytes& mac)
{
    std::string digits;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    if (digits.size() != 2 * mac.size())
        return false;
    for (std::size_t i = 0; i < mac.size(); ++i)
        mac[i] = static_cast<uint8_t>(std::stoul(digits.substr(2 * i, 2), nullptr, 16));
    return true;
}

int FindIndex(const CCamEngine& engine, const std::string& mac)
{
    MacBytes bytes;
    return ParseMacDigits(mac, bytes) ? engine.FindRecord(bytes) : -1;
}

} // namespace orvcli

Exit RunCameraWork(const CameraArgs& args, CCamEngine& engine, WizardSettings& settings, CameraSession& session);

Exit RunCameraCommand(const CommandLine& line)
{
    if (line.Help) {
        PrintCameraUsage(line.Command->Name, stdout);
        return Exit::Ok;
    }
    CameraArgs args;
    CameraArgsFrom(line, args);
    if (args.Command != "details" && args.Mac.empty()) {
        std::fprintf(stderr, "orvanta-cli %s: --mac is required (see orvanta-cli %s --help)\n", args.Command.c_str(),
            args.Command.c_str());
        return Exit::Usage;
    }
    if (args.Command == "wps" && args.Has("--pbc") == args.Has("--pin")) {
        std::fputs("orvanta-cli wps: give --pbc or --pin [PIN]\n", stderr);
        return Exit::Usage;
    }
    if (args.Command == "change-password" && args.Value("--new-password").empty() && !args.NewPasswordStdin) {
        std::fputs("orvanta-cli change-password: --new-password or --new-password-stdin is required\n", stderr);
        return Exit::Usage;
    }
    if (args.Command == "set-wlan" || args.Command == "wps") {
        WirelessRefusal why;
        if (!(args.Command == "wps" ? PrecheckWpsPin(args, why) : PrecheckWirelessOptions(args, why))) {
            std::fprintf(stderr, "orvanta-cli %s: %s\n", args.Command.c_str(), why.Text.c_str());
            return Exit::Usage;
        }
    }
    if (args.Command == "set-network") {
        NetworkRefusal why;
        if (!PrecheckNetworkOptions(args, why)) {
            std::fprintf(stderr, "orvanta-cli set-network: %s\n", why.Text.c_str());
            return Exit::Usage;
        }
    }
    // Every text is checked before the search, so a refused one leaves the
    // camera untouched; a password asked for is asked before it too.
    if (!ResolvePasswords(args, args.Command != "details") || !CheckCameraTexts(args))
        return Exit::Usage;
    CCamEngine engine;
    engine.Transport().ReplyWaitSeconds = args.WaitSeconds;
    WizardSettings settings;
    CameraSession session(engine, settings, args.TemplateDir.empty() ? TemplateFolder() : args.TemplateDir);
    FindCameras(engine, args);
    if (args.Command == "details")
        return Details(engine, settings, session, args);
    const int index = FindIndex(engine, args.Mac);
    if (index < 0) {
        std::fprintf(stderr, "orvanta-cli %s: no camera with MAC %s answered the search\n", args.Command.c_str(),
            Printable(args.Mac).c_str());
        return Exit::NotFound;
    }
    if (const std::optional<FoundCamera> camera = engine.Record(index); camera && camera->MacShared()) {
        // Every request names the camera by MAC: whatever is sent reaches
        // each camera answering with it.
        std::string others;
        for (const Ipv4Bytes& ip : camera->SharedMacWith())
            others += ", " + Utf8(FormatIpv4(ip));
        std::fprintf(stderr, "orvanta-cli %s: %s (MAC %s answered from %s%s)\n", args.Command.c_str(),
            SkinMessage(kMsgMacShared).c_str(), Utf8(FormatMac(camera->Mac(), u':')).c_str(),
            Utf8(camera->IpText()).c_str(), others.c_str());
        return Exit::MacShared;
    }
    // Without the discovery template nothing of the camera was read: no
    // change may be built on the values it would have given.
    if (const PageResult picked = session.PrepareSelected(index); picked != PageResult::Accepted)
        return Report(args.Json).Finish(picked, 0);
    return RunCameraWork(args, engine, settings, session);
}

bool IsCameraCommand(std::string_view name)
{
    for (const char* c : {"details", "verify", "caps", "wlan", "set-network", "set-wlan", "change-password", "reset", "wps"})
        if (name == c)
            return true;
    return false;
}
