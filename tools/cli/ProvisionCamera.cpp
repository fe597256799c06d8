#include "ProvisionCamera.h"

#include <cstring>
#include <memory>

#include "CameraArgs.h"
#include "platform/core/WideText.h"
#include "ProvisionPlan.h"
#include "wizard/WizardSettings.h"
#include "wizard/AddressRules.h"
#include "wizard/NetworkChecks.h"
#include "wizard/WirelessChoice.h"
#include "wizard/WirelessLogic.h"
#include "session/CameraSession.h"
#include "wizard/ChangeConfirm.h"

namespace orvcli {

namespace {

using orv::WizardSettings;
using orv::wchar;

std::u16string_view View(const wchar* text, std::size_t cap = 64)
{
    return {text, orv::WLen(text, cap)};
}

// The network page's choice for the row, on top of the camera's current
// values. 0, or the check message of the first refused address.
int32_t PlanNetwork(const PlanRow& row, WizardSettings& s, const std::vector<uint32_t>& pcAddresses)
{
    if (row.Name)
        orv::WCopy(s.CameraName, *row.Name);
    if (row.WebPort)
        s.WebPort = *row.WebPort;
    if (row.Dhcp == 1)
        return orv::ApplyNetworkEntries(true, {}, s);
    if (!row.FixedAddress())
        return 0;
    std::u16string gateway = row.Gateway.value_or(std::u16string(View(s.Gateway)));
    // A free address is on the adapter's subnet: the camera's gateway goes
    // with it only when it is on that subnet too.
    if (row.FreeIp && !row.Gateway && row.Ip && row.Mask && !gateway.empty() && gateway != u"0.0.0.0" &&
        !orv::IsGatewayInSubnet(*row.Ip, *row.Mask, gateway))
        gateway.clear();
    const orv::NetworkEntries typed{row.Ip.value_or(std::u16string(View(s.CameraIP))),
        row.Mask.value_or(std::u16string(View(s.SubnetMask))), gateway,
        row.Dns1.value_or(std::u16string(View(s.PrimaryDNS))), row.Dns2.value_or(std::u16string(View(s.SecondaryDNS)))};
    return orv::ApplyNetworkChoice(false, typed, s, pcAddresses);
}

// The newer wireless page's choice for the row, on top of what the camera
// read back: Wi-Fi on, the planned security, name, channel and key, offered
// and checked as that page offers and checks them. "" or why not.
std::string PlanWireless(const PlanRow& row, WizardSettings& s)
{
    if (!orv::ReadsWireless(s))
        return "the camera has no wireless settings";
    orv::WCopy(s.WirelessEnableText, u"1");
    orv::WirelessChoice choice;
    choice.Security = row.Security;
    // A plan names no WEP authentication: the camera's own stays.
    choice.KeepWepAuth = true;
    choice.Channel = row.Channel;
    choice.Essid = row.Essid;
    choice.Key = row.Key;
    const orv::WirelessVerdict verdict = orv::ApplyWirelessChoice(choice, s);
    switch (verdict.Fault) {
    case orv::WirelessFault::None: return "";
    case orv::WirelessFault::Security:
        return "security " + std::string(orv::SecurityWord(*row.Security)) + ": not offered by the camera";
    case orv::WirelessFault::Channel: return "channel " + std::to_string(*row.Channel) + ": not offered by the camera";
    case orv::WirelessFault::Entry: break;
    }
    return WirelessCheckText(verdict.Message);
}

void AddIf(std::vector<std::string>& out, bool changed, const char* column)
{
    if (changed)
        out.emplace_back(column);
}

std::vector<std::string> NetworkChanges(const WizardSettings& a, const WizardSettings& b)
{
    std::vector<std::string> out;
    AddIf(out, View(a.CameraName) != View(b.CameraName), "name");
    AddIf(out, a.DhcpEnabled != b.DhcpEnabled, "dhcp");
    AddIf(out, View(a.CameraIP) != View(b.CameraIP), "ip");
    AddIf(out, View(a.SubnetMask) != View(b.SubnetMask), "mask");
    AddIf(out, View(a.Gateway) != View(b.Gateway), "gateway");
    AddIf(out, View(a.PrimaryDNS) != View(b.PrimaryDNS), "dns1");
    AddIf(out, View(a.SecondaryDNS) != View(b.SecondaryDNS), "dns2");
    AddIf(out, a.WebPort != b.WebPort, "web_port");
    return out;
}

std::vector<std::string> WirelessChanges(const WizardSettings& a, const WizardSettings& b)
{
    std::vector<std::string> out;
    AddIf(out, orv::WlanOnNewer(a.WirelessEnableText) != orv::WlanOnNewer(b.WirelessEnableText), "wifi");
    AddIf(out, View(a.ESSID) != View(b.ESSID), "essid");
    AddIf(out, a.AuthType != b.AuthType || a.EncryptionType != b.EncryptionType, "security");
    bool key = View(a.PassKey, std::size(a.PassKey)) != View(b.PassKey, std::size(b.PassKey)) ||
               a.KeyLength != b.KeyLength || a.KeyFormat != b.KeyFormat;
    const wchar* const keysA[] = {a.WEPKey1, a.WEPKey2, a.WEPKey3, a.WEPKey4};
    const wchar* const keysB[] = {b.WEPKey1, b.WEPKey2, b.WEPKey3, b.WEPKey4};
    for (int k = 0; k < 4; ++k)
        key = key || View(keysA[k]) != View(keysB[k]);
    AddIf(out, key, "key");
    AddIf(out, a.Channel != b.Channel, "channel");
    return out;
}

// The camera's settings under the plan's column names. Passwords and keys
// are left out on purpose: this goes to standard output and into logs.
CameraValues ValuesOf(const WizardSettings& s, bool wireless)
{
    const auto text = [](const wchar* value) { return orv::Utf8(View(value)); };
    CameraValues v{{"name", text(s.CameraName)}, {"dhcp", std::to_string(s.DhcpEnabled), true},
        {"ip", text(s.CameraIP)}, {"mask", text(s.SubnetMask)}, {"gateway", text(s.Gateway)},
        {"dns1", text(s.PrimaryDNS)}, {"dns2", text(s.SecondaryDNS)},
        {"web_port", std::to_string(s.WebPort), true}};
    if (wireless) {
        v.push_back({"wifi", orv::WlanOnNewer(s.WirelessEnableText) ? "1" : "0", true});
        v.push_back({"essid", text(s.ESSID)});
        v.push_back({"security", orv::SecurityText(s)});
        v.push_back({"channel", std::to_string(s.Channel), true});
    }
    return v;
}

CameraOutcome Succeeded(std::vector<std::string> changed)
{
    CameraOutcome o;
    o.Ok = true;
    o.Changed = std::move(changed);
    return o;
}

CameraOutcome Failed(std::string message)
{
    CameraOutcome o;
    o.Message = std::move(message);
    return o;
}

} // namespace

CameraOutcome ProvisionCamera(orv::CCamEngine& search, int index, const PlanRow& row, const ProvisionSetup& setup)
{
    WizardSettings s;
    // A session holds a whole field table: it lives on the heap, not on the
    // job thread's stack.
    const auto session = std::make_unique<orv::CameraSession>(search, s, setup.TemplateDir);
    if (setup.Sleep)
        session->m_Sleep = setup.Sleep;
    if (session->PrepareSelected(index) != orv::PageResult::Accepted)
        return Failed("not found: the camera did not answer the search");

    // Everything the row asks of the network page is checked before the
    // camera is asked anything.
    WizardSettings planned = s;
    if (const int32_t msg = PlanNetwork(row, planned, setup.PcAddresses))
        return Failed(NetworkCheckText(msg));
    if (setup.DryRun) {
        CameraOutcome o = Succeeded(NetworkChanges(s, planned));
        o.Before = ValuesOf(s, false);
        o.After = ValuesOf(planned, false);
        // Without a login the camera's wireless settings are unknown: only
        // the planned ones are shown.
        if (row.Essid)
            o.After.push_back({"essid", orv::Utf8(*row.Essid)});
        if (row.Security)
            o.After.push_back({"security", std::string(orv::SecurityWord(*row.Security))});
        if (row.Channel)
            o.After.push_back({"channel", std::to_string(*row.Channel), true});
        AddIf(o.Changed, row.NewPassword.has_value(), "password");
        AddIf(o.Changed, row.Essid.has_value(), "essid");
        AddIf(o.Changed, row.Security.has_value(), "security");
        AddIf(o.Changed, row.Key.has_value(), "key");
        AddIf(o.Changed, row.Channel.has_value(), "channel");
        return o;
    }

    const std::u16string user = row.User.value_or(setup.User), password = row.Password.value_or(setup.Password);
    orv::PageOutcome r = session->CheckLogin(user.c_str(), password.c_str());
    // A run that stopped after the password step left the camera with the
    // new password: the same plan run again signs in with it and goes on.
    bool newPasswordHeld = false;
    if ((r.Result == orv::PageResult::Refused || r.Result == orv::PageResult::RefusedOther) && row.NewPassword &&
        *row.NewPassword != password) {
        r = session->CheckLogin(user.c_str(), row.NewPassword->c_str());
        newPasswordHeld = r.Result == orv::PageResult::Accepted;
    }
    if (r.Result != orv::PageResult::Accepted)
        return Failed(DescribeOutcome(r.Result, r.MsgCode).Message);

    const WizardSettings before = s;
    PlanNetwork(row, s, setup.PcAddresses);
    const bool wireless = row.ChangesWireless();
    if (wireless) {
        if (std::string why = PlanWireless(row, s); !why.empty())
            return Failed(why);
    }
    CameraOutcome o = Succeeded(NetworkChanges(before, s));
    o.Before = ValuesOf(before, orv::ReadsWireless(before));
    o.After = ValuesOf(s, orv::ReadsWireless(before));
    for (std::string& c : WirelessChanges(before, s))
        o.Changed.push_back(std::move(c));
    if (row.NewPassword && !newPasswordHeld) {
        s.ChangePwd = 1;
        orv::WCopy(s.NewPwd, *row.NewPassword);
        orv::WCopy(s.ConfirmPwd, *row.NewPassword);
        o.Changed.emplace_back("password");
    }
    if (o.Changed.empty())
        return o; // the camera already holds the plan: nothing is sent
    r = session->ApplySettings(wireless);
    if (r.Result == orv::PageResult::Accepted) {
        o.Applied = orv::MakeAppliedChange(s);
        return o;
    }
    if (r == orv::PageOutcome{orv::PageResult::Failed, orv::kCodeNoReply}) {
        // No answer is no proof of failure: the camera may have taken the
        // settings and be restarting. The confirming search decides.
        CameraOutcome silent = Failed("did not answer; it may have taken the settings: search again");
        silent.Changed = o.Changed;
        silent.Applied = orv::MakeAppliedChange(s);
        silent.MayHaveTaken = true;
        return silent;
    }
    std::string why = DescribeOutcome(r.Result, r.MsgCode).Message;
    // Once the password step went through, the sequence signs in with the
    // new one: a second run with the old password would be refused.
    if (row.NewPassword && password != *row.NewPassword && View(s.AdminPwd) == *row.NewPassword)
        why += "; the new password is already set";
    return Failed(why);
}

} // namespace orvcli
