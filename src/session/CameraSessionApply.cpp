// The summary pages' apply sequence and the WPS page's operations.
#include <chrono>
#include <thread>

#include "session/CameraSession.h"
#include "template/Bits.h"

namespace orv {

namespace {

bool ModelContains(const wchar* model, const char16_t* part)
{
    return std::u16string_view(model, WLen(model, 64)).find(part) != std::u16string_view::npos;
}

// Two IntToBits4 groups: the first value's four bits, then the second's.
void TwoGroups(int32_t first, int32_t second, wchar (&out)[9])
{
    IntToBits4(first, out);
    IntToBits4(second, out + 4);
}

} // namespace

PageResult CameraSession::SettingsStep(uint16_t opcode, bool encode)
{
    if (encode)
        (void)m_Table.EncodeRequest();
    StatusBlockView block{m_Block};
    const PageResult r =
        ConfigStep(opcode, m_Settings.AdminID, m_Settings.AdminPwd, false, m_bKeepTransportResult, &block);
    if (r == PageResult::Accepted) {
        const int ms = SettingsWaitMilliseconds(block);
        if (ms > 0 && m_Sleep)
            m_Sleep(ms);
    }
    return r;
}

PageResult CameraSession::StepChangeIdPwd()
{
    if (Load("ChangeIDPWD_temp") != 0)
        return PageResult::TemplateMissing;
    m_Table.SetVar(u"EncryptedID", m_Settings.AdminID);
    m_Table.SetVar(u"EncryptedPassword", m_Settings.NewPwd);
    return SettingsStep(kOpChangeIDPWD, true);
}

PageResult CameraSession::StepSetBasic()
{
    if (Load("SetBasic_temp") != 0)
        return PageResult::TemplateMissing;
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

PageResult CameraSession::StepSetWLan()
{
    if (Load("SetWLan_temp") != 0)
        return PageResult::TemplateMissing;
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

PageResult CameraSession::StepReset()
{
    if (Load("Reset_temp") != 0)
        return PageResult::TemplateMissing;
    return SettingsStep(kOpReset, false);
}

PageResult CameraSession::ApplySettings(bool wireless)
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
        const PageResult r = StepChangeIdPwd();
        if (r != PageResult::Accepted)
            return r;
        // From here on the camera takes only the new password, so a retry
        // (Next again, or the same plan run again) logs in with it.
        WCopy(m_Settings.AdminPwd, m_Settings.NewPwd);
        m_bNewPasswordSet = true;
    }
    PageResult r = StepSetBasic();
    if (r != PageResult::Accepted)
        return r;
    if (wireless && (r = StepSetWLan()) != PageResult::Accepted)
        return r;
    const wchar* model = m_Settings.Model;
    if (ModelContains(model, u"K81") || ModelContains(model, u"Q47") || ModelContains(model, u"M36")) {
        if ((r = StepReset()) != PageResult::Accepted)
            return r;
    }
    return PageResult::Accepted;
}

void CameraSession::AimAtListedCamera()
{
    m_Link.SetCameraAddress(m_Settings.ListedIP);
    m_Link.SetAdapterChoice(m_Settings.AdapterIndex);
}

// ---- WPS page ----

PageResult CameraSession::RunWpsOp(WpsStep step, uint16_t opcode, const wchar* adminId, const wchar* adminPwd)
{
    m_nMsgCode = 0;
    const ExchangeResult r = Exchange(opcode, adminId, adminPwd);
    StatusBlockView block{m_Block};
    if (r == ExchangeResult::Answered)
        block = TakeStatusBlock();
    const PageOutcome o = WpsOutcome(step, r, m_Link.Status(), block);
    m_nMsgCode = o.MsgCode;
    return o.Result;
}

PageResult CameraSession::RunQueryWps(const wchar* adminId, const wchar* adminPwd)
{
    if (Load("QueryWPS_temp") != 0)
        return PageResult::TemplateMissing;
    m_Keys.ForgetSecret(); // a new key agreement starts
    const PageResult r = RunWpsOp(WpsStep::Query, kOpQueryWPS, adminId, adminPwd);
    if (r != PageResult::Accepted || StatusBlockView{m_Block}.PayloadLength() == 0)
        return r;
    Decode(kOpVerification); // the support flags decode like the login reply
    const PageOutcome o = WpsPushButtonOutcome(ReadVarInt("WPS_PBC"));
    m_nMsgCode = o.MsgCode;
    return o.Result;
}

PageResult CameraSession::RunInitWps(const wchar* adminId, const wchar* adminPwd, const char* pin)
{
    if (Load("InitWPS_temp") != 0)
        return PageResult::TemplateMissing;
    m_Table.SetVarInt(u"Mode", m_Settings.WpsMode);
    m_Table.SetVar(u"PINCODE", U16(pin ? pin : "").c_str());
    (void)m_Table.EncodeRequest();
    return RunWpsOp(WpsStep::Init, kOpInitWPS, adminId, adminPwd);
}

PageResult CameraSession::PollWpsInfo(const wchar* adminId, const wchar* adminPwd)
{
    Load("PollWPSInf_temp"); // a timer step goes on with the table it has
    const PageResult r = RunWpsOp(WpsStep::PollInfo, kOpPollWPSInf, adminId, adminPwd);
    if (r == PageResult::Accepted && StatusBlockView{m_Block}.PayloadLength() != 0)
        Decode(kOpPollWPSInf);
    return r;
}

PageResult CameraSession::RunSendWps(const wchar* adminId, const wchar* adminPwd)
{
    Load("SendWPS_temp");
    (void)m_Table.EncodeRequest();
    return RunWpsOp(WpsStep::Send, kOpSendWPS, adminId, adminPwd);
}

PageResult CameraSession::PollWpsStatus(const wchar* adminId, const wchar* adminPwd)
{
    Load("PollWPSStatus_temp");
    (void)m_Table.EncodeRequest();
    return RunWpsOp(WpsStep::PollStatus, kOpPollWPSStatus, adminId, adminPwd);
}

PageResult CameraSession::EnableWireless()
{
    // Only the request says "on". The settings keep what the camera reported,
    // so a switch-on that failed is not taken for the camera's state, now or
    // by the next camera's run.
    constexpr std::size_t kCap = sizeof(WizardSettings::WirelessEnableText) / sizeof(wchar);
    wchar reported[kCap] = {};
    WCopy(reported, kCap, std::u16string_view(m_Settings.WirelessEnableText, WLen(m_Settings.WirelessEnableText, kCap)));
    WCopy(m_Settings.WirelessEnableText, u"1");
    const PageResult result = StepSetWLan();
    WCopy(m_Settings.WirelessEnableText, kCap, std::u16string_view(reported, WLen(reported, kCap)));
    return result;
}

PageResult CameraSession::ResetCamera()
{
    return StepReset();
}

PageResult CameraSession::RunWpsPairing(const wchar* adminId, const wchar* adminPwd, const char* pin, int tickMs,
    int windowSeconds)
{
    using Clock = std::chrono::steady_clock;
    if (!WEqual(m_Settings.WirelessEnableText, u"1")) {
        // As the page does: the pairing is tried whatever these two gave.
        (void)EnableWireless();
        if (ModelContains(m_Settings.Model, u"Q47"))
            (void)ResetCamera();
    }
    PageResult r = RunQueryWps(adminId, adminPwd);
    if (r != PageResult::Accepted)
        return r;
    if ((r = RunInitWps(adminId, adminPwd, pin)) != PageResult::Accepted)
        return r;
    int step = kOpQueryWPS + 1; // 179: PollWPSInf next
    Clock::time_point start = Clock::now();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(tickMs));
        if (Clock::now() - start >= std::chrono::seconds(windowSeconds)) {
            m_nMsgCode = 0;
            return PageResult::Failed;
        }
        if (step == 179) {
            r = PollWpsInfo(adminId, adminPwd);
            if (r == PageResult::Accepted)
                step = 180;
        } else if (step == 180) {
            r = RunSendWps(adminId, adminPwd);
            if (r == PageResult::Accepted) {
                step = 181;
                start = Clock::now();
            }
        } else {
            r = PollWpsStatus(adminId, adminPwd);
            if (r == PageResult::Accepted)
                return PageResult::Accepted;
        }
        if (r != PageResult::Accepted && r != PageResult::PollAgain)
            return r;
    }
}

} // namespace orv
