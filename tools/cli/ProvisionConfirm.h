#pragma once
// provision's last step: one confirming search, repeated until every camera
// the run changed answered again or the wait passed, checks that each
// answers with its planned name and address. A row whose camera does not is
// a failed row, however well its steps went.
#include <chrono>
#include <vector>

#include "CameraArgs.h"
#include "ProvisionReport.h"
#include "engine/CamEngine.h"

namespace orvcli {

void ConfirmProvisioned(orv::CCamEngine& search, const CameraArgs& args, std::vector<RowResult>& results,
    std::chrono::milliseconds limit);

} // namespace orvcli
