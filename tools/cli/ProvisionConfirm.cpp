/*
 * Checks, after provisioning, that each camera whose row left a pending change answers again with
 * its planned settings, and writes the verdict into that row's outcome. ConfirmProvisioned gathers
 * the pending changes and their row indices into two parallel lists. It then asks one address per
 * camera in turn, or runs one shared wait for all of them. Judge turns each finding into
 * Confirmed, Ok and Message.
 */
#include "ProvisionConfirm.h"

#include "CameraConfirm.h"
#include "skin/core/BuiltinMessages.h"
#include "wizard/ChangeConfirm.h"

namespace orvcli {

namespace {

// What became of one row's camera, told in the row.
void Judge(CameraOutcome& o, const orv::ConfirmFinding& f, int seconds)
{
    using orv::ConfirmState;
    if (f.State == ConfirmState::Confirmed) {
        o.Confirmed = 1;
        if (o.MayHaveTaken) {
            o.Ok = true;
            o.Message = "did not answer its settings, but took them";
        }
        return;
    }
    // A row that MayHaveTaken its settings keeps its earlier message and gets the finding appended
    // after "; ". Any other row's message is replaced outright.
    o.Confirmed = 0;
    o.Ok = false;
    std::string what;
    if (f.State == ConfirmState::Differs)
        what = ConfirmSentence(orv::kMsgConfirmDiffers, o.Applied, f, seconds);
    else if (!o.MayHaveTaken)
        what = ConfirmSentence(orv::kMsgConfirmTimedOut, o.Applied, f, seconds);
    if (o.MayHaveTaken)
        o.Message += what.empty() ? "" : "; " + what;
    else
        o.Message = what;
}

} // namespace

void ConfirmProvisioned(orv::CCamEngine& search, const CameraArgs& args, std::vector<RowResult>& results,
    std::chrono::milliseconds limit)
{
    std::vector<orv::AppliedChange> changes;
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].Outcome.Applied.Pending) {
            changes.push_back(results[i].Outcome.Applied);
            rows.push_back(i);
        }
    }
    if (changes.empty())
        return;
    // Truncated to whole seconds for the messages: a limit of 2500 ms reads as 2.
    const int seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(limit).count());
    if (!args.To.empty()) {
        // One address: each camera is asked there in turn.
        for (std::size_t k = 0; k < rows.size(); ++k)
            Judge(results[rows[k]].Outcome, FindChangedCamera(args, search, changes[k], limit, false), seconds);
        return;
    }
    // findings[k] is read as the finding for changes[k], which belongs to results[rows[k]].
    const std::vector<orv::ConfirmFinding> findings = orv::WaitForCameras(search, changes, limit);
    for (std::size_t k = 0; k < rows.size(); ++k)
        Judge(results[rows[k]].Outcome, findings[k], seconds);
}

} // namespace orvcli
