#pragma once
// After a camera command changed a camera: wait for the camera to answer
// again by its MAC address (it may restart first) and report where it is
// now, or what became of it.
#include "CameraArgs.h"
#include "engine/CamEngine.h"
#include "wizard/ChangeConfirm.h"
#include "wizard/WizardSettings.h"

namespace orvcli {

// Searches for the changed camera (one search with `searchOnce`, else until
// it answered or `limit` passed) in the command's own way: every adapter,
// the --interface one, or the --to address.
orv::ConfirmFinding FindChangedCamera(const CameraArgs& args, orv::CCamEngine& engine,
    const orv::AppliedChange& change, std::chrono::milliseconds limit, bool searchOnce);

// The outcome of a change command whose last step gave `result`: unchanged
// unless the camera accepted the change or did not answer it; then the
// camera is looked for (--no-confirm: only when it did not answer, with one
// search) and "confirmed", "foundIp" and "differences" go into the report.
Outcome ConfirmChange(const CameraArgs& args, orv::CCamEngine& engine, const orv::WizardSettings& settings,
    orv::PageResult result, int msgCode, Report& report);

// "Porch is now at 198.18.1.60." and the like, as the wizard says it.
std::string ConfirmSentence(int number, const orv::AppliedChange& change, const orv::ConfirmFinding& finding,
    int seconds);

} // namespace orvcli
