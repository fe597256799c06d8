#pragma once
// The plan's addresses as a whole, checked after the search and before any
// camera is asked anything: `free` cells get a free address on the subnet
// of the adapter that heard their camera, and a row is refused when its
// camera would end up on an address another camera ends up on (two rows
// planning one address, or a camera outside the plan, or one inside it
// that keeps its address). Swaps within the plan are fine: cameras are
// addressed by MAC, so a clash during the run does no harm.
#include <string>
#include <vector>

#include "ProvisionPlan.h"
#include "engine/CamEngine.h"
#include "wizard/AddressConflicts.h"

namespace orvcli {

struct PlanAddressCheck {
    std::vector<std::string> Refusals; // per row: why it is refused, "" for none
    std::vector<std::string> Chosen;   // per row: the address a `free` cell got, "" for none
};

// `recordOf[i]`: the engine record of row i's camera, -1 when it was not
// found or the row is refused already. Fills the `free` rows' Ip (and Mask
// when the row has none).
PlanAddressCheck CheckPlanAddresses(std::vector<PlanRow>& rows, const std::vector<int>& recordOf,
                                    const orv::CCamEngine& engine, const orv::NeighbourProbe& probe);

} // namespace orvcli
