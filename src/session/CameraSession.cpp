/*
 * Runs the steps of one camera's configuration through the template table. Each step loads a named
 * template into m_Table and exchanges its operation with the camera through m_Link. It then copies
 * the reply's status block into the session's own buffer, decodes it, and reads the decoded
 * variables into the shared WizardSettings. A camera is picked from the engine's found list and
 * its discovery record is read; CheckLogin then verifies the credentials and goes on to
 * capabilities and, when ReadsWireless accepts the settings, the wireless values. The table, block
 * buffer and settings persist between calls, so each step works on what the previous one left.
 */
#include "session/CameraSession.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "template/Bits.h"
#include "wizard/WirelessChoice.h"

namespace orv {

namespace {

// Digits `from`..`from+count-1` of a bit string; characters past its end
// count as zeros (the buffer may hold an older, longer value behind it).
int32_t DigitsToInt(const wchar* text, std::size_t cap, std::size_t from, int count)
{
    // Nine units hold at most eight digits and the terminator; for example, text "0011" with from
    // 4 and count 4 yields "0000".
    wchar digits[9] = {};
    const std::size_t len = WLen(text, cap);
    for (int i = 0; i < count && i < 8; ++i)
        digits[i] = from + i < len ? text[from + i] : u'0';
    return BitsToInt(count, digits);
}

} // namespace

CameraSession::CameraSession(CCamEngine& engine, WizardSettings& settings, std::string templateFolder)
    : m_Sleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }),
      m_Engine(engine), m_Settings(settings), m_TemplateFolder(std::move(templateFolder)), m_Link(engine)
{
    // The table gets a pointer to the session's own member m_Keys, which lives as long as the
    // session.
    m_Table.UseKeyAgreement(&m_Keys);
}

bool CameraSession::Load(const char* fileName)
{
    return LoadTemplateInto(m_Table, m_TemplateFolder, fileName, m_tplText);
}

StatusBlockView CameraSession::TakeStatusBlock()
{
    // Copies the link's block, so later exchanges through m_Link leave the data that Decode reads
    // unchanged.
    std::memcpy(m_Block, m_Link.StatusBlock().data(), sizeof m_Block);
    return StatusBlockView{m_Block};
}

void CameraSession::Decode(int32_t type)
{
    m_Table.DecodeReply(type, m_Block);
}

void CameraSession::ReadVar(const char* name, wchar* out, std::size_t cap)
{
    // The value is read into a 300-unit buffer, then cut to the caller's cap.
    wchar value[300] = {};
    m_Table.GetVar(U16(name).c_str(), value);
    WCopy(out, cap, value);
}

int32_t CameraSession::ReadVarInt(const char* name)
{
    wchar value[300] = {};
    m_Table.GetVar(U16(name).c_str(), value);
    // A variable with no leading digits gives 0.
    return WToInt(value);
}

PageResult CameraSession::PrepareSelected(int index)
{
    // A pick that no longer names a listed camera (a new search emptied the
    // list) stops the caller before anything is changed. The record is a
    // copy: a search emptying the list meanwhile cannot make this read past it.
    const std::optional<FoundCamera> camera = m_Engine.Record(index);
    if (!camera)
        return PageResult::NoMatch;
    return PrepareCamera(*camera);
}

PageResult CameraSession::PrepareCamera(const FoundCamera& camera)
{
    m_Settings.WebPort = camera.WebPort();
    WCopy(m_Settings.CameraIP, camera.IpText());
    // CameraIP and ListedIP both start as the listed address; ReadBackDiscovery then replaces
    // CameraIP with the decoded one when its template loads.
    WCopy(m_Settings.ListedIP, camera.IpText());
    WCopy(m_Settings.Model, camera.Model());
    m_Settings.AdapterIndex = camera.AdapterIndex();
    // A newly picked camera starts with ChangeID and ChangePwd at 0.
    m_Settings.ChangeID = 0;
    m_Settings.ChangePwd = 0;
    return ReadBackDiscovery(camera) ? PageResult::Accepted : PageResult::TemplateMissing;
}

PageResult CameraSession::ReadBackDiscovery(int index)
{
    const std::optional<FoundCamera> camera = m_Engine.Record(index);
    if (!camera)
        return PageResult::NoMatch;
    return ReadBackDiscovery(*camera) ? PageResult::Accepted : PageResult::TemplateMissing;
}

bool CameraSession::ReadBackDiscovery(const FoundCamera& camera)
{
    // The MAC is kept even when the template is missing, so later exchanges still target this
    // camera.
    m_Settings.Mac = camera.Mac();
    WCopy(m_Settings.MacText, camera.MacText());
    if (!Load("Discovery_temp")) {
        // The table still decodes by another template: nothing is read
        // through it, and nothing an earlier camera left is kept either.
        WizardSettings& s = m_Settings;
        for (wchar* text : {s.CameraName, s.Gateway, s.SubnetMask, s.PrimaryDNS, s.SecondaryDNS})
            text[0] = 0;
        s.ProdHWSpec[0] = 0;
        s.DhcpEnabled = s.Reserved = s.DNSSpec = s.WlanEnabled = 0;
        return false;
    }
    // The discovery record's payload is decoded as it stands; no exchange with the camera happens
    // here.
    m_Table.DecodeReply(0xA1, camera.Record().Payload);
    ReadVar("CameraName", m_Settings.CameraName, 64);
    ReadVar("CameraIP", m_Settings.CameraIP, 64);
    ReadVar("Gateway", m_Settings.Gateway, 64);
    ReadVar("SubNetMask", m_Settings.SubnetMask, 64);
    ReadVar("PriDNS", m_Settings.PrimaryDNS, 64);
    ReadVar("SecDNS", m_Settings.SecondaryDNS, 64);
    m_Settings.DhcpEnabled = ReadVarInt("DHCP");
    m_Settings.WebPort = ReadVarInt("Webport");
    m_Settings.Reserved = ReadVarInt("Reserved");
    m_Settings.DNSSpec = ReadVarInt("DNSSpec");
    ReadVar("ProdHWSpec", m_Settings.ProdHWSpec, 33);
    // ProdHWSpec holds at most 32 units; WlanEnabled is 1 only when all 32 are there and the 32nd
    // is '1'.
    m_Settings.WlanEnabled = WLen(m_Settings.ProdHWSpec, 33) >= 32 && m_Settings.ProdHWSpec[31] == u'1' ? 1 : 0;
    return true;
}

ExchangeResult CameraSession::Exchange(uint16_t opcode, const wchar* adminId, const wchar* adminPwd)
{
    // Always the camera the settings name now.
    m_Link.SetTarget(m_Settings.Mac);
    return m_Link.RunTemplateOperation(opcode, adminId, adminPwd, m_Table.Payload());
}

PageOutcome CameraSession::ConfigStep(uint16_t opcode, const wchar* adminId, const wchar* adminPwd,
    bool verification, bool keepTransport, StatusBlockView* blockOut)
{
    const ExchangeResult r = Exchange(opcode, adminId, adminPwd);
    // With keepTransport, a failed exchange returns at once and leaves blockOut untouched.
    // Otherwise the outcome is judged with the last block taken, which is refreshed only when the
    // camera answers.
    if (r != ExchangeResult::Answered && keepTransport)
        return {PageResultOf(r), 0};
    StatusBlockView block{m_Block};
    if (r == ExchangeResult::Answered)
        block = TakeStatusBlock();
    if (blockOut)
        *blockOut = block;
    return ConfigOutcome(r, block, verification);
}

PageOutcome CameraSession::RunVerification(const wchar* adminId, const wchar* adminPwd)
{
    // The template must load first, since Exchange sends the payload the loaded table gives.
    if (!Load("Verification_temp"))
        return {PageResult::TemplateMissing, 0};
    const PageOutcome o = ConfigStep(kOpVerification, adminId, adminPwd, true);
    if (o.Result != PageResult::Accepted)
        return o;
    // An answer with an empty payload is accepted without checking Power; otherwise Power must be
    // exactly "1".
    if (StatusBlockView{m_Block}.PayloadLength() != 0) {
        Decode(kOpVerification);
        wchar power[300] = {};
        m_Table.GetVar(u"Power", power);
        if (!WEqual(power, u"1"))
            return {PageResult::Refused, 0};
    }
    return {PageResult::Accepted, 0};
}

PageOutcome CameraSession::QueryCapabilities(const wchar* adminId, const wchar* adminPwd)
{
    // No template is loaded here: the table decodes with whatever template it holds, which in
    // CheckLogin is Verification_temp.
    const PageOutcome o = ConfigStep(kOpGetCapabilities, adminId, adminPwd, false);
    if (o.Result != PageResult::Accepted)
        return o;
    // A shorter (or empty) list than the last one leaves no old codes behind.
    std::memset(m_Settings.Capabilities, 0, sizeof m_Settings.Capabilities);
    if (StatusBlockView{m_Block}.PayloadLength() != 0) {
        Decode(kOpGetCapabilities);
        // At most 64 capabilities are kept, one per decoded field, in field order.
        for (int i = 0; i < m_Table.FieldCount() && i < 64; ++i) {
            wchar value[300] = {};
            m_Table.GetVar(m_Table.Field(i).Name, value);
            m_Settings.Capabilities[i] = WToInt(value);
        }
    }
    return {PageResult::Accepted, 0};
}

PageOutcome CameraSession::ReadBackWireless(const wchar* adminId, const wchar* adminPwd)
{
    if (!Load("GetWLan_temp"))
        return {PageResult::TemplateMissing, 0};
    const PageOutcome o = ConfigStep(kOpGetWLan, adminId, adminPwd, false);
    // An empty answer returns Accepted with the wireless settings left as they were.
    if (o.Result != PageResult::Accepted || StatusBlockView{m_Block}.PayloadLength() == 0)
        return o;
    Decode(kOpGetWLan);
    WizardSettings& s = m_Settings;
    ReadVar("ESSID", s.ESSID, 64);
    ReadVar("WEPKey1", s.WEPKey1, 64);
    ReadVar("WEPKey2", s.WEPKey2, 64);
    ReadVar("WEPKey3", s.WEPKey3, 64);
    ReadVar("WEPKey4", s.WEPKey4, 64);
    ReadVar("WEPKey", s.PassKey, std::size(s.PassKey));
    ReadVar("WirelessEnable", s.WirelessEnableText, 64);
    // The camera's bit-field texts only feed the numbers the pages use.
    text64 channel = {}, encMode = {}, keyLenAuth = {}, keyFormat = {};
    ReadVar("WirlessCh", channel, 64);
    s.Channel = WToInt(channel);
    ReadVar("Encryption_Mode_bit0", encMode, 64);
    // Each bit-field text carries two four-digit fields: for example, "00100011" gives "0010" for
    // EncryptionType and "0011" for WirelessMode.
    s.EncryptionType = DigitsToInt(encMode, 64, 0, 4);
    s.WirelessMode = DigitsToInt(encMode, 64, 4, 4);
    ReadVar("KeyLen_Auth_bit0", keyLenAuth, 64);
    s.KeyLength = DigitsToInt(keyLenAuth, 64, 0, 4);
    s.AuthType = DigitsToInt(keyLenAuth, 64, 4, 4);
    ReadVar("DKey_&_Format_bit0", keyFormat, 64);
    s.DefaultKeyIndex = DigitsToInt(keyFormat, 64, 0, 4);
    s.KeyFormat = DigitsToInt(keyFormat, 64, 4, 4);
    ReadVar("TXRate_bit0", s.TxRateBits, 64);
    // TxRate takes all eight digits of its text.
    s.TxRate = DigitsToInt(s.TxRateBits, 64, 0, 8);
    ReadVar("ChannelRange", s.ChannelRange, 64);
    ReadVar("WireMode", s.WireModeText, 64);
    ReadVar("Encryption", s.EncryptionText, 64);
    ReadVar("Authentication", s.AuthenticationText, 64);
    ReadVar("WEPKeyLen", s.WEPKeyLenText, 64);
    ReadVar("WEPKeyFormat", s.WEPKeyFormatText, 64);
    ReadVar("WEPdefaultKey", s.WEPdefaultKeyText, 64);
    ReadVar("TXRate", s.TXRateText, 64);
    return {PageResult::Accepted, 0};
}

PageOutcome CameraSession::CheckLogin(const wchar* adminId, const wchar* adminPwd)
{
    return CheckLogin(adminId, adminPwd, NewCredentials{});
}

PageOutcome CameraSession::CheckLogin(const wchar* adminId, const wchar* adminPwd, const NewCredentials& texts)
{
    // The address and adapter are set before verification, since its exchange is the first to use
    // them.
    m_Link.SetCameraAddress(m_Settings.CameraIP);
    m_Link.SetAdapterChoice(m_Settings.AdapterIndex);
    PageOutcome o = RunVerification(adminId, adminPwd);
    if (o.Result != PageResult::Accepted)
        return o;
    // Credentials are stored only after the camera accepted them; a null new text leaves its
    // setting as it was.
    WCopy(m_Settings.AdminID, 64, adminId);
    WCopy(m_Settings.AdminPwd, 64, adminPwd);
    if (texts.NewId)
        WCopy(m_Settings.NewID, 64, texts.NewId);
    if (texts.NewPwd)
        WCopy(m_Settings.NewPwd, 64, texts.NewPwd);
    if (texts.ConfirmPwd)
        WCopy(m_Settings.ConfirmPwd, 64, texts.ConfirmPwd);
    // The request option is set to 0 only after verification, so the capability and wireless
    // requests are the ones sure to carry it.
    m_Link.SetRequestOption(0);
    o = QueryCapabilities(adminId, adminPwd);
    if (o.Result == PageResult::Accepted && ReadsWireless(m_Settings))
        o = ReadBackWireless(adminId, adminPwd);
    return o;
}

} // namespace orv
