// The summary pages' apply sequence and the WPS page's operations.
#include <chrono>
#include <thread>

#include "session/CameraSession.h"
#include "template/Bits.h"
#include "wizard/ModelQuirks.h"
#include "wizard/WpsLogic.h"

namespace orv {

namespace {

// Two IntToBits4 groups: the first value's four bits, then the second's.
void TwoGroups(int32_t first, int32_t second, wchar (&out)[9])
{
    IntToBits4(first, out);
    IntToBits4(second, out + 4);
}

} // namespace

PageOutcome CameraSession::SettingsStep(uint16_t opcode, bool encode)
{
    if (encode)
        (void)m_Table.EncodeRequest();
    StatusBlockView block{m_Block};
    const PageOutcome o =
        ConfigStep(opcode, m_Settings.AdminID, m_Settings.AdminPwd, false, m_bKeepTransportResult, &block);
    if (o.Result == PageResult::Accepted) {
        const int ms = SettingsWaitMilliseconds(block);
        if (ms > 0 && m_Sleep)
            m_Sleep(ms);
    }
    return o;
}

PageOutcome CameraSession::StepChangeIdPwd()
{
    if (!Load("ChangeIDPWD_temp"))
        return {PageResult::TemplateMissing, 0};
    m_Table.SetVar(u"EncryptedID", m_Settings.AdminID);
    m_Table.SetVar(u"EncryptedPassword", m_Settings.NewPwd);
    return SettingsStep(kOpChangeIDPWD, true);
}

PageOutcome CameraSession::StepSetBasic()
{
    if (!Load("SetBasic_temp"))
        return {PageResult::TemplateMissing, 0};
    const WizardSettings& s = m_Settings;
    m_Table.SetVar(u"CameraName", s.CameraName);
    m_Table.SetVar(u"CameraIP", s.CameraIP);
    m_Table.SetVarInt(u"Webport", s.WebPort);
    m_Table.SetVar(u"SubNetMask", s.SubnetMask);
    m_Table.SetVar(u"Gateway", s.Gateway);
    m_Table.SetVarInt(u"Reserved", s.Reserved);
    m_Table.SetVarInt(u"DNSSpec", s.DNSSpec);
    m_Table.SetVar(u"PriDNS", s.PrimaryDNS);
    m_Table.SetVar(u"SecDNS", s.SecondaryDNS);
    m_Table.SetVarInt(u"DHCP", s.DhcpEnabled);
    return SettingsStep(kOpSetBasic, true);
}

PageOutcome CameraSession::StepSetWLan()
{
    if (!Load("SetWLan_temp"))
        return {PageResult::TemplateMissing, 0};
    const WizardSettings& s = m_Settings;
    m_Table.SetVar(u"ESSID", s.ESSID);
    m_Table.SetVar(u"WEPKey1", s.WEPKey1);
    m_Table.SetVar(u"WEPKey2", s.WEPKey2);
    m_Table.SetVar(u"WEPKey3", s.WEPKey3);
    m_Table.SetVar(u"WEPKey4", s.WEPKey4);
    m_Table.SetVar(u"WEPKey", s.PassKey);
    m_Table.SetVar(u"WirelessEnable", s.WirelessEnableText);
    m_Table.SetVarInt(u"WirlessCh", s.Channel);
    wchar bits[9] = {};
    TwoGroups(s.EncryptionType, s.WirelessMode, bits);
    m_Table.SetVar(u"Encryption_Mode_bit0", bits);
    TwoGroups(s.KeyLength, s.AuthType, bits);
    m_Table.SetVar(u"KeyLen_Auth_bit0", bits);
    TwoGroups(s.DefaultKeyIndex, s.KeyFormat, bits);
    m_Table.SetVar(u"DKey_&_Format_bit0", bits);
    m_Table.SetVar(u"TXRate_bit0", s.TxRateBits);
    return SettingsStep(kOpSetWLan, true);
}

PageOutcome CameraSession::StepReset()
{
    if (!Load("Reset_temp"))
        return {PageResult::TemplateMissing, 0};
    return SettingsStep(kOpReset, false);
}

PageOutcome CameraSession::ApplySettings(bool wireless)
{
    AimAtListedCamera();
    m_Link.SetRequestOption(0);
    m_bNewPasswordSet = false;
    // Next again after a run that stopped past the password step: the login
    // already uses the new password (the page refuses a new password equal
    // to the current one), so that step is done and is not sent twice.
    if (m_Settings.ChangeID != 1 && m_Settings.ChangePwd == 1 && m_Settings.NewPwd[0] != 0 &&
        WEqual(m_Settings.AdminPwd, m_Settings.NewPwd)) {
        m_bNewPasswordSet = true;
    } else if (m_Settings.ChangeID == 1 || m_Settings.ChangePwd == 1) {
        const PageOutcome o = StepChangeIdPwd();
        if (o.Result != PageResult::Accepted)
            return o;
        // From here on the camera takes only the new password, so a retry
        // (Next again, or the same plan run again) logs in with it.
        WCopy(m_Settings.AdminPwd, m_Settings.NewPwd);
        m_bNewPasswordSet = true;
    }
    PageOutcome o = StepSetBasic();
    if (o.Result != PageResult::Accepted)
        return o;
    if (wireless && (o = StepSetWLan()).Result != PageResult::Accepted)
        return o;
    if (RestartsAfterSettings(ModelOf(m_Settings)))
        return StepReset();
    return o;
}

void CameraSession::AimAtListedCamera()
{
    m_Link.SetCameraAddress(m_Settings.ListedIP);
    m_Link.SetAdapterChoice(m_Settings.AdapterIndex);
}

// ---- WPS page ----

PageOutcome CameraSession::RunWpsOp(WpsStep step, uint16_t opcode, const wchar* adminId, const wchar* adminPwd)
{
    const ExchangeResult r = Exchange(opcode, adminId, adminPwd);
    StatusBlockView block{m_Block};
    if (r == ExchangeResult::Answered)
        block = TakeStatusBlock();
    return WpsOutcome(step, r, m_Link.Status(), block);
}

PageOutcome CameraSession::RunQueryWps(const wchar* adminId, const wchar* adminPwd)
{
    if (!Load("QueryWPS_temp"))
        return {PageResult::TemplateMissing, 0};
    m_Keys.ForgetSecret(); // a new key agreement starts
    const PageOutcome o = RunWpsOp(WpsStep::Query, kOpQueryWPS, adminId, adminPwd);
    if (o.Result != PageResult::Accepted || StatusBlockView{m_Block}.PayloadLength() == 0)
        return o;
    Decode(kOpVerification); // the support flags decode like the login reply
    return WpsPushButtonOutcome(ReadVarInt("WPS_PBC"));
}

PageOutcome CameraSession::RunInitWps(const wchar* adminId, const wchar* adminPwd, const char* pin)
{
    if (!Load("InitWPS_temp"))
        return {PageResult::TemplateMissing, 0};
    m_Table.SetVarInt(u"Mode", m_Settings.WpsMode);
    m_Table.SetVar(u"PINCODE", U16(pin ? pin : "").c_str());
    (void)m_Table.EncodeRequest();
    return RunWpsOp(WpsStep::Init, kOpInitWPS, adminId, adminPwd);
}

// The timer's steps end the pairing when their template cannot be read: the
// table then holds the previous step's fields, and SendWPS would carry the
// PIN request's bytes (or the key agreement would decode the wrong reply).
PageOutcome CameraSession::PollWpsInfo(const wchar* adminId, const wchar* adminPwd)
{
    if (!Load("PollWPSInf_temp"))
        return {PageResult::TemplateMissing, 0};
    const PageOutcome o = RunWpsOp(WpsStep::PollInfo, kOpPollWPSInf, adminId, adminPwd);
    if (o.Result == PageResult::Accepted && StatusBlockView{m_Block}.PayloadLength() != 0)
        Decode(kOpPollWPSInf);
    return o;
}

PageOutcome CameraSession::RunSendWps(const wchar* adminId, const wchar* adminPwd)
{
    if (!Load("SendWPS_temp"))
        return {PageResult::TemplateMissing, 0};
    (void)m_Table.EncodeRequest();
    return RunWpsOp(WpsStep::Send, kOpSendWPS, adminId, adminPwd);
}

PageOutcome CameraSession::PollWpsStatus(const wchar* adminId, const wchar* adminPwd)
{
    if (!Load("PollWPSStatus_temp"))
        return {PageResult::TemplateMissing, 0};
    (void)m_Table.EncodeRequest();
    return RunWpsOp(WpsStep::PollStatus, kOpPollWPSStatus, adminId, adminPwd);
}

PageOutcome CameraSession::RunPairingStep(WpsStep step, const wchar* adminId, const wchar* adminPwd)
{
    switch (step) {
    case WpsStep::PollInfo:
        return PollWpsInfo(adminId, adminPwd);
    case WpsStep::Send:
        return RunSendWps(adminId, adminPwd);
    case WpsStep::PollStatus:
        return PollWpsStatus(adminId, adminPwd);
    case WpsStep::Query:
    case WpsStep::Init:
        break; // they start a pairing and need its PIN: not a timer's step
    }
    return {PageResult::PollAgain, 0};
}

PageOutcome CameraSession::EnableWireless()
{
    // Only the request says "on". The settings keep what the camera reported,
    // so a switch-on that failed is not taken for the camera's state, now or
    // by the next camera's run.
    constexpr std::size_t kCap = sizeof(WizardSettings::WirelessEnableText) / sizeof(wchar);
    wchar reported[kCap] = {};
    WCopy(reported, kCap, std::u16string_view(m_Settings.WirelessEnableText, WLen(m_Settings.WirelessEnableText, kCap)));
    WCopy(m_Settings.WirelessEnableText, u"1");
    const PageOutcome o = StepSetWLan();
    WCopy(m_Settings.WirelessEnableText, kCap, std::u16string_view(reported, WLen(reported, kCap)));
    return o;
}

PageOutcome CameraSession::ResetCamera()
{
    return StepReset();
}

PageOutcome CameraSession::RunWpsPairing(const wchar* adminId, const wchar* adminPwd, const char* pin, int tickMs,
    int windowSeconds)
{
    if (WpsNeedsWirelessOn(m_Settings.WirelessEnableText)) {
        // As the page does: the pairing is tried whatever these two gave.
        (void)EnableWireless();
        if (RestartsAfterWirelessOn(ModelOf(m_Settings)))
            (void)ResetCamera();
    }
    PageOutcome o = RunQueryWps(adminId, adminPwd);
    if (o.Result != PageResult::Accepted)
        return o;
    if ((o = RunInitWps(adminId, adminPwd, pin)).Result != PageResult::Accepted)
        return o;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    WpsPairing pairing(
        [began] {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
            return static_cast<uint32_t>(ms.count());
        },
        static_cast<uint32_t>(windowSeconds));
    pairing.Start();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(tickMs));
        const WpsTickOutcome tick =
            pairing.Tick([&](WpsStep step) { return RunPairingStep(step, adminId, adminPwd); });
        switch (tick) {
        case WpsTickOutcome::Continue:
            continue;
        case WpsTickOutcome::Succeeded:
            return {PageResult::Accepted, 0};
        case WpsTickOutcome::TimedOut:
            return {PageResult::Failed, 0};
        case WpsTickOutcome::Failed:
        case WpsTickOutcome::NotRunning:
            return pairing.LastOutcome();
        }
    }
}

} // namespace orv
