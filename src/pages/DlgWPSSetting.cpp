/*
 * Runs the WPS page's controls: the radios choose push button or PIN, and each mode shows its own
 * notes, buttons and PIN edit. Filling the page from the settings loads the admin name and
 * password, applies the UI font, selects push button, makes a PIN and sets WpsMode to 1; the PIN
 * radio sets it to 2. Next is decided by DecideWpsNext from whether a pairing runs and from the
 * last result. Exit, Back and a leaving Next go through LeaveWith, which asks before it stops a
 * running pairing. Ask counts the open question boxes so that the pairing timer skips its ticks
 * while one waits.
 */
#include "pages/DlgWPSSetting.h"

#include <chrono>
#include <cstring>
#include <ctime>

#include "wizard/Navigation.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "res/Resources.h"
#include "skin/PicText.h"

namespace orv {

namespace {

uint32_t SteadyTickCount()
{
    // Truncating the milliseconds to 32 bits wraps after about 49.7 days (2^32 ms).
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<uint32_t>(ms.count()); // wraps like a tick count
}

QString WideToQString(const wchar* text, std::size_t cap)
{
    // At most cap characters are copied, as counted by WLen.
    return QString::fromStdU16String(std::u16string(text, WLen(text, cap)));
}

} // namespace

// The pairing reads time through a lambda over m_tickClock, so a clock set later with SetTickClock
// still reaches it; m_tickClock is declared before m_pairing and is built first.
CDlgWPSSetting::CDlgWPSSetting(QWidget* host)
    : CWizardPage(res::kDlgWpsSetting, host), m_tickClock(SteadyTickCount),
      m_pinClock([] { return static_cast<int64_t>(std::time(nullptr)); }),
      m_pairing([this] { return m_tickClock(); })
{
}

CDlgWPSSetting::~CDlgWPSSetting()
{
    // The pairing and its timer stop before the members go away, so no later tick reaches the
    // camera operations.
    m_pairing.Stop();
    KillTimer(kWpsTimerId);
}

bool CDlgWPSSetting::OnInitDialog()
{
    SetupSkinPaths(QStringLiteral("DlgWPSSET"));
    CPicDialog::OnInitDialog();
    CreatePageControls();
    // The PIN is made by the page, not typed; it is refreshed and copied with buttons.
    if (auto* pin = FindCtrlAs<CEdit>(kIdEditPin))
        pin->setReadOnly(true);
    return true;
}

void CDlgWPSSetting::SetDirectMode(int mode)
{
    m_directMode = mode;
    // In direct mode the admin fields show and Next is hidden; otherwise the reverse.
    const bool direct = mode != 0;
    for (int id : {kIdLabAdmId, kIdLabAdmPwd, kIdAdmId, kIdAdmPwd})
        ShowCtrl(id, direct);
    ShowCtrl(IDC_NEXT, !direct);
}

void CDlgWPSSetting::InitFromSettings(WizardSettings* settings)
{
    m_pSettings = settings;
    if (!settings)
        return;
    if (auto* id = FindCtrlAs<CEdit>(kIdAdmId))
        id->setText(WideToQString(settings->AdminID, 64));
    if (auto* pwd = FindCtrlAs<CEdit>(kIdAdmPwd))
        pwd->setText(WideToQString(settings->AdminPwd, 64));
    SetChecked(kIdOptPbc, true);
    SetUiState(UiState::IdlePushButton);

    for (int id : {kIdOptPbc, kIdOptPin, kIdEditPin, kIdAdmId, kIdAdmPwd, kIdButPinRefresh, kIdButPinCopy})
        ApplyUiFont(id);
    if (settings->UiFont.Created) {
        // The caption of the mode choice keeps the skin's own font.
        const QFont font = MakeUiFont(settings->UiFont);
        // The two admin labels, the sixth push-button note and the five notes of each mode,
        // counted up from Note1; kIdLabSelect is left out.
        std::vector<int> labels{kIdLabAdmId, kIdLabAdmPwd, kIdLabPbcNote6};
        for (int i = 0; i < 5; ++i) {
            labels.push_back(kIdLabPbcNote1 + i);
            labels.push_back(kIdLabPinNote1 + i);
        }
        for (int id : labels) {
            if (auto* text = FindCtrlAs<CPicText>(id)) {
                text->SelectFont(font);
                text->Redraw();
            }
        }
    }

    SetPbcMode(1);
    // m_szPin always holds a PIN for InitWPS, even in push-button mode, though it is not shown
    // there.
    NewPin(false);
    settings->WpsMode = 1;
}

void CDlgWPSSetting::OnCommand(int id, int code)
{
    switch (id) {
    case IDC_EXIT:
        LeaveWith(kNavExit);
        return;
    case IDC_BACK:
        LeaveWith(kNavBack);
        return;
    case IDC_NEXT:
        // As this page sets it, the result is -1 before any pairing, 0 once one has started, and 1
        // after a success.
        switch (DecideWpsNext(Running(), m_nWpsResult)) {
        case WpsNextAction::AskLeave:
            LeaveWith(kNavNext);
            return;
        case WpsNextAction::PostNext:
            PostNavigation(kNavNext);
            return;
        case WpsNextAction::StartPairing:
            StartPairing();
            return;
        case WpsNextAction::AskRetry:
            // Retry starts a new pairing, and Cancel moves on without one.
            if (Ask(kMsgWpsAskRetry, MB_RETRYCANCEL) == IDRETRY)
                StartPairing();
            else
                PostNavigation(kNavNext);
            return;
        }
        return;
    case kIdOptPbc:
        SetPbcMode(1);
        NewPin(false);
        if (m_pSettings)
            m_pSettings->WpsMode = 1;
        return;
    case kIdOptPin:
        // A new PIN is made and shown before the mode switches, so the PIN edit is already filled
        // when it appears.
        NewPin(true);
        SetPbcMode(0);
        if (m_pSettings)
            m_pSettings->WpsMode = 2;
        return;
    case kIdButPbcPush:
    case kIdButPinStart:
        StartPairing();
        return;
    case kIdButPinRefresh:
        NewPin(true);
        return;
    case kIdButPinCopy:
        CopyPinToClipboard();
        return;
    default:
        CWizardPage::OnCommand(id, code);
        return;
    }
}

void CDlgWPSSetting::LeaveWith(int navCode)
{
    // With no pairing running, leaving needs no question.
    if (Running()) {
        if (Ask(kMsgWpsAskLeave, MB_YESNO) != IDYES)
            return;
        // Leaving ends the pairing now, not when the host gets round to
        // destroying the page.
        m_pairing.Stop();
        KillTimer(kWpsTimerId);
    }
    PostNavigation(navCode);
}

int CDlgWPSSetting::Ask(int number, unsigned type)
{
    // A box runs its own message loop: pairing ticks wait until it is answered.
    ++m_nAsking;
    const int answer = ShowMessage(number, type);
    --m_nAsking;
    return answer;
}

void CDlgWPSSetting::SetPbcMode(int pbc)
{
    const bool push = pbc != 0;
    // Notes 1 to 5 of each mode swap; the sixth push-button note is not touched here.
    for (int i = 0; i < 5; ++i) {
        ShowCtrl(kIdLabPbcNote1 + i, push);
        ShowCtrl(kIdLabPinNote1 + i, !push);
    }
    ShowCtrl(kIdButPbcPush, push);
    for (int id : {kIdEditPin, kIdButPinStart, kIdButPinRefresh, kIdButPinCopy})
        ShowCtrl(id, !push);
    SetChecked(kIdOptPbc, push);
    SetChecked(kIdOptPin, !push);
}

void CDlgWPSSetting::SetUiState(UiState state)
{
    if (state == UiState::IdlePushButton) {
        SetChecked(kIdOptPbc, true);
        SetPbcMode(1);
    } else if (state == UiState::IdleByRadios) {
        // The mode the radios show is kept; if neither is checked, the mode controls stay as they
        // are.
        if (IsChecked(kIdOptPbc))
            SetPbcMode(1);
        else if (IsChecked(kIdOptPin))
            SetPbcMode(0);
    }
    // Every state but Running counts as idle: the radios are enabled, the start button of the
    // checked mode shows, and the progress bar hides.
    const bool idle = state != UiState::Running;
    EnableCtrl(kIdOptPbc, idle);
    if (IsChecked(kIdOptPbc))
        ShowCtrl(kIdButPbcPush, idle);
    EnableCtrl(kIdOptPin, idle);
    if (IsChecked(kIdOptPin)) {
        ShowCtrl(kIdButPinStart, idle);
        EnableCtrl(kIdButPinRefresh, idle);
    }
    ShowCtrl(kIdProgress, !idle);
    // The admin fields follow the idle state only in direct mode, where they are shown.
    if (m_directMode) {
        for (int id : {kIdLabAdmId, kIdLabAdmPwd, kIdAdmId, kIdAdmPwd})
            EnableCtrl(id, idle);
    }
}

void CDlgWPSSetting::NewPin(bool show)
{
    // MakeWpsPin turns the PIN clock's seconds into the PIN; zeroing first and a bounded copy keep
    // m_szPin terminated, so a PIN of 40 or more characters is cut to 39.
    const std::string pin = MakeWpsPin(m_pinClock());
    std::memset(m_szPin, 0, sizeof m_szPin);
    std::memcpy(m_szPin, pin.data(), pin.size() < sizeof m_szPin ? pin.size() : sizeof m_szPin - 1);
    if (show) {
        if (auto* edit = FindCtrlAs<CEdit>(kIdEditPin))
            edit->setText(QString::fromLatin1(m_szPin));
    }
}

void CDlgWPSSetting::CopyPinToClipboard()
{
    // Whatever m_szPin holds is copied, whether or not the PIN edit shows it.
    SetClipboardText(U16(m_szPin));
}

void CDlgWPSSetting::ShowCtrl(int id, bool show)
{
    // A control the page lacks is skipped silently.
    if (QWidget* w = FindCtrl(id))
        w->setVisible(show);
}

void CDlgWPSSetting::EnableCtrl(int id, bool enable)
{
    if (QWidget* w = FindCtrl(id))
        w->setEnabled(enable);
}

bool CDlgWPSSetting::IsChecked(int id) const
{
    const auto* radio = FindCtrlAs<CRadioButton>(id);
    // A missing radio counts as unchecked.
    return radio && radio->GetCheck() != 0;
}

void CDlgWPSSetting::SetChecked(int id, bool checked)
{
    if (auto* radio = FindCtrlAs<CRadioButton>(id))
        radio->SetCheck(checked ? 1 : 0);
}

} // namespace orv
