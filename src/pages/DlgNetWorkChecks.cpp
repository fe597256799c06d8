/*
 * Holds the neighbour probe shared by pages, wraps it so each call runs as a page's camera step,
 * and shows a network refusal with the focus on the offending edit.
 */
#include "pages/DlgNetWorkChecks.h"

#include "dialog/MessageBox.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "skin/core/LayoutReader.h"

namespace orv {

NeighbourProbe& PageNeighbourProbe()
{
    // Built from the system probe on first use; returning the reference lets a test replace it for
    // every page.
    static NeighbourProbe probe = SystemNeighbourProbe();
    return probe;
}

NeighbourProbe ProbeThrough(std::function<PageResult(const std::function<PageResult()>&)> runStep)
{
    return [runStep = std::move(runStep)](const std::vector<uint32_t>& addresses) {
        std::vector<NeighbourAnswer> answered;
        (void)runStep([&answered, &addresses] {
            answered = PageNeighbourProbe()(addresses);
            return PageResult::Accepted;
        });
        return answered;
    };
}

void ShowNetworkRefusal(CWizardPage& page, const NetworkVerdict& verdict, const int (&editIds)[5])
{
    // A negative field means the message belongs to no edit, so the focus stays where it is.
    const int field = NetworkFieldOf(verdict.Message);
    if (field >= 0)
        if (auto* edit = page.FindCtrlAs<CEdit>(editIds[field]))
            edit->setFocus();
    AfxMessageBox(VerdictText(verdict, MessageText(page.Profile(), verdict.Message)), MB_ICONEXCLAMATION, &page);
}

} // namespace orv
