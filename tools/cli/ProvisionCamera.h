#pragma once
// One planned camera, start to end: the wizard's conversation with it
// through a session of its own. Several run at once, one per job thread, on
// the one search's engine: each session owns its field table, key agreement
// and link, and the engine gives them records, addresses and sequence
// numbers safely from any thread.
#include <cstdint>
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
    // This computer's addresses (AddressRules: a camera may not take one),
    // read once for the whole run rather than by every job.
    std::vector<uint32_t> PcAddresses;
    // How a job sleeps when its camera asks for a wait; empty: the thread sleeps.
    std::function<void(int milliseconds)> Sleep;
};

// One setting of a camera by its plan column ("name", "ip", "channel"), as
// the report prints it: text, or a number when `Number` is set.
struct CameraValue {
    std::string Column;
    std::string Text;
    bool Number = false;
};
using CameraValues = std::vector<CameraValue>;

struct CameraOutcome {
    bool Ok = false;
    std::vector<std::string> Changed; // plan columns whose value the camera took (or, dry, would take)
    std::string Message;              // why it failed
    // The camera's settings before the run and as planned, for a reader who
    // wants the values beside the column names. Never a password or a key.
    // Empty when the camera was not reached; a dry run knows the wireless
    // settings only as planned.
    CameraValues Before, After;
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
