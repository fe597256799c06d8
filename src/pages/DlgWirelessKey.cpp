/*
 * Runs the older page for WEP keys or the WPA pass phrase. The three lists are appended after any
 * rows the skin gave them, the four key edits and the pass-key edit are filled from the shared
 * settings, and EnableByState greys whatever the stored WLAN state and encryption type rule out.
 * The default-key list is read by slot rather than by its shown words, both when the focus jumps
 * to the chosen key and when OnNext gathers the entries for ApplyWirelessKeyNext. A refusal shows
 * its message and focuses the offending edit; acceptance posts the move to the next page.
 */
#include "pages/DlgWirelessKey.h"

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

// Items the skin gives these lists stay ahead of the camera's entries.
void AppendItems(CComboBox* combo, const ItemList& items, int select)
{
    // select is a row index in the whole list, so rows the skin placed ahead count too.
    if (!combo)
        return;
    for (const ListItem& item : items)
        combo->addItem(QString::fromStdU16String(item.Text), item.Data);
    combo->SetCurSel(select);
}

// The length is taken by WLen bounded by cap, so a field with no terminator inside cap is cut at
// cap characters.
QString Text(const wchar* field, std::size_t cap)
{
    return QString::fromStdU16String(std::u16string(field, WLen(field, cap)));
}

// A null widget fails both casts and gives an empty string, as does any widget that is neither a
// combo nor an edit.
std::u16string TextOf(const QWidget* w)
{
    if (const auto* combo = dynamic_cast<const CComboBox*>(w))
        return combo->currentText().toStdU16String();
    if (const auto* edit = dynamic_cast<const CEdit*>(w))
        return edit->text().toStdU16String();
    return {};
}

} // namespace

CDlgWirelessKey::CDlgWirelessKey(QWidget* host) : CWizardPage(res::kDlgWirelessKey, host) {}

bool CDlgWirelessKey::OnInitDialog()
{
    SetupSkinPaths(QStringLiteral("DlgWirelessKey"));
    CPicDialog::OnInitDialog();
    CreatePageControls();

    m_pKeyLen = FindCtrlAs<CComboBox>(IDC_KEYLEN);
    m_pKeyFormat = FindCtrlAs<CComboBox>(IDC_KEYFORMAT);
    m_pDefKey = FindCtrlAs<CComboBox>(IDC_DEFKEY);
    // The key edits are found at IDC_KEY1 and the next three ids.
    for (int k = 0; k < 4; ++k)
        m_pKey[k] = FindCtrlAs<CEdit>(IDC_KEY1 + k);
    m_pPassKey = FindCtrlAs<CEdit>(IDC_PKEY);
    return true;
}

void CDlgWirelessKey::InitFromSettings(WizardSettings* settings)
{
    CWizardPage::InitFromSettings(settings);
    if (!m_pSettings)
        return;
    WizardSettings& s = *m_pSettings;
    for (int id : {IDC_KEYLEN, IDC_KEYFORMAT, IDC_DEFKEY, IDC_KEY1, IDC_KEY1 + 1, IDC_KEY1 + 2, IDC_KEY1 + 3, IDC_PKEY})
        ApplyUiFont(id);

    AppendItems(m_pKeyLen, FillKeyLenList(s.WEPKeyLenText), s.KeyLength);
    AppendItems(m_pKeyFormat, FillKeyFormatList(s.WEPKeyFormatText), s.KeyFormat);
    AppendItems(m_pDefKey, FillDefKeyList(s.WEPdefaultKeyText, ReadChoiceWords(Profile())), s.DefaultKeyIndex);
    for (int k = 0; k < 4; ++k) {
        if (m_pKey[k])
            m_pKey[k]->setText(Text(WepSlot(s, k), 64));
    }
    if (m_pPassKey)
        m_pPassKey->setText(Text(s.PassKey, sizeof(s.PassKey) / sizeof(s.PassKey[0])));
    // Enabling runs last, after every control holds its text.
    EnableByState();
}

void CDlgWirelessKey::EnableByState()
{
    const WizardSettings& s = *m_pSettings;
    const bool on = WlanOnByNumber(s.WirelessEnableText);
    // With WLAN on and an encryption type other than 0, 1 or 4, the controls keep whatever state
    // they were created with.
    if (on && s.EncryptionType != 0 && s.EncryptionType != 1 && s.EncryptionType != 4)
        return; // a type this page has no keys for: left as created
    // For example, WLAN on with type 4 gives wep false and wpa true, enabling only the pass key;
    // with WLAN off both are false and everything here is greyed.
    const bool wep = on && s.EncryptionType == 1;
    const bool wpa = on && s.EncryptionType == 4;
    for (QWidget* w : {static_cast<QWidget*>(m_pKeyLen), static_cast<QWidget*>(m_pKeyFormat),
                       static_cast<QWidget*>(m_pDefKey)})
        SetEnabled(w, wep);
    for (CEdit* edit : m_pKey)
        SetEnabled(edit, wep);
    SetEnabled(m_pPassKey, wpa);
}

void CDlgWirelessKey::FocusAndSelect(int id)
{
    // The edit is looked up by id each time, so any id a check reports can be focused.
    if (auto* edit = FindCtrlAs<CEdit>(id)) {
        edit->setFocus();
        edit->selectAll();
    }
}

// The list shows the keys in the skin's words, the check knows them by the
// table's names: the page's own entries carry their slot, so whatever a
// translation calls them (even four alike) the chosen slot is the one that
// counts. An entry the skin added itself has no slot and is known by its text.
std::u16string CDlgWirelessKey::DefaultKeyName() const
{
    if (m_pDefKey && m_pDefKey->GetCurSel() >= 0) {
        const QVariant data = m_pDefKey->currentData();
        // Missing data gives -1. With data 2, for example, the name kDefKeyNames[2] is returned
        // whatever the row's text says.
        const int slot = data.isValid() ? data.toInt() : -1;
        if (slot >= 0 && slot < static_cast<int>(kDefKeyNames.size()))
            return std::u16string(kDefKeyNames[static_cast<std::size_t>(slot)]);
    }
    return TextOf(m_pDefKey);
}

void CDlgWirelessKey::OnDefaultKeyChanged()
{
    // The name is mapped back to a slot; slot 2, for example, focuses the edit at IDC_KEY1 + 2.
    // Names not found, or slots above 3, move no focus.
    const int32_t slot = FindSlot(kDefKeyNames, DefaultKeyName());
    if (slot >= 0 && slot < 4)
        FocusAndSelect(IDC_KEY1 + slot);
}

void CDlgWirelessKey::OnNext()
{
    WirelessKeyEntries entries;
    entries.KeyLenText = TextOf(m_pKeyLen);
    entries.KeyFormatText = TextOf(m_pKeyFormat);
    entries.DefKeyText = DefaultKeyName();
    for (int k = 0; k < 4; ++k)
        entries.Keys[k] = TextOf(m_pKey[k]);
    entries.PassKey = TextOf(m_pPassKey);
    const PageCheck check = ApplyWirelessKeyNext(entries, *m_pSettings);
    // On refusal the page stays; a zero message or focus id skips that step.
    if (!check.Proceed) {
        if (check.Message)
            ShowMessage(check.Message, MB_ICONEXCLAMATION);
        if (check.FocusId)
            FocusAndSelect(check.FocusId);
        return;
    }
    PostNavigation(kNavNext);
}

void CDlgWirelessKey::OnCommand(int id, int code)
{
    if (id == IDC_NEXT) {
        if (m_pSettings)
            OnNext();
    } else if (id == IDC_DEFKEY) {
        // Other notifications from the default-key list are swallowed, not passed to the base
        // page.
        if (code == CBN_SELCHANGE)
            OnDefaultKeyChanged();
    } else {
        CWizardPage::OnCommand(id, code);
    }
}

} // namespace orv
