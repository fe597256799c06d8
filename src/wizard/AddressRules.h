#pragma once
// Addresses that can never work for a camera, on top of the network page's
// own field checks (NetworkChecks): the page, the summary pages, the
// command line's set-network and provision all ask these same rules, so a
// camera is never sent an address that would leave it unreachable.
//
// The rules see only what they are given: the PC's own addresses come from
// the caller (ListAdapters on a real PC, a list in a test).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Adapters.h"
#include "platform/core/AddressMask.h"
#include "platform/core/NetAddress.h"
#include "wizard/Messages.h"
#include "wizard/NetworkChecks.h"
#include "wizard/WizardSettings.h"

namespace orv {

// One message per refusal (wizard/Messages.def, 70 to 83); the page puts the
// focus on the field the message belongs to (NetworkFieldOf).

// Dotted text as a 32-bit number (first byte most significant); the
// four-byte form is in platform/core/AddressMask.h.
std::optional<uint32_t> Ipv4Number(std::u16string_view dotted);
std::optional<uint32_t> Ipv4Number(std::string_view dotted);
std::u16string Ipv4Text(uint32_t address);

// Every IPv4 address of the PC's adapters, as numbers.
std::vector<uint32_t> PcAddressesOf(const std::vector<AdapterAddresses>& adapters);

// The rules on entries the field checks accepted (normalised as
// ApplyNetworkEntries stores them), in field order: the address, then the
// gateway, then the two DNS servers. 0 when all is well, else the message.
int32_t CheckAddressRules(const NetworkEntries& accepted, const std::vector<uint32_t>& pcAddresses);

// The message of the first refused field, whether by the field checks (54
// to 58) or by these rules; DHCP passes as before. The settings hold what
// ApplyNetworkEntries stored.
int32_t ApplyNetworkChoice(bool dhcpOn, const NetworkEntries& typed, WizardSettings& settings,
                           const std::vector<uint32_t>& pcAddresses);

// The field (0 address, 1 mask, 2 gateway, 3 primary DNS, 4 secondary
// DNS) a refusal belongs to; -1 for another message.
int NetworkFieldOf(int32_t message);

// A message text with its "%1" replaced by `value` (the text as it is when
// it has none).
std::u16string FillMessage(std::u16string text, std::u16string_view value);

} // namespace orv
