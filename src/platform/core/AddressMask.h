#pragma once
// The subnet mask the system gives one of this PC's IPv4 addresses, so a
// camera can be judged on or off the network of the adapter that heard it.
#include <optional>
#include <string>

#include "platform/core/Ipv4Text.h"
#include "platform/core/NetAddress.h"

namespace orv {

// The mask of the interface address `dotted`; nothing when no interface
// holds that address.
std::optional<Ipv4Bytes> NetmaskOfAddress(const std::string& dotted);

} // namespace orv
