// The WPS page's pairing: the start (Wi-Fi on, QueryWPS, InitWPS), the
// one-second timer through the remaining operations and the end.
#include "pages/DlgWPSSetting.h"

#include "wizard/Navigation.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "skin/PicText.h"

namespace orv {

namespace {

constexpr int kFailurePauseMs = 2000;

std::u16string Text(const QString& s)
{
    return s.toStdU16String();
}

} // namespace

void CDlgWPSSetting::SwitchWirelessOn()
{
    CWaitCursor wait;
    // The wait note covers the push-button instructions; in PIN mode those
    // are hidden and must stay so afterwards.
    const QWidget* first = FindCtrl(kIdLabPbcNote1);
    const bool notesShown = first && !first->isHidden();
    for (int i = 0; i < 5; ++i)
        ShowCtrl(kIdLabPbcNote1 + i, false);
    ShowCtrl(kIdLabPbcNote6, true);
    if (auto* note = FindCtrlAs<CPicText>(kIdLabPbcNote6))
        note->Redraw();
    // Whether the camera took it shows in the pairing itself.
    (void)RunCameraStep([this] { return EnableWireless(); });
    if (m_pSettings && std::u16string_view(m_pSettings->Model, WLen(m_pSettings->Model, 64)).find(u"Q47")
            != std::u16string_view::npos)
        (void)RunCameraStep([this] { return ResetCamera(); });
    ShowCtrl(kIdLabPbcNote6, false);
    for (int i = 0; i < 5; ++i)
        ShowCtrl(kIdLabPbcNote1 + i, notesShown);
}

void CDlgWPSSetting::StartPairing()
{
    // Opened from the list page, no login has aimed the engine at the camera
    // yet: without this the requests would leave from no particular adapter
    // towards whatever address an earlier run left. The listed address, as
    // the network page may already hold a new one that is not applied yet.
    if (m_pEngine && m_pSettings)
        Session().AimAtListedCamera();
    if (m_pSettings && WpsNeedsWirelessOn(m_pSettings->WirelessEnableText))
        SwitchWirelessOn();
    if (const auto* id = FindCtrlAs<CEdit>(kIdAdmId))
        m_strAdmId = id->text();
    if (const auto* pwd = FindCtrlAs<CEdit>(kIdAdmPwd))
        m_strAdmPwd = pwd->text();

    PageResult result = PageResult::NoMatch;
    {
        CWaitCursor wait;
        result = RunCameraStep([this] { return RunQueryWps(); });
    }
    if (result != PageResult::Accepted) {
        ShowResultMessage(result, m_nMsgCode);
        SetUiState(m_nMsgCode == 2 ? UiState::Idle : UiState::IdleByRadios);
        return;
    }
    SetUiState(UiState::Running);
    {
        CWaitCursor wait;
        result = RunCameraStep([this] { return RunInitWps(); });
    }
    if (result != PageResult::Accepted) {
        SetUiState(UiState::IdleByRadios);
        return;
    }
    if (auto* bar = FindCtrlAs<CProgressCtrl>(kIdProgress)) {
        bar->SetRange(0, static_cast<int>(kWpsWindowSeconds));
        bar->SetPos(0);
    }
    m_pairing.Start();
    SetTimer(kWpsTimerId, kWpsTimerPeriodMs);
    m_nWpsResult = 0;
}

void CDlgWPSSetting::OnTimer(int id)
{
    if (id != kWpsTimerId || !Running() || m_nAsking > 0)
        return;
    PairingTick();
}

void CDlgWPSSetting::PairingTick()
{
    WpsTickOutcome outcome;
    {
        CWaitCursor wait;
        (void)RunCameraStep([this, &outcome] {
            outcome = m_pairing.Tick([this](int32_t step) {
                switch (step) {
                case kWpsStepPollInfo: return PollWpsInfo();
                case kWpsStepSend: return RunSendWps();
                case kWpsStepPollStatus: return PollWpsStatus();
                default: return PageResult::PollAgain;
                }
            });
            return PageResult::Accepted;
        });
    }
    if (auto* bar = FindCtrlAs<CProgressCtrl>(kIdProgress))
        bar->SetPos(m_pairing.Progress());
    if (outcome != WpsTickOutcome::Continue && outcome != WpsTickOutcome::NotRunning)
        EndPairing(outcome);
}

void CDlgWPSSetting::EndPairing(WpsTickOutcome outcome)
{
    KillTimer(kWpsTimerId);
    if (auto* bar = FindCtrlAs<CProgressCtrl>(kIdProgress))
        bar->SetPos(static_cast<int>(kWpsWindowSeconds));
    repaint();
    if (outcome == WpsTickOutcome::Succeeded) {
        ShowMessage(kMsgWpsPaired, MB_ICONINFORMATION);
        if (!m_bDirect) {
            CWaitCursor wait;
            (void)RunCameraStep([this] { return ReadBackWireless(); });
        }
        m_nWpsResult = 1;
        PostNavigation(kNavNext);
        return;
    }
    ShowMessage(kMsgWpsFailed, MB_ICONEXCLAMATION);
    // The page sits still for the pause; clicks made meanwhile are dropped.
    PausePage(this, kFailurePauseMs);
    SetUiState(UiState::IdleByRadios);
}

// ---- camera operations ----

PageResult CDlgWPSSetting::RunQueryWps()
{
    const PageResult r = Session().RunQueryWps(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str());
    m_nMsgCode = Session().m_nMsgCode;
    return r;
}

PageResult CDlgWPSSetting::RunInitWps()
{
    const PageResult r = Session().RunInitWps(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str(), m_szPin);
    m_nMsgCode = Session().m_nMsgCode;
    return r;
}

PageResult CDlgWPSSetting::PollWpsInfo()
{
    const PageResult r = Session().PollWpsInfo(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str());
    m_nMsgCode = Session().m_nMsgCode;
    return r;
}

PageResult CDlgWPSSetting::RunSendWps()
{
    const PageResult r = Session().RunSendWps(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str());
    m_nMsgCode = Session().m_nMsgCode;
    return r;
}

PageResult CDlgWPSSetting::PollWpsStatus()
{
    const PageResult r = Session().PollWpsStatus(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str());
    m_nMsgCode = Session().m_nMsgCode;
    return r;
}

PageResult CDlgWPSSetting::EnableWireless()
{
    Session().m_Sleep = [this](int ms) { SleepForCamera(ms); };
    return Session().EnableWireless();
}

PageResult CDlgWPSSetting::ResetCamera()
{
    Session().m_Sleep = [this](int ms) { SleepForCamera(ms); };
    return Session().ResetCamera();
}

PageResult CDlgWPSSetting::ReadBackWireless()
{
    return Session().ReadBackWireless(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str());
}

} // namespace orv
