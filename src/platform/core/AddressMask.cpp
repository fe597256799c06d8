/*
 * Returns the netmask of the first interface entry whose IPv4 address equals the parsed text;
 * unparseable text, a failed getifaddrs or no matching entry with a mask gives nothing.
 */
#include "platform/core/AddressMask.h"

#include <ifaddrs.h>
#include <netinet/in.h>

#include <cstring>

namespace orv {

std::optional<Ipv4Bytes> NetmaskOfAddress(const std::string& dotted)
{
    const std::optional<Ipv4Bytes> parsed = ParseIpv4(dotted);
    if (!parsed)
        return std::nullopt;
    in_addr wanted{};
    // Ipv4Bytes hold the first byte first, which is network order, so a raw copy gives an in_addr
    // comparable with sin_addr directly.
    std::memcpy(&wanted, parsed->data(), parsed->size());
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return std::nullopt;
    std::optional<Ipv4Bytes> mask;
    for (const ifaddrs* a = list; a && !mask; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !a->ifa_netmask)
            continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (in->sin_addr.s_addr != wanted.s_addr)
            continue;
        Ipv4Bytes bytes;
        std::memcpy(bytes.data(), &reinterpret_cast<const sockaddr_in*>(a->ifa_netmask)->sin_addr, 4);
        mask = bytes;
    }
    freeifaddrs(list);
    return mask;
}

} // namespace orv
