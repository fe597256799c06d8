/*
 * Converts dotted IPv4 text to 32-bit numbers and back, and applies the address rules to network
 * entries. CheckAddressRules runs its checks in a fixed order and returns the first refusal:
 * parsing, unusable blocks, network and broadcast address, the PC's own address, gateway equal to
 * the camera, then each DNS server. ApplyNetworkChoice runs the field checks through
 * ApplyNetworkEntries first and applies these rules only to what that stored. NetworkFieldOf maps
 * any of these messages to the field the page should focus.
 */
#include "wizard/AddressRules.h"

#include <algorithm>

namespace orv {

namespace {

// An address lies in a block when its bits under Mask equal Base.
struct Block {
    uint32_t Base;
    uint32_t Mask;
};

constexpr Block kThisNetwork{0x00000000u, 0xFF000000u}; // 0.0.0.0/8
constexpr Block kLoopback{0x7F000000u, 0xFF000000u};    // 127.0.0.0/8
constexpr Block kMulticast{0xE0000000u, 0xF0000000u};   // 224.0.0.0/4
constexpr Block kReserved{0xF0000000u, 0xF0000000u};    // 240.0.0.0/4

bool In(uint32_t address, Block b)
{
    return (address & b.Mask) == b.Base;
}

// Addresses no host can hold: the camera's address and a DNS server share
// these.
int32_t UnusableBlock(uint32_t address)
{
    if (In(address, kThisNetwork))
        return kMsgAddressThisNetwork;
    if (In(address, kLoopback))
        return kMsgAddressLoopback;
    if (In(address, kMulticast))
        return kMsgAddressMulticast;
    if (In(address, kReserved))
        return kMsgAddressReserved;
    return 0;
}

int32_t CheckDns(const std::u16string& dns, int32_t message)
{
    // Text that does not parse also passes here.
    const auto n = Ipv4Number(dns);
    // Empty and 0.0.0.0 both mean "no server": cameras without one report
    // 0.0.0.0, and the page shows what the camera reported.
    if (!n || *n == 0)
        return 0;
    // The caller passes the message so the primary and secondary server each get their own.
    return UnusableBlock(*n) ? message : 0;
}

} // namespace

std::optional<uint32_t> Ipv4Number(std::u16string_view dotted)
{
    std::u16string text(dotted);
    if (text.empty() || text.size() > 64 || !ValidateIPv4(text, false))
        return std::nullopt;
    uint32_t n = 0;
    uint32_t piece = 0;
    for (char16_t c : text) {
        if (c == u'.') {
            n = (n << 8) | piece;
            piece = 0;
        } else {
            piece = piece * 10 + static_cast<uint32_t>(c - u'0');
        }
    }
    return (n << 8) | piece;
}

std::optional<uint32_t> Ipv4Number(std::string_view dotted)
{
    if (dotted.size() > 64)
        return std::nullopt;
    // Each byte is widened to one UTF-16 unit; the length is checked before that copy.
    return Ipv4Number(std::u16string(dotted.begin(), dotted.end()));
}

std::u16string Ipv4Text(uint32_t address)
{
    std::u16string out;
    for (int shift = 24; shift >= 0; shift -= 8) {
        if (shift != 24)
            out += u'.';
        out += WFromInt((address >> shift) & 0xFF);
    }
    return out;
}

std::vector<uint32_t> PcAddressesOf(const std::vector<AdapterAddresses>& adapters)
{
    std::vector<uint32_t> out;
    // Address text that does not parse is skipped rather than failing the list.
    for (const AdapterAddresses& a : adapters)
        for (const std::string& text : a.Addresses)
            if (const auto n = Ipv4Number(std::string_view(text)))
                out.push_back(*n);
    return out;
}

int32_t CheckAddressRules(const NetworkEntries& accepted, const std::vector<uint32_t>& pcAddresses)
{
    const auto ip = Ipv4Number(accepted.Address);
    const auto mask = Ipv4Number(accepted.Mask);
    if (!ip || !mask)
        return kMsgBadAddress;
    if (const int32_t block = UnusableBlock(*ip))
        return block;
    // The field checks allow masks up to /30, so a subnet always has both a
    // network and a broadcast address apart from its hosts.
    if (*mask != 0) {
        if ((*ip & ~*mask) == 0)
            return kMsgAddressIsNetwork;
        if ((*ip | *mask) == 0xFFFFFFFFu)
            return kMsgAddressIsBroadcast;
    }
    if (std::find(pcAddresses.begin(), pcAddresses.end(), *ip) != pcAddresses.end())
        return kMsgAddressOfThisPc;
    if (const auto gw = Ipv4Number(accepted.Gateway); gw && *gw != 0 && *gw == *ip)
        return kMsgGatewayIsCamera;
    if (const int32_t m = CheckDns(accepted.PrimaryDns, kMsgPrimaryDnsUnusable))
        return m;
    // The secondary server is checked only once the primary has passed.
    return CheckDns(accepted.SecondaryDns, kMsgSecondaryDnsUnusable);
}

int32_t ApplyNetworkChoice(bool dhcpOn, const NetworkEntries& typed, WizardSettings& s,
                           const std::vector<uint32_t>& pcAddresses)
{
    // A field check's refusal is returned unchanged, and DHCP skips the address rules.
    if (const int32_t refused = ApplyNetworkEntries(dhcpOn, typed, s))
        return refused;
    if (dhcpOn)
        return 0;
    // The rules judge the normalised values ApplyNetworkEntries stored, each read up to 64 units,
    // not the typed text.
    const NetworkEntries stored{std::u16string(s.CameraIP, WLen(s.CameraIP, 64)),
        std::u16string(s.SubnetMask, WLen(s.SubnetMask, 64)), std::u16string(s.Gateway, WLen(s.Gateway, 64)),
        std::u16string(s.PrimaryDNS, WLen(s.PrimaryDNS, 64)), std::u16string(s.SecondaryDNS, WLen(s.SecondaryDNS, 64))};
    return CheckAddressRules(stored, pcAddresses);
}

int NetworkFieldOf(int32_t message)
{
    // The field-check messages map by offset in field order: kMsgBadAddress gives 0 and
    // kMsgBadSecondaryDns gives 4.
    if (message >= kMsgBadAddress && message <= kMsgBadSecondaryDns)
        return message - kMsgBadAddress;
    switch (message) {
    case kMsgAddressThisNetwork:
    case kMsgAddressLoopback:
    case kMsgAddressMulticast:
    case kMsgAddressReserved:
    case kMsgAddressIsNetwork:
    case kMsgAddressIsBroadcast:
    case kMsgAddressOfThisPc:
    case kMsgAddressOfOtherCamera:
    // Conflicts found by the conflict checks also put the focus on the address field.
    case kMsgAddressAnswered: return 0;
    case kMsgGatewayIsCamera: return 2;
    case kMsgPrimaryDnsUnusable: return 3;
    case kMsgSecondaryDnsUnusable: return 4;
    default: return -1;
    }
}

std::u16string FillMessage(std::u16string text, std::u16string_view value)
{
    // Only the first "%1" is replaced.
    const std::size_t at = text.find(u"%1");
    if (at != std::u16string::npos)
        text.replace(at, 2, value);
    return text;
}

} // namespace orv
