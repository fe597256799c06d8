#pragma once
// IPv4 addresses the system writes as text (adapter addresses, the kernel's
// neighbour table): read strictly, the way the socket calls read them, so a
// text the sockets would refuse is never judged as an address here.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/NetAddress.h"

namespace orv {

// Four decimal numbers of 0-255 separated by dots, nothing else: no empty
// part, no sign, no space, no leading zero ("010" is octal to some readers).
std::optional<Ipv4Bytes> ParseIpv4(std::string_view dotted);

// The address (or mask) as one number, first byte most significant, for
// subnet arithmetic.
constexpr uint32_t Ipv4Number(const Ipv4Bytes& ip)
{
    return (uint32_t{ip[0]} << 24) | (uint32_t{ip[1]} << 16) | (uint32_t{ip[2]} << 8) | ip[3];
}

} // namespace orv
