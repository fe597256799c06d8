/*
 * Checks a proposed camera address against the engine's listed cameras and the network, and picks
 * a free address to offer instead. CheckAddressConflict scans the listed records first and asks
 * the neighbour probe only when none of them holds the address. ChooseFreeAddress walks the subnet
 * upward from the adapter's own address, skipping any address in a taken list that SubnetOfAdapter
 * and TakenAddresses help build, and probes the remaining candidates in batches. FreeAddressReason
 * does not judge on its own: it reuses the list page's WarnAboutCameras so both pages agree.
 */
#include "wizard/AddressConflicts.h"

#include <algorithm>

#include "engine/CameraWarnings.h"
#include "platform/core/AddressMask.h"
#include "wizard/AddressRules.h"

namespace orv {

namespace {

bool Contains(const std::vector<uint32_t>& list, uint32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

NeighbourProbe SystemNeighbourProbe()
{
    return [](const std::vector<uint32_t>& addresses) { return ProbeNeighbours(addresses); };
}

std::u16string CameraLabel(const FoundCamera& camera)
{
    const std::u16string name = camera.Name();
    const std::u16string mac = FormatMac(camera.Mac(), u':');
    // With no name the label is the MAC alone, without parentheses.
    return name.empty() ? mac : name + u" (" + mac + u")";
}

ConflictVerdict CheckAddressConflict(const CCamEngine& engine, const MacBytes& self, uint32_t current,
                                     uint32_t address, const NeighbourProbe& probe)
{
    ConflictVerdict verdict;
    // A record whose MAC equals `self` is skipped, so the camera's own listing never refuses its
    // address; the first other match returns at once and is the only case that fills Who.
    for (int32_t i = 0; i < engine.CountRecords(); ++i) {
        const std::optional<FoundCamera> camera = engine.Record(i);
        if (camera && camera->Mac() != self && Ipv4Number(camera->Ip()) == address) {
            verdict.Message = kMsgAddressOfOtherCamera;
            verdict.Who = CameraLabel(*camera);
            return verdict;
        }
    }
    // Here the verdict still carries Message 0; the probe answering for the camera's current
    // address would only be the camera itself.
    if (address == current || !probe)
        return verdict;
    // Answers for other addresses are ignored, and an answer carrying the camera's own MAC does
    // not count as a conflict.
    for (const NeighbourAnswer& a : probe({address}))
        if (a.Address == address && a.Mac != self)
            verdict.Message = kMsgAddressAnswered;
    return verdict;
}

std::optional<uint32_t> ChooseFreeAddress(uint32_t adapter, uint32_t mask, const std::vector<uint32_t>& taken,
                                          const NeighbourProbe& probe, int tries)
{
    const uint32_t network = adapter & mask;
    const uint32_t broadcast = adapter | ~mask;
    const uint64_t hosts = static_cast<uint64_t>(broadcast - network) + 1;
    if (hosts < 4)
        return std::nullopt;
    // The first of `group` that nobody answers for.
    const auto firstSilent = [&probe](const std::vector<uint32_t>& group) -> std::optional<uint32_t> {
        // Without a probe nothing is answered, so the first candidate of the group is taken;
        // nullopt only when every candidate answered.
        std::vector<NeighbourAnswer> answered;
        if (probe)
            answered = probe(group);
        for (uint32_t candidate : group) {
            const bool busy = std::any_of(answered.begin(), answered.end(),
                [candidate](const NeighbourAnswer& a) { return a.Address == candidate; });
            if (!busy)
                return candidate;
        }
        return std::nullopt;
    };
    std::vector<uint32_t> group;
    uint32_t next = adapter;
    // At most hosts - 1 steps, so each other address is visited once and the adapter's own never
    // becomes a candidate; from .10 on a /24 the walk goes .11 up to .254, skips .255 and .0, then
    // wraps to .1. `tries` counts candidates, not steps.
    for (uint64_t step = 1; step < hosts && tries > 0; ++step) {
        next = next == broadcast ? network : next + 1;
        if (next == network || next == broadcast || Contains(taken, next))
            continue;
        group.push_back(next);
        --tries;
        // Candidates are probed eight at a time; a group in which every address answered is
        // dropped and the walk goes on.
        if (group.size() < 8)
            continue;
        if (const auto free = firstSilent(group))
            return free;
        group.clear();
    }
    // A partial group is left when tries run out or the walk ends before eight were gathered.
    if (!group.empty())
        return firstSilent(group);
    return std::nullopt;
}

std::optional<AdapterSubnet> SubnetOfAdapter(const CCamEngine& engine, int32_t adapterIndex)
{
    // A mask of 0 is treated as unknown, like an unparsable address.
    if (adapterIndex < 0 || adapterIndex >= engine.AddressCount())
        return std::nullopt;
    const std::string dotted = Utf8(engine.AddressText(adapterIndex));
    const auto address = Ipv4Number(std::string_view(dotted));
    const std::optional<Ipv4Bytes> maskBytes = NetmaskOfAddress(dotted);
    if (!address || !maskBytes || Ipv4Number(*maskBytes) == 0)
        return std::nullopt;
    return AdapterSubnet{*address, Ipv4Number(*maskBytes)};
}

int32_t FreeAddressReason(const CCamEngine& engine, int32_t index, const NetmaskLookup& maskOf)
{
    const std::optional<FoundCamera> camera = engine.Record(index);
    // 0.0.0.0: no address yet (a camera waiting for DHCP), on no subnet.
    if (!camera || Ipv4Number(camera->Ip()) == 0)
        return 0;
    // The list page's warnings judge the same list the same way.
    const std::vector<CameraWarnings> warnings = WarnAboutCameras(engine, maskOf);
    // The warnings are indexed in record order, so the camera's index selects its own entry.
    if (index < 0 || static_cast<std::size_t>(index) >= warnings.size())
        return 0;
    const CameraWarnings& w = warnings[static_cast<std::size_t>(index)];
    if (w.AddressShared())
        return kMsgOfferSharedAddress;
    return w.ForeignSubnet ? kMsgOfferForeignSubnet : 0;
}

std::vector<uint32_t> TakenAddresses(const CCamEngine& engine, const std::vector<uint32_t>& pcAddresses,
                                     uint32_t gateway)
{
    // Duplicates and a 0 from a camera without an address may appear; ChooseFreeAddress only tests
    // membership, so they do no harm there.
    std::vector<uint32_t> taken = pcAddresses;
    for (int32_t i = 0; i < engine.CountRecords(); ++i)
        if (const std::optional<FoundCamera> camera = engine.Record(i))
            taken.push_back(Ipv4Number(camera->Ip()));
    if (gateway != 0)
        taken.push_back(gateway);
    return taken;
}

} // namespace orv
