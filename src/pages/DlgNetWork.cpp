/*
 * Runs the network page, where a DHCP and fixed-address radio pair decides whether the five
 * address edits are enabled and filled from the settings block. Filling the page from the settings
 * posts a message, so that once the page shows it can offer a free address on the adapter's subnet
 * and write it into the edits. Next reads the edits and the radio state and checks them with
 * CheckNetworkChoice against the PC's addresses and a neighbour probe. The page then either shows
 * the refusal, or disables the footer and posts navigation. A second posted message re-enables the
 * footer when the host keeps the page.
 */
#include "pages/DlgNetWork.h"

#include "wizard/Navigation.h"
#include "wizard/NetworkChecks.h"
#include "pages/DlgNetWorkChecks.h"
#include "pages/SummaryPage.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "res/Resources.h"
#include "skin/PicButton.h"
#include "skin/PicText.h"
#include "skin/core/LayoutReader.h"
#include "dialog/MessageBox.h"

namespace orv {

namespace {

// Edits and their labels, in creation order.
constexpr int kEditIds[5] = {CDlgNetWork::kIdIpAddr, CDlgNetWork::kIdSubMask, CDlgNetWork::kIdGateway,
                             CDlgNetWork::kIdPriDns, CDlgNetWork::kIdSecDns};
// These label ids pair index by index with kEditIds.
constexpr int kLabelIds[5] = {1304, 1305, 1306, 1307, 1308};

} // namespace

CDlgNetWork::CDlgNetWork(QWidget* host) : CWizardPage(res::kDlgNetWork, host) {}

bool CDlgNetWork::OnInitDialog()
{
    SetupSkinPaths(QStringLiteral("DlgNetWork"));
    CPicDialog::OnInitDialog();
    CreatePageControls();
    for (int i = 0; i < 5; ++i) {
        m_pLabel[i] = FindCtrlAs<CPicText>(kLabelIds[i]);
        m_pEdit[i] = FindCtrlAs<CEdit>(kEditIds[i]);
    }
    m_pDhcpOn = FindCtrlAs<CRadioButton>(kIdDhcpOn);
    m_pDhcpOff = FindCtrlAs<CRadioButton>(kIdDhcpOff);
    // DHCP starts checked; InitFromSettings later sets the pair from the settings block.
    if (m_pDhcpOn)
        m_pDhcpOn->SetCheck(1);
    if (m_pDhcpOff)
        m_pDhcpOff->SetCheck(0);
    return true;
}

void CDlgNetWork::InitFromSettings(WizardSettings* settings)
{
    CWizardPage::InitFromSettings(settings);
    if (!m_pSettings)
        return;
    // Only a stored 1 means DHCP; any other value shows the fixed-address edits filled from the
    // settings.
    const bool dhcp = m_pSettings->DhcpEnabled == 1;
    if (m_pDhcpOn)
        m_pDhcpOn->SetCheck(dhcp ? 1 : 0);
    if (m_pDhcpOff)
        m_pDhcpOff->SetCheck(dhcp ? 0 : 1);
    ShowFixedAddress(!dhcp);
    for (int id : kEditIds)
        ApplyUiFont(id);
    ApplyUiFont(kIdDhcpOn);
    ApplyUiFont(kIdDhcpOff);
    for (int id : kLabelIds)
        ApplyUiFontToText(*this, id);
    // The offer is posted rather than called, so its probing and its question run after the page
    // is filled and shown, not inside the host's call.
    PostMessage(this, kMsgOfferFree, 0, 0);
}

NeighbourProbe CDlgNetWork::ProbeOffThePage()
{
    // Each probe call goes through RunCameraStep, so the wait for network answers happens the way
    // a camera step does while the page waits.
    return ProbeThrough([this](const std::function<PageResult()>& step) { return RunCameraStep(step); });
}

void CDlgNetWork::OfferFreeAddress()
{
    if (!m_pSettings || !m_pEngine)
        return;
    WizardSettings& s = *m_pSettings;
    // A reason of 0 means the camera needs no new address, and without a subnet for the chosen
    // adapter there is nothing to offer.
    const int32_t reason = FreeAddressReason(*m_pEngine, m_pEngine->FindRecord(s.Mac));
    const std::optional<AdapterSubnet> subnet = SubnetOfAdapter(*m_pEngine, s.AdapterIndex);
    if (reason == 0 || !subnet)
        return;
    // The gateway text is read up to 64 wide characters; when it does not parse, 0 stands for it
    // among the taken addresses, and it is dropped from the edits.
    const auto gateway = Ipv4Number(std::u16string_view(s.Gateway, WLen(s.Gateway, 64)));
    std::optional<uint32_t> free;
    {
        CWaitCursor wait;
        // The candidate must miss the addresses TakenAddresses gathers from the engine, the PC and
        // the gateway, and it must also pass the probe; the wait cursor covers the probing.
        free = ChooseFreeAddress(subnet->Address, subnet->Mask,
            TakenAddresses(*m_pEngine, PcAddressesOf(*m_pEngine), gateway.value_or(0)), ProbeOffThePage());
    }
    if (!free)
        return;
    // The message chosen by the reason gets the free address filled in, and only Yes changes the
    // page.
    const std::u16string text = FillMessage(MessageText(Profile(), reason), Ipv4Text(*free));
    if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    // The camera's gateway stays only when it is on the new subnet.
    const bool keepGateway = gateway && *gateway != 0 && (*gateway & subnet->Mask) == (*free & subnet->Mask);
    if (m_pDhcpOn)
        m_pDhcpOn->SetCheck(0);
    if (m_pDhcpOff)
        m_pDhcpOff->SetCheck(1);
    // ShowFixedAddress enables all five edits and fills them from the settings, then the first
    // three are overwritten below; the DNS edits keep the settings' values.
    ShowFixedAddress(true);
    const std::u16string values[3] = {Ipv4Text(*free), Ipv4Text(subnet->Mask),
                                       keepGateway ? Ipv4Text(*gateway) : std::u16string()};
    for (int i = 0; i < 3; ++i)
        if (m_pEdit[i])
            m_pEdit[i]->setText(QString::fromStdU16String(values[i]));
}

void CDlgNetWork::ShowFixedAddress(bool fixed)
{
    // Without a settings block every value stays null, and the edits come up empty even when
    // enabled.
    const wchar* values[5] = {};
    if (m_pSettings) {
        const WizardSettings& s = *m_pSettings;
        const wchar* const fields[5] = {s.CameraIP, s.SubnetMask, s.Gateway, s.PrimaryDNS, s.SecondaryDNS};
        std::copy(std::begin(fields), std::end(fields), values);
    }
    for (int i = 0; i < 5; ++i) {
        if (!m_pEdit[i])
            continue;
        m_pEdit[i]->setEnabled(fixed);
        // At most 64 characters are shown; a disabled edit is always blanked, so switching to DHCP
        // discards typed text.
        m_pEdit[i]->setText(fixed && values[i] ? FieldText(values[i], 64) : QString());
    }
}

void CDlgNetWork::OnCommand(int id, int code)
{
    switch (id) {
    // Each radio clears its partner itself before the edits follow the new choice.
    case kIdDhcpOn:
        if (m_pDhcpOff)
            m_pDhcpOff->SetCheck(0);
        ShowFixedAddress(false);
        return;
    case kIdDhcpOff:
        if (m_pDhcpOn)
            m_pDhcpOn->SetCheck(0);
        ShowFixedAddress(true);
        return;
    case IDC_NEXT:
        OnNext();
        return;
    default:
        CWizardPage::OnCommand(id, code);
    }
}

void CDlgNetWork::OnNext()
{
    if (!m_pSettings)
        return;
    CWaitCursor wait;
    NetworkEntries typed;
    std::u16string* const texts[5] = {&typed.Address, &typed.Mask, &typed.Gateway, &typed.PrimaryDns,
                                      &typed.SecondaryDns};
    for (int i = 0; i < 5; ++i)
        if (m_pEdit[i])
            *texts[i] = m_pEdit[i]->text().toStdU16String();
    // Only a checked DHCP radio counts as DHCP; a missing radio means a fixed address.
    const bool dhcpOn = m_pDhcpOn && m_pDhcpOn->GetCheck() == 1;
    ConflictChecks conflicts;
    conflicts.Engine = m_pEngine;
    conflicts.Probe = ProbeOffThePage();
    // Without an engine, the PC's addresses come from the system's adapter list.
    const std::vector<uint32_t> pc = m_pEngine ? PcAddressesOf(*m_pEngine) : PcAddressesOf(ListAdapters());
    const NetworkVerdict verdict = CheckNetworkChoice(dhcpOn, typed, *m_pSettings, pc, conflicts);
    // A nonzero Message is the refusal; it names the field whose edit gets the focus.
    if (verdict.Message != 0) {
        ShowNetworkRefusal(*this, verdict, kEditIds);
        return;
    }
    // Shown disabled until the host replaces the page, so a second press
    // cannot post Next twice. When the host keeps the page (a wireless
    // camera that reports no wireless settings), the buttons come back
    // instead of leaving the user with nothing to press.
    SetFooterDisabled(true);
    PostNavigation(kNavNext);
    PostMessage(this, kMsgNextKept, 0, 0);
}

void CDlgNetWork::OnMessage(unsigned msg, intptr_t wParam, intptr_t lParam)
{
    // Only the page's two private messages are handled here; every other message goes to the base
    // page.
    if (msg == kMsgNextKept)
        SetFooterDisabled(false);
    else if (msg == kMsgOfferFree)
        OfferFreeAddress();
    else
        CWizardPage::OnMessage(msg, wParam, lParam);
}

void CDlgNetWork::SetFooterDisabled(bool disabled)
{
    // Each footer button found gets its disabled flag and is redrawn; a missing button is skipped.
    for (int id : {IDC_EXIT, IDC_BACK, IDC_NEXT}) {
        if (auto* button = FindCtrlAs<CPicButton>(id)) {
            button->m_disabled = disabled ? 1 : 0;
            button->DrawState();
        }
    }
}

} // namespace orv
