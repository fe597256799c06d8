#pragma once
// What this PC can learn about its local networks without any privilege:
// the subnet mask of one of its own addresses, and which devices answer for
// given IPv4 addresses on a directly attached network. A datagram towards an
// address makes the kernel ask for it on the wire (ARP); the kernel's
// neighbour table (/proc/net/arp) then tells whether a device answered and
// with which hardware address. Nothing of the camera protocol is involved.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/NetAddress.h"

namespace orv {

// Addresses are 32-bit numbers, first byte most significant.
struct NeighbourAnswer {
    uint32_t Address = 0;
    MacBytes Mac{};
};

// How long a probe waits for answers by default: a device on the same
// segment answers within milliseconds; the kernel's first request goes out
// at once.
constexpr int kNeighbourWaitMs = 400;

// Sends one small UDP datagram (discard port 9) to each address, at most
// kMaxNeighbourProbes of them, then watches the neighbour table for up to
// `waitMs` until every address resolved. Returns the addresses that
// resolved, with the hardware address that answered for each. An address
// off every attached network resolves nothing (its datagram goes to a
// router), so it never counts as answered.
constexpr std::size_t kMaxNeighbourProbes = 64;
std::vector<NeighbourAnswer> ProbeNeighbours(const std::vector<uint32_t>& addresses, int waitMs = kNeighbourWaitMs);

// Complete entries of the neighbour table text (the /proc/net/arp format),
// at most 4096 of them: a device that answered, with its hardware address.
std::vector<NeighbourAnswer> ParseNeighbourTable(const std::string& text);

} // namespace orv
