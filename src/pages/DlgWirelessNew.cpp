/*
 * Runs the newer one-page wireless form, where mode, authentication and encryption lists cascade.
 * A mode change refills the channel and authentication lists (ShowMode). Choosing an
 * authentication refills the encryption list from the stored AuthType (SelectAuth), and choosing
 * an encryption sets the selection and the key edit's state (ApplySelectEnc), so these calls must
 * run in that order. The page shares four pieces of state across them: the key the user typed
 * (m_strKey), a flag that marks the next key-edit change as the page's own (m_keyArmed), and the
 * authentication and encryption remembered for the other mode. OnNext hands the SSID, channel and
 * key to ApplyWirelessNewNext.
 */
#include "pages/DlgWirelessNew.h"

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

// Clears the list before adding, so no rows from an earlier fill or from the skin remain.
void Refill(CComboBox* combo, const ItemList& items)
{
    if (!combo)
        return;
    combo->clear();
    for (const ListItem& item : items)
        combo->addItem(QString::fromStdU16String(item.Text), item.Data);
}

// Reads back each row's text and data so the selection helpers see the list exactly as shown; a
// null combo gives an empty list.
ItemList ItemsOf(const CComboBox* combo)
{
    ItemList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items.push_back({combo->itemText(i).toStdU16String(), combo->itemData(i).toInt()});
    return items;
}

// No combo or no selection reads as 0.
int32_t SelectedData(const CComboBox* combo)
{
    return combo && combo->GetCurSel() >= 0 ? combo->currentData().toInt() : 0;
}

} // namespace

CDlgWirelessNew::CDlgWirelessNew(QWidget* host) : CWizardPage(res::kDlgWirelessNew, host) {}

bool CDlgWirelessNew::OnInitDialog()
{
    SetupSkinPaths(QStringLiteral("DlgWirelessNEW"));
    CPicDialog::OnInitDialog();
    CreatePageControls();

    m_pSsid = FindCtrlAs<CEdit>(IDC_SSID);
    m_pKey = FindCtrlAs<CEdit>(IDC_KEY);
    m_pChannel = FindCtrlAs<CComboBox>(IDC_CHANNEL);
    m_pAuth = FindCtrlAs<CComboBox>(IDC_AUTH);
    m_pEnc = FindCtrlAs<CComboBox>(IDC_ENC);
    m_pWlanOn = FindCtrlAs<CRadioButton>(IDC_WLANON);
    m_pWlanOff = FindCtrlAs<CRadioButton>(IDC_WLANOFF);
    m_pInfra = FindCtrlAs<CRadioButton>(IDC_INFRA);
    m_pAdhoc = FindCtrlAs<CRadioButton>(IDC_ADHOC);
    return true;
}

void CDlgWirelessNew::InitFromSettings(WizardSettings* settings)
{
    CWizardPage::InitFromSettings(settings);
    if (!m_pSettings)
        return;
    WizardSettings& s = *m_pSettings;
    for (int id : {IDC_SSID, IDC_KEY, IDC_CHANNEL, IDC_WLANON, IDC_WLANOFF, IDC_AUTH, IDC_ENC, IDC_INFRA, IDC_ADHOC})
        ApplyUiFont(id);

    // Order matters: the authentication list must exist before SelectAuth picks from it, and the
    // encryption list SelectAuth builds must exist before ApplySelectEnc.
    ShowWlan();
    ShowMode();
    ShowSsid(m_pSsid, s);
    // The choices remembered for the other mode start empty on each load.
    m_nOtherAuth = 0;
    SelectAuth(s.AuthType);
    m_nOtherEnc = 0;
    ApplySelectEnc(s.EncryptionType);

    // With encryption set, the stored key becomes the typed key and is shown in the edit.
    if (s.EncryptionType != 0) {
        m_strKey = CurrentKey(s);
        ShowKey(m_strKey);
    }
    EnableKeyByChoice();
}

bool CDlgWirelessNew::WlanOn() const
{
    // Read from the settings text on each call, so a write by OnWlan takes effect at once.
    return WlanOnNewer(m_pSettings->WirelessEnableText);
}

void CDlgWirelessNew::ShowWlan()
{
    const bool on = WlanOn();
    SetCheck(m_pWlanOn, on);
    SetCheck(m_pWlanOff, !on);
    // The key edit is not in this list; EnableKeyByChoice decides it separately.
    for (QWidget* w : {static_cast<QWidget*>(m_pSsid), static_cast<QWidget*>(m_pChannel),
                       static_cast<QWidget*>(m_pAuth), static_cast<QWidget*>(m_pEnc),
                       static_cast<QWidget*>(m_pInfra), static_cast<QWidget*>(m_pAdhoc)})
        SetEnabled(w, on);
}

void CDlgWirelessNew::EnableKeyByChoice()
{
    // The key edit is enabled only with WLAN on and a selected encryption whose data is nonzero;
    // no selection reads as 0 and disables it.
    SetEnabled(m_pKey, WlanOn() && SelectedData(m_pEnc) != 0);
}

// Channel list, mode radios and authentication list for the current mode.
void CDlgWirelessNew::ShowMode()
{
    const WizardSettings& s = *m_pSettings;
    const bool adhoc = s.WirelessMode != 0;
    const ItemList channels = NewerChannelList(adhoc, s.ChannelRange, ReadChoiceWords(Profile()));
    Refill(m_pChannel, channels);
    if (m_pChannel) {
        // A channel the list does not hold (such as 0, "auto", from
        // infrastructure) would go to the camera as no channel at all:
        // the first channel offered stands in.
        const int32_t index = adhoc ? IndexOfData(channels, s.Channel) : 0;
        m_pChannel->SetCurSel(index < 0 ? 0 : index);
    }
    SetCheck(m_pAdhoc, adhoc);
    SetCheck(m_pInfra, !adhoc);
    // The authentication list is only filled here; callers pick its row with SelectAuth.
    Refill(m_pAuth, FillAuthList(adhoc, s.AuthenticationText, ReadChoiceWords(Profile())));
}

void CDlgWirelessNew::SelectAuth(int32_t auth)
{
    if (m_pAuth)
        m_pAuth->SetCurSel(IndexOfData(ItemsOf(m_pAuth), auth));
    Refill(m_pEnc, FillEncList(m_pSettings->AuthType, m_pSettings->EncryptionText, ReadChoiceWords(Profile())));
}

void CDlgWirelessNew::ApplySelectEnc(int32_t enc)
{
    const KeyEditState st = SelectEnc(ItemsOf(m_pEnc), enc, WlanOn(), m_strKey);
    if (m_pEnc)
        m_pEnc->SetCurSel(st.Selected);
    if (st.Cleared) {
        // The flag is cleared so the edit change caused by blanking the key is not taken as
        // typing, and m_strKey keeps the user's key.
        m_keyArmed = 0;
        ShowKey(std::u16string());
        if (st.Disable)
            SetEnabled(m_pKey, false);
        return;
    }
    if (st.Enable)
        SetEnabled(m_pKey, true);
    // A Limit of 0 leaves the edit's length limit as it was.
    if (st.Limit && m_pKey)
        m_pKey->SetLimitText(st.Limit);
    ShowKey(m_strKey);
}

// Setting the text always counts as one change of the edit, even when the
// text stays the same, so a page-made change never swallows the next
// keystroke.
void CDlgWirelessNew::ShowKey(const std::u16string& text)
{
    if (!m_pKey)
        return;
    const QString q = QString::fromStdU16String(text);
    // For example, with the flag at 0 and the same text already shown, OnKeyChanged only re-arms
    // the flag and m_strKey is left untouched.
    if (m_pKey->text() == q)
        OnKeyChanged();
    else
        m_pKey->setText(q);
}

void CDlgWirelessNew::OnWlan(bool on)
{
    // The whole enable text is replaced, unlike on the older page.
    WCopy(m_pSettings->WirelessEnableText, on ? u"1" : u"0");
    ShowWlan();
    EnableKeyByChoice();
}

void CDlgWirelessNew::OnMode(bool adhoc)
{
    WizardSettings& s = *m_pSettings;
    // Clicking the mode already chosen changes nothing: swapping would hand
    // this mode the other mode's choices.
    if ((s.WirelessMode != 0) == adhoc) {
        SetCheck(adhoc ? m_pAdhoc : m_pInfra, true);
        return;
    }
    s.WirelessMode = adhoc ? 1 : 0;
    ShowMode();
    // The lists for the new mode are in place before the remembered authentication and encryption
    // are swapped in and then selected.
    SwapModeChoices(s, m_nOtherAuth, m_nOtherEnc);
    SelectAuth(s.AuthType);
    ApplySelectEnc(s.EncryptionType);
}

void CDlgWirelessNew::OnAuthChanged()
{
    WizardSettings& s = *m_pSettings;
    if (!m_pAuth || m_pAuth->GetCurSel() < 0)
        return;
    s.AuthType = m_pAuth->currentData().toInt();
    SelectAuth(s.AuthType);
    // After the encryption list is rebuilt, the stored encryption is kept if the list still offers
    // it; otherwise the first offered one is used.
    s.EncryptionType = KeepOrFirstEnc(ItemsOf(m_pEnc), s.EncryptionType);
    ApplySelectEnc(s.EncryptionType);
}

void CDlgWirelessNew::OnEncChanged()
{
    if (!m_pEnc || m_pEnc->GetCurSel() < 0)
        return;
    m_pSettings->EncryptionType = m_pEnc->currentData().toInt();
    ApplySelectEnc(m_pSettings->EncryptionType);
}

void CDlgWirelessNew::OnKeyChanged()
{
    // Armed: the edit's text becomes the typed key. Disarmed: this one change is ignored and the
    // flag is re-armed for the next.
    if (m_keyArmed)
        m_strKey = m_pKey ? m_pKey->text().toStdU16String() : std::u16string();
    else
        m_keyArmed = 1;
}

void CDlgWirelessNew::OnNext()
{
    WirelessNewEntries entries;
    if (m_pSsid)
        entries.Ssid = m_pSsid->text().toStdU16String();
    // With no channel selected, 0 is sent.
    entries.ChannelData = SelectedData(m_pChannel);
    if (m_pKey)
        entries.Key = m_pKey->text().toStdU16String();
    const PageCheck check = ApplyWirelessNewNext(entries, *m_pSettings);
    FinishNext(*this, check, m_pSsid, entries.Ssid);
}

void CDlgWirelessNew::OnCommand(int id, int code)
{
    // Without settings only Exit and Back get through; every other command is dropped.
    if (!m_pSettings && id != IDC_EXIT && id != IDC_BACK)
        return;
    switch (id) {
    case IDC_NEXT:
        OnNext();
        break;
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
    case IDC_AUTH:
        if (code == CBN_SELCHANGE)
            OnAuthChanged();
        break;
    case IDC_ENC:
        if (code == CBN_SELCHANGE)
            OnEncChanged();
        break;
    case IDC_CHANNEL:
        // Only in ad-hoc is a channel choice stored; in infrastructure the selection is not saved.
        if (code == CBN_SELCHANGE && m_pSettings->WirelessMode != 0)
            m_pSettings->Channel = SelectedData(m_pChannel);
        break;
    case IDC_KEY:
        if (code == EN_CHANGE)
            OnKeyChanged();
        break;
    default:
        CWizardPage::OnCommand(id, code);
        break;
    }
}

} // namespace orv
