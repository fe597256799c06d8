/*
 * Runs the older wireless settings page: WLAN on or off, infrastructure or ad-hoc mode, SSID,
 * channel, a security list and three WEP authentication radios. OnInitDialog finds the controls,
 * and InitFromSettings then fills them from the shared WizardSettings. Each click routed by
 * OnCommand writes straight into those settings and re-enables the controls that depend on it.
 * OnNext gathers the typed entries for ApplyWirelessNext and lets FinishNext act on the verdict.
 */
#include "pages/DlgWireless.h"

#include "wizard/Navigation.h"
#include "wizard/WirelessChecks.h"
#include "wizard/WirelessLogic.h"
#include "pages/WirelessPageCommon.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "res/Resources.h"
#include "skin/core/SkinWords.h"

namespace orv {

namespace {

QString Q(const std::u16string& s) { return QString::fromStdU16String(s); }

} // namespace

CDlgWireless::CDlgWireless(QWidget* host) : CWizardPage(res::kDlgWireless, host) {}

bool CDlgWireless::OnInitDialog()
{
    SetupSkinPaths(QStringLiteral("DlgWireless"));
    CPicDialog::OnInitDialog();
    CreatePageControls();

    m_pSsid = FindCtrlAs<CEdit>(IDC_SSID);
    m_pChannel = FindCtrlAs<CComboBox>(IDC_CHANNEL);
    m_pSecurity = FindCtrlAs<CComboBox>(IDC_SECURITY);
    m_pWlanOn = FindCtrlAs<CRadioButton>(IDC_WLANON);
    m_pWlanOff = FindCtrlAs<CRadioButton>(IDC_WLANOFF);
    m_pInfra = FindCtrlAs<CRadioButton>(IDC_INFRA);
    m_pAdhoc = FindCtrlAs<CRadioButton>(IDC_ADHOC);
    // OnCommand turns a click into an index with id - IDC_OPEN, so these three ids must stay
    // consecutive and in this order.
    m_pAuth[0] = FindCtrlAs<CRadioButton>(IDC_OPEN);
    m_pAuth[1] = FindCtrlAs<CRadioButton>(IDC_SHARED);
    m_pAuth[2] = FindCtrlAs<CRadioButton>(IDC_BOTH);
    return true;
}

void CDlgWireless::InitFromSettings(WizardSettings* settings)
{
    // Without settings the page stays as created.
    CWizardPage::InitFromSettings(settings);
    if (!m_pSettings)
        return;
    WizardSettings& s = *m_pSettings;
    for (int id : {IDC_SSID, IDC_CHANNEL, IDC_WLANON, IDC_WLANOFF, IDC_SECURITY, IDC_INFRA, IDC_ADHOC, IDC_OPEN,
                   IDC_SHARED, IDC_BOTH})
        ApplyUiFont(id);

    // Any nonzero WirelessMode counts as ad-hoc; OnMode stores only 1 or 0.
    const bool adhoc = s.WirelessMode != 0;
    // Items the skin gives the channel list stay ahead of the camera's channels.
    if (m_pChannel) {
        for (const ListItem& item : FillChannelList(s.ChannelRange))
            m_pChannel->addItem(Q(item.Text), item.Data);
        // The selection is looked up among every row's text, skin rows included, so the index
        // found matches the combo's own rows; the data here is a plain 0.
        ItemList shown;
        for (int i = 0; i < m_pChannel->count(); ++i)
            shown.push_back({m_pChannel->itemText(i).toStdU16String(), 0});
        m_pChannel->SetCurSel(ChannelIndexFor(shown, s.Channel));
    }
    // FillSecurity selects row 0; the next call replaces that with the index chosen for the stored
    // encryption.
    FillSecurity(adhoc);
    ShowSsid(m_pSsid, s);
    if (m_pSecurity)
        m_pSecurity->SetCurSel(SecurityIndexOnInit(s.EncryptionType));

    SetCheck(m_pAdhoc, adhoc);
    SetCheck(m_pInfra, !adhoc);
    SetEnabled(m_pChannel, adhoc);

    // The remembered WEP authentication restarts at the first radio each time settings are loaded.
    m_nWepAuth = 0;
    ApplyAuthRadios();

    const bool on = WlanOnByNumber(s.WirelessEnableText);
    SetCheck(m_pWlanOn, on);
    SetCheck(m_pWlanOff, !on);
    // When WLAN is off, every setting but the on/off pair is greyed; when it is on, the states set
    // above stand.
    if (!on)
        EnableSettings(false);
}

// Rebuilds the security list for the given mode and selects its first row; callers wanting another
// row set it afterwards. It reads m_pSettings, so it runs only once settings exist.
void CDlgWireless::FillSecurity(bool adhoc)
{
    if (!m_pSecurity)
        return;
    m_pSecurity->clear();
    for (const ListItem& item : FillSecurityList(adhoc, m_pSettings->EncryptionText, m_pSettings->AuthenticationText,
                                                     ReadChoiceWords(Profile())))
        m_pSecurity->addItem(Q(item.Text), item.Data);
    m_pSecurity->SetCurSel(0);
}

void CDlgWireless::ApplyAuthRadios()
{
    // The qualified name reaches the free helper; an unqualified call would find this member
    // again.
    const AuthRadios r = orv::ApplyAuthRadios(*m_pSettings, m_nWepAuth);
    // When the helper says not to apply, the radios keep their present check and enable state.
    if (!r.Apply)
        return;
    for (int k = 0; k < 3; ++k) {
        SetCheck(m_pAuth[k], r.Checked == k);
        SetEnabled(m_pAuth[k], r.Enabled);
    }
}

// Everything but the two on/off radios; the channel only counts in ad-hoc.
void CDlgWireless::EnableSettings(bool on)
{
    SetEnabled(m_pSsid, on);
    SetEnabled(m_pSecurity, on);
    SetEnabled(m_pInfra, on);
    SetEnabled(m_pAdhoc, on);
    SetEnabled(m_pChannel, on && m_pSettings->WirelessMode != 0);
    if (!on) {
        for (CRadioButton* r : m_pAuth)
            SetEnabled(r, false);
    }
}

void CDlgWireless::OnWlan(bool on)
{
    // When the text is empty, a whole "1" or "0" is copied in; otherwise only the first character
    // is replaced and the rest stays as it was.
    wchar* text = m_pSettings->WirelessEnableText;
    if (text[0] == 0)
        WCopy(m_pSettings->WirelessEnableText, on ? u"1" : u"0");
    else
        text[0] = on ? u'1' : u'0';
    // The radio opposite the clicked one is unchecked here by hand.
    SetCheck(on ? m_pWlanOff : m_pWlanOn, false);
    EnableSettings(on);
    // EnableSettings(true) leaves the auth radios alone, so they are re-derived from the settings;
    // turning WLAN off has already greyed them.
    if (on)
        ApplyAuthRadios();
}

void CDlgWireless::OnMode(bool adhoc)
{
    m_pSettings->WirelessMode = adhoc ? 1 : 0;
    // The mode is stored first because FillSecurity and the index helper both depend on it; the
    // freshly filled list then gets the index for the stored encryption in place of row 0.
    SetCheck(adhoc ? m_pInfra : m_pAdhoc, false);
    SetEnabled(m_pChannel, adhoc);
    FillSecurity(adhoc);
    if (m_pSecurity)
        m_pSecurity->SetCurSel(SecurityIndexAfterModeClick(m_pSettings->EncryptionType, adhoc));
}

void CDlgWireless::OnAuthRadio(int auth)
{
    // auth is 0, 1 or 2 (open, shared, both) and is kept both in the settings and as the page's
    // WEP choice.
    m_pSettings->AuthType = auth;
    m_nWepAuth = auth;
    for (int k = 0; k < 3; ++k)
        SetCheck(m_pAuth[k], k == auth);
}

void CDlgWireless::OnSecurityChanged()
{
    // An empty list or no selection gives -1 and changes nothing.
    if (!m_pSecurity || m_pSecurity->GetCurSel() < 0)
        return;
    ApplySecurityChoice(m_pSecurity->currentData().toInt(), m_nWepAuth, *m_pSettings);
    // The security choice can alter the authentication, so the radios are re-applied from the
    // updated settings.
    ApplyAuthRadios();
}

// A control that is missing leaves its entry empty for the check.
void CDlgWireless::OnNext()
{
    WirelessEntries entries;
    if (m_pSsid)
        entries.Ssid = m_pSsid->text().toStdU16String();
    if (m_pChannel)
        entries.ChannelText = m_pChannel->currentText().toStdU16String();
    if (m_pSecurity)
        // The list shows the words of the language; the check knows the
        // entries by their English names.
        entries.SecurityText = std::u16string(SecurityNameOfItem(m_pSecurity->currentData().toInt()));
    const PageCheck check = ApplyWirelessNext(entries, *m_pSettings);
    FinishNext(*this, check, m_pSsid, entries.Ssid);
}

void CDlgWireless::OnCommand(int id, int code)
{
    // Next without settings does nothing and is not passed on.
    if (id == IDC_NEXT) {
        if (m_pSettings)
            OnNext();
        return;
    }
    if (!m_pSettings) {
        CWizardPage::OnCommand(id, code);
        return;
    }
    // Only clicks and selection changes are acted on; other notification codes from these ids are
    // dropped.
    switch (id) {
    case IDC_WLANON:
    case IDC_WLANOFF:
        if (code == BN_CLICKED)
            OnWlan(id == IDC_WLANON);
        break;
    case IDC_INFRA:
    case IDC_ADHOC:
        if (code == BN_CLICKED)
            OnMode(id == IDC_ADHOC);
        break;
    case IDC_OPEN:
    case IDC_SHARED:
    case IDC_BOTH:
        if (code == BN_CLICKED)
            OnAuthRadio(id - IDC_OPEN);
        break;
    case IDC_SECURITY:
        if (code == CBN_SELCHANGE)
            OnSecurityChanged();
        break;
    default:
        CWizardPage::OnCommand(id, code);
        break;
    }
}

} // namespace orv
