#pragma once
// What a finished search shows about each camera beyond its own answer:
// cameras that report the same address (only one of them can be reached
// at it), a MAC address that more than one camera answers with (settings
// sent to it reach all of them), and a camera outside the subnet of the PC
// adapter that heard it (its web page cannot load from this PC). The list
// page and `orvanta-cli search` show the same judgement.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/CamEngine.h"
#include "platform/core/AddressMask.h"

namespace orv {

struct CameraWarnings {
    // Other cameras (other MACs) reporting this camera's address, one record
    // each and at most kMaxNamedOthers named, and how many there are in all.
    std::vector<int32_t> SameAddress;
    int32_t SameAddressCount = 0;
    // Addresses of the other answers for this camera's MAC.
    std::vector<Ipv4Bytes> SharedMacWith;
    // Outside the subnet of the adapter that heard it: that adapter's
    // address and mask.
    bool ForeignSubnet = false;
    std::u16string Adapter;
    Ipv4Bytes AdapterMask{};

    bool AddressShared() const { return SameAddressCount > 0; }
    bool MacShared() const { return !SharedMacWith.empty(); }
    bool Any() const { return AddressShared() || MacShared() || ForeignSubnet; }
    // "address-shared", "mac-shared", "foreign-subnet", in that order.
    std::vector<const char*> Names() const;
};

constexpr std::size_t kMaxNamedOthers = 8;

// The mask of one of this PC's addresses (dotted); the system's by default.
using NetmaskLookup = std::function<std::optional<Ipv4Bytes>(const std::string& dotted)>;

// A listed camera and the address of the PC adapter that heard it ("" when
// that is unknown).
struct HeardCamera {
    FoundCamera Camera;
    std::u16string Adapter;
};

// One entry per camera, in list order. Cameras reporting 0.0.0.0 (no
// address yet) share nothing; a camera whose adapter is unknown or whose
// adapter's mask cannot be learnt is not judged foreign. A record with the
// camera's own MAC is the camera itself heard again, never another camera
// on its address (the engine lists each MAC once; a list put together
// elsewhere may not).
std::vector<CameraWarnings> JudgeCameras(const std::vector<HeardCamera>& cameras, const NetmaskLookup& maskOf);

// The judgement over the engine's list, in record order: what the list page,
// the network page's offer of a free address and `orvanta-cli search` show.
std::vector<CameraWarnings> WarnAboutCameras(const CCamEngine& engine, const NetmaskLookup& maskOf = NetmaskOfAddress);

// The prefix length of a contiguous mask ("/24"), -1 for another mask.
int PrefixLength(const Ipv4Bytes& mask);

} // namespace orv
