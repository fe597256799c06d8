#pragma once
// Address conflicts a new camera address would create, and a free address
// to offer instead. Another listed camera reporting the address, or another
// device on the network answering for it (the neighbour probe), refuses it;
// the camera being changed never counts against itself.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/CamEngine.h"
#include "engine/CameraWarnings.h"
#include "platform/core/Neighbours.h"

namespace orv {

// Asks the network which of the addresses a device answers for. The
// system's probe by default; tests put their own.
using NeighbourProbe = std::function<std::vector<NeighbourAnswer>(const std::vector<uint32_t>&)>;
NeighbourProbe SystemNeighbourProbe();

// A camera as a message names it: "Hall (02:00:00:00:00:01)".
std::u16string CameraLabel(const FoundCamera& camera);

struct ConflictVerdict {
    int32_t Message = 0; // 0, kMsgAddressOfOtherCamera or kMsgAddressAnswered
    std::u16string Who;  // for kMsgAddressOfOtherCamera: the other camera
};

// Whether `address` can go to the camera `self`, listed at `current`:
// refused when another listed camera reports it, or when a device other
// than the camera answers the probe for it. The camera's own current
// address is not probed (the camera itself answers for it).
ConflictVerdict CheckAddressConflict(const CCamEngine& engine, const MacBytes& self, uint32_t current,
                                     uint32_t address, const NeighbourProbe& probe);

// The first host address of the subnet (`adapter`, `mask`), counting up
// from the adapter's own, that is none of `taken`, neither the subnet's
// network nor broadcast address, and that no device answers the probe
// for; addresses are probed in groups of eight, at most `tries` of them.
std::optional<uint32_t> ChooseFreeAddress(uint32_t adapter, uint32_t mask, const std::vector<uint32_t>& taken,
                                          const NeighbourProbe& probe, int tries = 64);

struct AdapterSubnet {
    uint32_t Address = 0;
    uint32_t Mask = 0;
};
// The subnet of the adapter address a camera was heard on (an index into
// the engine's address table); nothing when it is unknown.
std::optional<AdapterSubnet> SubnetOfAdapter(const CCamEngine& engine, int32_t adapterIndex);

// Why the network page should offer a free address for listed camera
// `index`: kMsgOfferSharedAddress (another listed camera reports its
// address), kMsgOfferForeignSubnet (its address is off the subnet of the
// adapter that heard it), or 0 (also for a camera reporting 0.0.0.0, which
// has no address yet). The judgement is the list page's warnings'.
int32_t FreeAddressReason(const CCamEngine& engine, int32_t index, const NetmaskLookup& maskOf = NetmaskOfAddress);

// Every address a new one must not take on that network: the PC's own
// (`pcAddresses`), every listed camera's, the gateway (0 for none).
std::vector<uint32_t> TakenAddresses(const CCamEngine& engine, const std::vector<uint32_t>& pcAddresses,
                                     uint32_t gateway);

} // namespace orv
