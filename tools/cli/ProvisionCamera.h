#pragma once
// One planned camera, start to end: the wizard's conversation with it
// through a session of its own. Several run at once, one per job thread, on
// the one search's engine: each session owns its field table, key agreement
// and link, and the engine gives them records, addresses and sequence
// numbers safely from any thread.
#include <functional>
#include <string>
#include <vector>

#include "ProvisionPlan.h"
#include "engine/CamEngine.h"
#include "wizard/WizardSettings.h"

namespace orvcli {

struct ProvisionSetup {
    std::string TemplateDir;
    std::u16string User, Password; // for rows without their own
    bool DryRun = false;           // check against the search result only, send nothing
    // How a job sleeps when its camera asks for a wait; empty: the thread sleeps.
    std::function<void(int milliseconds)> Sleep;
};

struct CameraOutcome {
    bool Ok = false;
    std::vector<std::string> Changed; // plan columns whose value the camera took (or, dry, would take)
    std::string Message;              // why it failed
    // What was sent (Pending when the camera took a change, or did not
    // answer it and may have taken it): the confirming search looks for it.
    orv::AppliedChange Applied;
    bool MayHaveTaken = false; // the camera did not answer a settings step
    // After the confirming search: 1 the camera answers as planned, 0 it
    // does not, -1 not looked at (nothing was changed, or --no-confirm).
    int Confirmed = -1;
};

// Runs the row against the camera at `index` of the search's list. Safe to
// call from several threads at once with the same search engine.
CameraOutcome ProvisionCamera(orv::CCamEngine& search, int index, const PlanRow& row, const ProvisionSetup& setup);

} // namespace orvcli
