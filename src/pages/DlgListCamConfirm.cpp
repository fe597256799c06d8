// The list page after an apply: it waits for the changed camera to answer
// again (a camera often restarts after its settings), searching again while
// it stays silent, then selects its row and says where it is now, or that it
// answers with other values, or that it did not come back in time.
#include "pages/DlgListCam.h"

#include <QPushButton>

#include "dialog/ListCtrl.h"
#include "dialog/MessageBox.h"
#include "dialog/WaitOverlay.h"
#include "dialog/WinDefs.h"
#include "skin/core/BuiltinMessages.h"
#include "skin/core/LayoutReader.h"
#include "skin/core/SkinWords.h"

namespace orv {

namespace {

std::chrono::milliseconds g_confirmLimit{std::chrono::seconds(kConfirmWaitSeconds)};

} // namespace

void CDlgListCam::SetConfirmLimit(std::chrono::milliseconds limit)
{
    g_confirmLimit = limit;
}

std::chrono::milliseconds CDlgListCam::ConfirmLimit()
{
    return g_confirmLimit;
}

CWaitOverlay* CDlgListCam::ConfirmPanel() const
{
    return m_pConfirmPanel.data();
}

std::u16string CDlgListCam::ConfirmText(int number, const ConfirmFinding& finding) const
{
    const AppliedChange& change = m_pConfirm->Change();
    std::u16string third;
    if (number == kMsgConfirmDiffers)
        third = JoinDifferences(finding.Differences);
    else if (number == kMsgConfirmWaiting)
        third = U16(std::to_string(m_pConfirm->SecondsLeft()));
    else
        third = U16(std::to_string((ConfirmLimit().count() + 999) / 1000));
    const ConfirmWords words = ReadConfirmWords(Profile());
    return FillPlaceholders(MessageText(Profile(), number),
        {ConfirmName(change, finding, words), ConfirmAddress(change, finding, words), third});
}

void CDlgListCam::BeginConfirm(const AppliedChange& change)
{
    if (!m_pEngine)
        return;
    m_pConfirm = std::make_unique<ChangeConfirmation>(change, ConfirmLimit());
    m_pConfirm->SetWords(ReadConfirmWords(Profile()));
    m_bQuietSearch = true;
    const CameraStepTexts texts = StepTexts();
    m_pConfirmPanel = new CWaitOverlay(this, QString::fromStdU16String(ConfirmText(kMsgConfirmWaiting, {})),
        texts.Cancel, [this] { CancelConfirm(); });
    m_pConfirmPanel->show();
    m_pConfirmPanel->raise();
    m_pConfirmPanel->CancelButton()->setFocus();
}

void CDlgListCam::CloseConfirmPanel()
{
    // Later: Cancel closes the panel from inside its own button's click.
    if (m_pConfirmPanel) {
        m_pConfirmPanel->hide();
        m_pConfirmPanel->deleteLater();
    }
    m_pConfirmPanel.clear();
}

void CDlgListCam::ConfirmTick()
{
    const bool searching = m_pEngine->PollSearching();
    if (const std::optional<ConfirmFinding> finding = m_pConfirm->Look(*m_pEngine)) {
        EndConfirm(*finding);
        return;
    }
    if (m_pConfirm->Expired()) {
        ConfirmFinding silent;
        silent.State = ConfirmState::TimedOut;
        EndConfirm(silent);
        return;
    }
    if (m_pConfirmPanel)
        m_pConfirmPanel->SetText(QString::fromStdU16String(ConfirmText(kMsgConfirmWaiting, {})));
    // Still silent: ask again. One search asks during its first second only,
    // so a camera that comes back later would never be asked by it.
    if (!searching || TimeForNextSearch(m_searchStart)) {
        m_pEngine->StopSearch();
        m_pEngine->StartSearch();
        m_searchStart = ConfirmClock::now();
    }
}

void CDlgListCam::EndConfirm(const ConfirmFinding& finding)
{
    int number = kMsgConfirmTimedOut;
    unsigned icon = MB_ICONEXCLAMATION;
    if (finding.State == ConfirmState::Confirmed) {
        number = kMsgConfirmedAt;
        icon = MB_ICONINFORMATION;
    } else if (finding.State == ConfirmState::Differs) {
        number = kMsgConfirmDiffers;
    }
    m_strAfterSearch = ConfirmText(number, finding);
    m_nAfterSearchIcon = icon;
    m_nSelectRecord = finding.Record;
    m_pConfirm.reset();
    CloseConfirmPanel();
    if (finding.State != ConfirmState::TimedOut) {
        // The camera is back: say so now. Whoever answered this search is
        // listed; Search lists the others again.
        m_pEngine->StopSearch();
        // Each call lists (or, without a list, skips) the next batch.
        while (m_nShown < m_pEngine->CountRecords())
            AppendNewRows();
        FinishSearch();
    }
    // Timed out: the last search runs to its end and lists what it hears,
    // then says the camera did not come back.
}

void CDlgListCam::CancelConfirm()
{
    // The user stops waiting: the list goes on as after any search, without
    // a word about the camera (nor the "no camera" one).
    m_pConfirm.reset();
    CloseConfirmPanel();
}

void CDlgListCam::SelectRecordRow(int32_t record)
{
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        if (static_cast<int32_t>(m_pList->GetItemData(row)) == record) {
            m_pList->SetItemSelected(row, true);
            m_pList->scrollToItem(m_pList->item(row, 0));
            return;
        }
    }
    m_pList->SetItemSelected(0, true);
}

} // namespace orv
