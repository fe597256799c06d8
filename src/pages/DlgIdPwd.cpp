/*
 * Handles the administrator ID and password page. InitFromSettings fills the edits and check boxes
 * from a settings block whose pointer the page keeps, and the password check box flips ChangePwd
 * in that block. On Next the page reads the edits, checks their texts, copies the new ID and
 * password into the block, and runs a camera login before moving on. Without a settings block,
 * both toggling and Next do nothing.
 */
#include "pages/DlgIdPwd.h"

#include "wizard/Navigation.h"
#include "wizard/CameraTextCheck.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "res/Resources.h"

namespace orv {

CDlgIdPwd::CDlgIdPwd(QWidget* host) : CWizardPage(res::kDlgIdPwd, host) {}

bool CDlgIdPwd::OnInitDialog()
{
    SetupSkinPaths(QStringLiteral("DlgIdPwd"));
    CPicDialog::OnInitDialog();
    CreatePageControls();
    // The wizard never changes the administrator ID.
    for (int id : {kIdCkbxId, kIdNewId, kIdChkId})
        MarkUnused(id);
    return true;
}

QWidget* CDlgIdPwd::InitialFocus() const
{
    const auto* id = FindCtrlAs<CEdit>(kIdAdmId);
    QWidget* password = FindCtrl(kIdAdmPwd);
    // The password gets the focus only when an ID is already typed and the password edit is
    // enabled with a non-zero width; otherwise the base page's choice stands.
    if (id && !id->text().isEmpty() && password && password->isEnabled() && password->width() > 0)
        return password;
    return CWizardPage::InitialFocus();
}

void CDlgIdPwd::InitFromSettings(WizardSettings* settings)
{
    m_pSettings = settings;
    if (!m_pSettings)
        return;
    const WizardSettings& s = *m_pSettings;
    SetEditText(kIdAdmId, s.AdminID);
    SetEditText(kIdAdmPwd, s.AdminPwd);
    SetEditText(kIdNewId, s.NewID);
    SetEditText(kIdNewPwd, s.NewPwd);
    SetEditText(kIdChkPwd, s.ConfirmPwd);
    for (int id : {kIdAdmId, kIdAdmPwd, kIdNewId, kIdNewPwd, kIdChkPwd})
        ApplyUiFont(id);
    const bool changeId = s.ChangeID != 0;
    SetCheck(kIdCkbxId, changeId);
    EnableCtrl(kIdNewId, changeId);
    EnableCtrl(kIdChkId, changeId);
    const bool changePwd = s.ChangePwd != 0;
    SetCheck(kIdCkbxPwd, changePwd);
    EnableCtrl(kIdNewPwd, changePwd);
    EnableCtrl(kIdChkPwd, changePwd);
}

void CDlgIdPwd::OnCommand(int id, int code)
{
    if (id == IDC_NEXT)
        OnNext();
    else if (id == kIdCkbxPwd)
        OnTogglePassword();
    else
        CWizardPage::OnCommand(id, code);
}

void CDlgIdPwd::OnTogglePassword()
{
    if (!m_pSettings)
        return;
    // The new state comes from flipping the stored flag, not from reading the check box.
    const bool on = m_pSettings->ChangePwd == 0;
    EnableCtrl(kIdNewPwd, on);
    EnableCtrl(kIdChkPwd, on);
    m_pSettings->ChangePwd = on ? 1 : 0;
}

void CDlgIdPwd::OnNext()
{
    if (!m_pSettings)
        return;
    CWaitCursor wait;
    // Each text falls back to the value kept from the last Next when its edit is missing.
    m_strAdmId = EditText(kIdAdmId, m_strAdmId);
    m_strAdmPwd = EditText(kIdAdmPwd, m_strAdmPwd);
    m_strNewId = EditText(kIdNewId, m_strNewId);
    m_strNewPwd = EditText(kIdNewPwd, m_strNewPwd);
    m_strChkPwd = EditText(kIdChkPwd, m_strChkPwd);

    if (const int id = FirstNonCameraEntry()) {
        if (QWidget* w = FindCtrl(id))
            w->setFocus();
        ShowMessage(kMsgNotCameraText, MB_ICONEXCLAMATION);
        return;
    }
    // These checks run only when the password is to be changed, and a mismatch is reported before
    // a reuse of the current password.
    if (m_pSettings->ChangePwd == 1) {
        if (m_strNewPwd != m_strChkPwd) {
            if (QWidget* w = FindCtrl(kIdChkPwd))
                w->setFocus();
            ShowMessage(kMsgPasswordMismatch, MB_ICONEXCLAMATION);
            return;
        }
        if (m_strNewPwd == m_strAdmPwd) {
            if (QWidget* w = FindCtrl(kIdNewPwd))
                w->setFocus();
            ShowMessage(kMsgSamePassword, MB_ICONEXCLAMATION);
            return;
        }
    }
    // The new ID and password are copied even when ChangePwd is off, before the login is tried.
    WCopy(m_pSettings->NewID, m_strNewId);
    WCopy(m_pSettings->NewPwd, m_strNewPwd);

    // Only an accepted login moves on; any other outcome is shown and the page stays.
    m_lastOutcome = RunCameraStep([this] { return CheckLogin(); });
    if (m_lastOutcome.Result == PageResult::Accepted)
        PostNavigation(kNavNext);
    else
        ShowResultMessage(m_lastOutcome);
}

int CDlgIdPwd::FirstNonCameraEntry() const
{
    // The new password goes to the camera only when it is to be changed.
    const bool changePwd = m_pSettings && m_pSettings->ChangePwd == 1;
    // Without a password change the two new-password entries are null and skipped, so only the ID
    // and current password are checked; the array order decides which edit gets the focus.
    const std::pair<int, const std::u16string*> entries[] = {{kIdAdmId, &m_strAdmId}, {kIdAdmPwd, &m_strAdmPwd},
        {kIdNewPwd, changePwd ? &m_strNewPwd : nullptr}, {kIdChkPwd, changePwd ? &m_strChkPwd : nullptr}};
    for (const auto& [id, text] : entries)
        if (text && !IsCameraText(*text))
            return id;
    return 0;
}

PageOutcome CDlgIdPwd::CheckLogin()
{
    if (!m_pEngine)
        return {PageResult::SocketFailed, 0}; // no engine: reported like a socket that would not open
    CameraSession::NewCredentials texts;
    texts.NewId = m_strNewId.c_str();
    texts.NewPwd = m_strNewPwd.c_str();
    texts.ConfirmPwd = m_strChkPwd.c_str();
    return Session().CheckLogin(m_strAdmId.c_str(), m_strAdmPwd.c_str(), texts);
}

std::u16string CDlgIdPwd::EditText(int id, const std::u16string& previous) const
{
    const auto* edit = FindCtrlAs<CEdit>(id);
    return edit ? edit->text().toStdU16String() : previous;
}

void CDlgIdPwd::SetEditText(int id, const wchar* text)
{
    if (auto* edit = FindCtrlAs<CEdit>(id))
        edit->setText(QString::fromStdU16String(std::u16string(text, WLen(text, 64))));
}

void CDlgIdPwd::EnableCtrl(int id, bool on)
{
    if (QWidget* w = FindCtrl(id))
        w->setEnabled(on);
}

void CDlgIdPwd::SetCheck(int id, bool on)
{
    if (auto* box = FindCtrlAs<CCheckBox>(id))
        box->SetCheck(on ? 1 : 0);
}

} // namespace orv
