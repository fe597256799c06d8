// The WPS page's pairing: the start (Wi-Fi on, QueryWPS, InitWPS), the
// one-second timer through the remaining operations and the end.
#include "pages/DlgWPSSetting.h"

#include "wizard/Navigation.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "skin/PicText.h"
#include "wizard/ModelQuirks.h"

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
    if (m_pSettings && RestartsAfterWirelessOn(ModelOf(*m_pSettings)))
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

    PageOutcome outcome;
    {
        CWaitCursor wait;
        outcome = RunCameraStep([this] { return RunQueryWps(); });
    }
    if (outcome.Result != PageResult::Accepted) {
        ShowResultMessage(outcome);
        SetUiState(outcome.MsgCode == 2 ? UiState::Idle : UiState::IdleByRadios);
        return;
    }
    SetUiState(UiState::Running);
    {
        CWaitCursor wait;
        outcome = RunCameraStep([this] { return RunInitWps(); });
    }
    if (outcome.Result != PageResult::Accepted) {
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
        outcome = RunCameraStep([this] {
            return m_pairing.Tick([this](WpsStep step) {
                switch (step) {
                case WpsStep::PollInfo: return PollWpsInfo();
                case WpsStep::Send: return RunSendWps();
                case WpsStep::PollStatus: return PollWpsStatus();
                case WpsStep::Query:
                case WpsStep::Init: break; // they start the pairing, never a tick
                }
                return PageOutcome{PageResult::PollAgain, 0};
            });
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
        if (!m_directMode) {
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

PageOutcome CDlgWPSSetting::RunQueryWps()
{
    return Session().RunQueryWps(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str());
}

PageOutcome CDlgWPSSetting::RunInitWps()
{
    return Session().RunInitWps(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str(), m_szPin);
}

PageOutcome CDlgWPSSetting::PollWpsInfo()
{
    return Session().PollWpsInfo(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str());
}

PageOutcome CDlgWPSSetting::RunSendWps()
{
    return Session().RunSendWps(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str());
}

PageOutcome CDlgWPSSetting::PollWpsStatus()
{
    return Session().PollWpsStatus(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str());
}

PageOutcome CDlgWPSSetting::EnableWireless()
{
    Session().m_Sleep = [this](int ms) { SleepForCamera(ms); };
    return Session().EnableWireless();
}

PageOutcome CDlgWPSSetting::ResetCamera()
{
    Session().m_Sleep = [this](int ms) { SleepForCamera(ms); };
    return Session().ResetCamera();
}

PageOutcome CDlgWPSSetting::ReadBackWireless()
{
    return Session().ReadBackWireless(Text(m_strAdmId).c_str(), Text(m_strAdmPwd).c_str());
}

} // namespace orv
