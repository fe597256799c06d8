#pragma once
// The whole check of a network choice, as the network page, the summary
// pages and the command line make it: the page's field checks (54-58), the
// address rules (70-79), then conflicts with other listed cameras and other
// devices on the network (80, 81).
#include <cstdint>
#include <string>
#include <vector>

#include "wizard/AddressConflicts.h"
#include "wizard/AddressRules.h"

namespace orv {

struct NetworkVerdict {
    int32_t Message = 0; // 0 when accepted
    std::u16string Who;  // the other camera, for kMsgAddressOfOtherCamera
};

// The PC's addresses as the engine's adapter source lists them (the
// system's adapters unless a test or --interface put another source).
std::vector<uint32_t> PcAddressesOf(const CCamEngine& engine);

// What to check beyond the rules. `Engine` null: no conflict checks.
struct ConflictChecks {
    const CCamEngine* Engine = nullptr;
    NeighbourProbe Probe;         // empty: other devices are not asked
    bool ProbeSameAddress = true; // false: an address equal to the one in
                                  // the settings before is not probed again
};

// Applies the choice to `settings` as ApplyNetworkEntries does and checks
// it. The camera is the one the settings hold (Mac, ListedIP).
NetworkVerdict CheckNetworkChoice(bool dhcpOn, const NetworkEntries& typed, WizardSettings& settings,
                                  const std::vector<uint32_t>& pcAddresses, const ConflictChecks& conflicts);

// The message text of a verdict, from a skin's text for its number.
std::u16string VerdictText(const NetworkVerdict& verdict, std::u16string skinText);

} // namespace orv
