#include "pages/SummaryPage.h"

#include "wizard/Navigation.h"
#include "pages/DlgNetWorkChecks.h"
#include "dialog/MessageBox.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "skin/PicText.h"
#include "skin/core/BuiltinMessages.h"
#include "skin/core/LayoutReader.h"
#include "skin/core/SkinWords.h"
#include "wizard/ChangeConfirm.h"

namespace orv {

namespace {

constexpr int kIdAdmId = 1101, kIdAdmPwd = 1102;
constexpr int kIdAddress[5] = {1106, 1107, 1108, 1109, 1110};
constexpr int kIdWireless = 1207, kIdSsid = 1113, kIdChannel = 1114;
constexpr int kIdKeys[5] = {1115, 1116, 1117, 1118, 1119}; // KEY1..KEY4, PKEY
constexpr int kIdAuth = 1401, kIdEncrypt = 1402, kIdKey = 1115;

const char* SkinPageName(SummaryPage kind)
{
    switch (kind) {
    case SummaryPage::NetWork: return "DlgNetWorkFinish";
    case SummaryPage::Wireless: return "DlgWirelessFinish";
    default: return "DlgWirelessFinishNEW";
    }
}

} // namespace

QString FieldText(const wchar* field, std::size_t cap)
{
    return QString::fromUtf16(field, static_cast<qsizetype>(WLen(field, cap)));
}

void ApplyUiFontToText(CWizardPage& page, int id)
{
    const WizardSettings* s = page.Settings();
    if (!s || !s->UiFont.Created)
        return;
    if (auto* text = page.FindCtrlAs<CPicText>(id)) {
        text->SelectFont(MakeUiFont(s->UiFont));
        text->Redraw();
    }
}

CSummaryPage::CSummaryPage(int templateId, SummaryPage kind, QWidget* host)
    : CWizardPage(templateId, host), m_kind(kind)
{
}

bool CSummaryPage::OnInitDialog()
{
    // The older wireless summary has no Exit row: no way out but back or on.
    SetupSkinPaths(QLatin1String(SkinPageName(m_kind)));
    CPicDialog::OnInitDialog();
    CreatePageControls();
    HideSecrets();
    return true;
}

void CSummaryPage::SetEditText(int id, const QString& text)
{
    if (auto* edit = FindCtrlAs<CEdit>(id))
        edit->setText(text);
}

QString CSummaryPage::EditText(int id) const
{
    const auto* edit = FindCtrlAs<CEdit>(id);
    return edit ? edit->text() : QString();
}

void CSummaryPage::InitFromSettings(WizardSettings* settings)
{
    CWizardPage::InitFromSettings(settings);
    if (!m_pSettings)
        return;
    const WizardSettings& s = *m_pSettings;
    const ChoiceWords words = ReadChoiceWords(Profile());
    const auto address = SummaryAddressTexts(s, m_kind, words);
    for (int i = 0; i < 5; ++i)
        SetEditText(kIdAddress[i], QString::fromStdU16String(address[static_cast<std::size_t>(i)]));
    SetEditText(kIdAdmId, FieldText(s.AdminID, std::size(s.AdminID)));
    SetEditText(kIdAdmPwd, QString::fromStdU16String(SummaryPasswordText(s)));
    if (m_kind != SummaryPage::NetWork) {
        SetEditText(kIdWireless, QString::fromStdU16String(SummaryWirelessText(s, words)));
        SetEditText(kIdSsid, FieldText(s.ESSID, std::size(s.ESSID)));
        SetEditText(kIdChannel, QString::fromStdU16String(SummaryChannelText(s, m_kind, words)));
    }
    if (m_kind == SummaryPage::Wireless) {
        const wchar* const keys[5] = {s.WEPKey1, s.WEPKey2, s.WEPKey3, s.WEPKey4, s.PassKey};
        const std::size_t caps[5] = {std::size(s.WEPKey1), std::size(s.WEPKey2), std::size(s.WEPKey3),
                                     std::size(s.WEPKey4), std::size(s.PassKey)};
        for (int i = 0; i < 5; ++i)
            SetEditText(kIdKeys[i], FieldText(keys[i], caps[i]));
    } else if (m_kind == SummaryPage::WirelessNew) {
        SetEditText(kIdAuth, QString::fromStdU16String(SummaryAuthText(s.AuthType, words)));
        SetEditText(kIdEncrypt, QString::fromStdU16String(SummaryEncryptText(s.EncryptionType, words)));
        SetEditText(kIdKey, QString::fromStdU16String(SummaryKeyText(s)));
    }
    for (const PageControl& row : PageControlsOf(PageName().toStdU16String())) {
        if (row.Type == CtrlType::Edit)
            ApplyUiFont(row.Id);
        else if (row.Type == CtrlType::PicText)
            ApplyUiFontToText(*this, row.Id);
    }
}

void CSummaryPage::OnCommand(int id, int code)
{
    if (id == IDC_NEXT)
        (void)ApplyToCamera(); // its message is shown, its navigation posted
    else
        CWizardPage::OnCommand(id, code);
}

NeighbourProbe CSummaryPage::ProbeOffThePage()
{
    return ProbeThrough([this](const std::function<PageResult()>& step) { return RunCameraStep(step); });
}

bool CSummaryPage::AddressesAccepted()
{
    WizardSettings& s = *m_pSettings;
    wchar* const fields[5] = {s.CameraIP, s.SubnetMask, s.Gateway, s.PrimaryDNS, s.SecondaryDNS};
    if (s.DhcpEnabled == 1) {
        // With DHCP the network summary sends what its edits show ("Auto").
        if (m_kind == SummaryPage::NetWork)
            for (int i = 0; i < 5; ++i)
                WCopy(fields[i], 64, EditText(kIdAddress[i]).toStdU16String());
        return true;
    }
    // A fixed address goes out only as the network page would accept it:
    // the network summary's edits as they stand now, the stored values on
    // the wireless summaries (their edits only show them).
    NetworkEntries typed;
    std::u16string* const texts[5] = {&typed.Address, &typed.Mask, &typed.Gateway, &typed.PrimaryDns,
                                      &typed.SecondaryDns};
    for (int i = 0; i < 5; ++i)
        *texts[i] = m_kind == SummaryPage::NetWork ? EditText(kIdAddress[i]).toStdU16String()
                                                   : std::u16string(fields[i], WLen(fields[i], 64));
    ConflictChecks conflicts;
    conflicts.Engine = m_pEngine;
    // The network page asked the network already; only a changed address
    // is asked again.
    conflicts.Probe = ProbeOffThePage();
    conflicts.ProbeSameAddress = false;
    const NetworkVerdict verdict = CheckNetworkChoice(false, typed, s, PcAddressesOf(*m_pEngine), conflicts);
    if (verdict.Message == 0)
        return true;
    ShowNetworkRefusal(*this, verdict, kIdAddress);
    return false;
}

PageResult CSummaryPage::ApplyToCamera()
{
    if (!m_pSettings || !m_pEngine)
        return PageResult::Failed;
    CWaitCursor wait;
    if (!AddressesAccepted())
        return PageResult::Failed;
    WizardSettings& s = *m_pSettings;
    CameraSession& session = Session();
    // The camera's waits are slept by the step's worker; the page stays busy
    // meanwhile.
    session.m_Sleep = [this](int ms) { SleepForCamera(ms); };
    session.m_bKeepTransportResult = m_kind == SummaryPage::WirelessNew;
    const bool wireless = m_kind != SummaryPage::NetWork;
    const PageOutcome outcome = RunCameraStep([&session, wireless] { return session.ApplySettings(wireless); });
    const PageResult result = outcome.Result;
    if (result == PageResult::Accepted) {
        // The next list page waits for the camera to answer with these.
        s.Applied = MakeAppliedChange(s);
        PostNavigation(kNavNext);
        return result;
    }
    int32_t message = SummaryResultMessage(m_kind, result, outcome.MsgCode);
    // No answer to a settings step is no proof it failed: the camera may
    // have taken the settings and be restarting.
    if (message == kMsgNoAnswer)
        message = kMsgMayHaveTaken;
    std::u16string text = message != 0 ? MessageText(Profile(), message) : SummaryGenericText(result, ReadChoiceWords(Profile()));
    if (session.m_bNewPasswordSet)
        text += u"\r\n\r\n" + MessageText(Profile(), kMsgNewPasswordSet);
    AfxMessageBox(text, message != 0 ? MB_ICONEXCLAMATION : MB_OK, this);
    return result;
}

} // namespace orv
