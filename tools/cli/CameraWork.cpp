// What each camera command does once the camera is selected: the ID and
// password page's login check first, then the page sequence it stands for.
#include <cstdio>
#include <cstring>
#include <vector>

#include "CameraArgs.h"
#include "CameraConfirm.h"
#include "NetworkOptions.h"
#include "WirelessOptions.h"
#include "wizard/WirelessCodes.h"
#include "engine/CamEngine.h"
#include "session/CameraSession.h"
#include "wizard/WpsLogic.h"

using namespace orv;
using namespace orvcli;

namespace {

std::string Text(const wchar* w)
{
    return Utf8(w);
}

template <std::size_t N>
void Put(wchar (&dst)[N], const std::string& utf8)
{
    WCopy(dst, U16(utf8));
}

std::vector<long long> Offered(const wchar* text, std::size_t width, int32_t first)
{
    const std::vector<int32_t> codes = OfferedCodes(text, width, first);
    return {codes.begin(), codes.end()};
}

void AddWireless(Report& r, const WizardSettings& s)
{
    r.Add("wirelessEnable", Text(s.WirelessEnableText));
    r.Add("essid", Text(s.ESSID));
    r.AddNumber("channel", s.Channel);
    r.Add("channelRange", Text(s.ChannelRange));
    r.AddList("channels", Offered(s.ChannelRange, 32, 1));
    r.AddList("wirelessModes", Offered(s.WireModeText, 8, 0));
    r.AddList("encryptionTypes", Offered(s.EncryptionText, 8, 0));
    r.AddList("authTypes", Offered(s.AuthenticationText, 8, 0));
    r.AddList("keyLengths", Offered(s.WEPKeyLenText, 8, 0));
    r.AddList("keyFormats", Offered(s.WEPKeyFormatText, 8, 0));
    r.AddList("defaultKeys", Offered(s.WEPdefaultKeyText, 8, 0));
    r.AddNumber("wirelessMode", s.WirelessMode);
    r.AddNumber("authType", s.AuthType);
    r.AddNumber("encryptionType", s.EncryptionType);
    r.AddNumber("defaultKeyIndex", s.DefaultKeyIndex);
}

} // namespace

Exit RunCameraWork(const CameraArgs& args, CCamEngine& engine, WizardSettings& settings, CameraSession& session)
{
    Report report(args.Json);
    const std::u16string id = U16(args.User), pwd = U16(args.Password);
    const std::string& cmd = args.Command;

    if (cmd == "change-password") {
        if (args.Value("--new-password").empty() || args.Value("--new-password") == args.Password) {
            std::fputs("orvanta-cli change-password: --new-password must differ from the current one\n", stderr);
            return Exit::Usage;
        }
        settings.ChangePwd = 1;
        Put(settings.NewPwd, args.Value("--new-password"));
        Put(settings.ConfirmPwd, args.Value("--new-password"));
    }
    // set-network's options with "--ip free" replaced by the address chosen.
    CameraArgs network = args;
    if (cmd == "set-network") {
        // The camera's current values fill what the options leave out; a
        // refusal (another camera or device on the address included) ends
        // the command before the login is sent.
        WizardSettings probe = settings;
        NetworkRefusal why;
        std::string chosen;
        const NeighbourProbe neighbours = SystemNeighbourProbe();
        if (!ResolveFreeAddress(network, engine, settings, neighbours, chosen, why) ||
            !ChooseNetwork(network, probe, why, &engine, neighbours)) {
            std::fprintf(stderr, "orvanta-cli set-network: %s\n", why.Text.c_str());
            return Exit::Usage;
        }
        if (!chosen.empty())
            report.Add("freeAddress", chosen);
    }
    PageOutcome o = session.CheckLogin(id.c_str(), pwd.c_str());
    if (o.Result != PageResult::Accepted)
        return report.Finish(o.Result, o.MsgCode);

    if (cmd == "verify") {
        report.Add("login", "accepted");
    } else if (cmd == "caps") {
        std::vector<long long> caps;
        for (int32_t c : settings.Capabilities)
            if (c != 0)
                caps.push_back(c);
        report.AddList("capabilities", caps);
    } else if (cmd == "wlan") {
        if (!settings.WlanEnabled)
            report.Add("wireless", "none");
        else
            AddWireless(report, settings);
    } else if (cmd == "set-network" || cmd == "change-password") {
        NetworkRefusal why;
        if (cmd == "set-network" && !ChooseNetwork(network, settings, why)) {
            std::fprintf(stderr, "orvanta-cli set-network: %s\n", why.Text.c_str());
            return Exit::Usage;
        }
        o = session.ApplySettings(false);
    } else if (cmd == "set-wlan") {
        WirelessRefusal why;
        if (!ChooseWireless(args, settings, why)) {
            std::fprintf(stderr, "orvanta-cli set-wlan: %s\n", why.Text.c_str());
            return Exit::Usage;
        }
        o = session.ApplySettings(true);
    } else if (cmd == "reset") {
        o = session.StepReset();
    } else if (cmd == "wps") {
        // --pbc or --pin, checked before the search.
        const WpsMode mode = args.Has("--pbc") ? WpsMode::PushButton : WpsMode::Pin;
        settings.WpsMode = Code(mode);
        const std::string pin = args.Value("--pin").empty() ? MakeWpsPin() : args.Value("--pin");
        if (mode == WpsMode::Pin)
            report.Add("pin", pin);
        // The key agreement's trace lines stay out of the command's own
        // (JSON) output: they go to the standard error.
        session.Keys().SetTraceSink([](std::string_view line) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
        o = session.RunWpsPairing(id.c_str(), pwd.c_str(), pin.c_str());
        // The pairing went through whatever the read-back gives; what it read
        // is reported.
        if (o.Result == PageResult::Accepted)
            (void)session.ReadBackWireless(id.c_str(), pwd.c_str());
        if (o.Result == PageResult::Accepted) {
            AddWireless(report, settings);
        } else if (o.Result == PageResult::Failed && o.MsgCode == 0) {
            // The pairing window passed or the camera gave up.
            return report.Finish(o.Result, 0, Outcome{Exit::Failed, "the WPS pairing did not complete"});
        }
    } else {
        std::fprintf(stderr, "orvanta-cli: unknown camera command '%s'\n", cmd.c_str());
        return Exit::Usage;
    }
    if (cmd == "set-network" || cmd == "set-wlan" || cmd == "change-password" || cmd == "reset")
        return report.Finish(o.Result, o.MsgCode, ConfirmChange(args, engine, settings, o.Result, o.MsgCode, report));
    return report.Finish(o.Result, o.MsgCode);
}
