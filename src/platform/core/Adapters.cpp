/*
 * Reads the system's interface list with getifaddrs and folds its entries, one per address, into
 * per-interface records. ListInterfaces keeps every non-loopback interface with its flags and IPv4
 * subnets, ListAdapters keeps up, non-loopback interfaces that have IPv4 addresses, and
 * FindInterfaceOfAddress maps one address back to an interface name and index. A failing
 * getifaddrs gives an empty result or false, and each walk frees the list before returning.
 */
#include "platform/core/Adapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>

namespace orv {

namespace {

// "eth0:1" -> "eth0": a label names an address, not an interface.
std::string InterfaceName(const char* ifaName)
{
    // A null name becomes empty; only the part before the first colon is kept, so "eth0:1" and
    // "eth0" fold into one record.
    std::string name = ifaName ? ifaName : "";
    const std::size_t colon = name.find(':');
    if (colon != std::string::npos)
        name.resize(colon);
    return name;
}

std::string Dotted(const sockaddr* sa)
{
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(sa);
    inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    return text;
}

int PrefixOf(const sockaddr* mask)
{
    if (!mask)
        return 32;
    uint32_t m = ntohl(reinterpret_cast<const sockaddr_in*>(mask)->sin_addr.s_addr);
    int bits = 0;
    for (; m & 0x80000000u; m <<= 1)
        ++bits;
    return bits;
}

std::string SubnetBroadcast(const sockaddr* address, int prefix)
{
    sockaddr_in in = *reinterpret_cast<const sockaddr_in*>(address);
    const uint32_t hostBits = prefix >= 32 ? 0u : 0xFFFFFFFFu >> prefix;
    in.sin_addr.s_addr = htonl(ntohl(in.sin_addr.s_addr) | hostBits);
    return Dotted(reinterpret_cast<const sockaddr*>(&in));
}

} // namespace

std::vector<InterfaceState> ListInterfaces()
{
    std::vector<InterfaceState> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return out;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK))
            continue;
        const std::string name = InterfaceName(a->ifa_name);
        InterfaceState* state = nullptr;
        for (InterfaceState& s : out)
            if (s.Name == name)
                state = &s;
        if (!state) {
            out.push_back({});
            state = &out.back();
            state->Name = name;
        }
        // Flags are OR-ed over all entries of the interface, so one entry with a flag set marks
        // the whole interface.
        state->Up = state->Up || (a->ifa_flags & IFF_UP);
        state->Running = state->Running || (a->ifa_flags & IFF_RUNNING);
        state->CanBroadcast = state->CanBroadcast || (a->ifa_flags & IFF_BROADCAST);
        // Entries without an IPv4 address have already created the record above, which is how
        // interfaces without IPv4 stay listed.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        const int prefix = PrefixOf(a->ifa_netmask);
        state->Ipv4.push_back({Dotted(a->ifa_addr), prefix,
            (a->ifa_flags & IFF_BROADCAST) ? SubnetBroadcast(a->ifa_addr, prefix) : std::string()});
    }
    freeifaddrs(list);
    return out;
}

std::vector<AdapterAddresses> ListAdapters()
{
    std::vector<AdapterAddresses> adapters;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return adapters;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        if (!(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK))
            continue;
        const std::string name = InterfaceName(a->ifa_name);
        AdapterAddresses* group = nullptr;
        for (auto& g : adapters) {
            if (g.Name == name)
                group = &g;
        }
        if (!group) {
            adapters.push_back({name, {}});
            group = &adapters.back();
        }
        group->Running = (a->ifa_flags & IFF_RUNNING) != 0;
        group->Addresses.push_back(Dotted(a->ifa_addr));
    }
    freeifaddrs(list);
    return adapters;
}

bool FindInterfaceOfAddress(const char* dotted, std::string& name, unsigned& index)
{
    in_addr wanted{};
    if (!dotted || inet_pton(AF_INET, dotted, &wanted) != 1)
        return false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool found = false;
    // The walk stops at the first entry holding the address whose name maps to a nonzero index;
    // loopback entries are not skipped.
    for (const ifaddrs* a = list; a && !found; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (in->sin_addr.s_addr != wanted.s_addr)
            continue;
        name = InterfaceName(a->ifa_name);
        index = if_nametoindex(name.c_str());
        found = index != 0;
    }
    freeifaddrs(list);
    return found;
}

} // namespace orv
