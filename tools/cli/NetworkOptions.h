#pragma once
// set-network's options, checked by the network page's own rules
// (wizard/NetworkChecks) and refused with the page's own messages (54..58)
// before anything is sent to the camera.
#include <cstdint>
#include <string>

#include "CameraArgs.h"
#include "engine/CamEngine.h"
#include "wizard/AddressConflicts.h"
#include "wizard/WizardSettings.h"

namespace orvcli {

// What went wrong with set-network's options: `message` is the network
// page's message number (0 for a usage error), `text` says it in words.
struct NetworkRefusal {
    int32_t Message = 0;
    std::string Text;
};

// Before the search: the combination of options, then each address option
// on its own, the gateway against --ip and --mask when all three are given,
// and the address rules (wizard/AddressRules) as far as the options given
// allow, with this PC's adapters. True when nothing is refused.
bool PrecheckNetworkOptions(const CameraArgs& args, NetworkRefusal& why);

// After the search, the camera's current settings in `s`: makes the choice
// the network page's Next makes, with the options typed and the camera's
// current values where an option is missing; accepted values are stored
// normalised. True when nothing is refused.
// With an engine, the address is also refused when another listed camera
// reports it or another device answers `probe` for it.
bool ChooseNetwork(const CameraArgs& args, orv::WizardSettings& s, NetworkRefusal& why,
                   const orv::CCamEngine* engine = nullptr, const orv::NeighbourProbe& probe = {});

// "--ip free": replaces it in `args` by a free address on the subnet of the
// adapter that heard the camera (`s` holds the selected camera), with that
// subnet's mask unless --mask is given and, unless --gw is given, the
// camera's gateway when it is on that subnet (none otherwise). `chosen`
// gets the address. True when there is nothing to choose or one was found.
bool ResolveFreeAddress(CameraArgs& args, const orv::CCamEngine& engine, const orv::WizardSettings& s,
                        const orv::NeighbourProbe& probe, std::string& chosen, NetworkRefusal& why);

// The value that asks for a free address.
inline constexpr const char* kFreeAddress = "free";

} // namespace orvcli
