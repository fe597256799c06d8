#include "engine/CameraWarnings.h"

#include <algorithm>
#include <unordered_map>

#include "engine/DiscoveryPacket.h"
#include "platform/core/Ipv4Text.h"

namespace orv {

std::vector<const char*> CameraWarnings::Names() const
{
    std::vector<const char*> names;
    if (AddressShared())
        names.push_back("address-shared");
    if (MacShared())
        names.push_back("mac-shared");
    if (ForeignSubnet)
        names.push_back("foreign-subnet");
    return names;
}

int PrefixLength(const Ipv4Bytes& mask)
{
    const uint32_t m = Ipv4Number(mask);
    int length = 0;
    while (length < 32 && (m & (0x80000000u >> length)))
        ++length;
    return length == 32 || (m << length) == 0 ? length : -1;
}

std::vector<CameraWarnings> JudgeCameras(const std::vector<HeardCamera>& cameras, const NetmaskLookup& maskOf)
{
    std::vector<CameraWarnings> out(cameras.size());
    std::vector<uint32_t> address(cameras.size(), 0);
    std::vector<uint64_t> identity(cameras.size(), 0);
    // Per address: the MACs reporting it and the first record of each (at
    // most kMaxNamedOthers + 1 named). A site of a hundred cameras fresh
    // from the factory on one address costs a hundred entries, not ten
    // thousand.
    struct Reporters {
        std::vector<std::size_t> Named;
        std::unordered_map<uint64_t, std::size_t> Macs;
    };
    std::unordered_map<uint32_t, Reporters> byAddress;
    // Masks of the PC's adapters, asked once each.
    std::unordered_map<std::u16string, std::optional<Ipv4Bytes>> maskOfAdapter;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const FoundCamera& camera = cameras[i].Camera;
        CameraWarnings& w = out[i];
        w.SharedMacWith = camera.SharedMacWith();
        address[i] = Ipv4Number(camera.Ip());
        identity[i] = MacKey(camera.Record().Mac);
        if (address[i] != 0) {
            Reporters& r = byAddress[address[i]];
            if (r.Macs.emplace(identity[i], i).second && r.Named.size() <= kMaxNamedOthers)
                r.Named.push_back(i);
        }
        if (cameras[i].Adapter.empty())
            continue;
        w.Adapter = cameras[i].Adapter;
        auto known = maskOfAdapter.find(w.Adapter);
        if (known == maskOfAdapter.end())
            known = maskOfAdapter.emplace(w.Adapter, maskOf ? maskOf(Utf8(w.Adapter)) : std::nullopt).first;
        const std::optional<Ipv4Bytes> adapterIp = ParseIpv4(Utf8(w.Adapter));
        if (!known->second || !adapterIp)
            continue;
        w.AdapterMask = *known->second;
        const uint32_t mask = Ipv4Number(w.AdapterMask);
        w.ForeignSubnet = (address[i] & mask) != (Ipv4Number(*adapterIp) & mask);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (address[i] == 0)
            continue;
        const Reporters& r = byAddress[address[i]];
        CameraWarnings& w = out[i];
        // Records with this camera's own MAC are this camera, heard again:
        // only cameras with other MACs share its address.
        w.SameAddressCount = static_cast<int32_t>(r.Macs.size()) - 1;
        for (std::size_t other : r.Named)
            if (identity[other] != identity[i] && w.SameAddress.size() < kMaxNamedOthers)
                w.SameAddress.push_back(static_cast<int32_t>(other));
    }
    return out;
}

std::vector<CameraWarnings> WarnAboutCameras(const CCamEngine& engine, const NetmaskLookup& maskOf)
{
    const int32_t count = engine.CountRecords();
    const int32_t adapters = engine.AddressCount();
    std::vector<HeardCamera> cameras;
    cameras.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i) {
        std::optional<FoundCamera> camera = engine.Record(i);
        // A new search emptied the list meanwhile: the rest are judged as
        // cameras without an address or an adapter, which warns of nothing.
        if (!camera) {
            cameras.push_back(HeardCamera{FoundCamera(CamRecord{}), u""});
            continue;
        }
        const int32_t adapter = camera->AdapterIndex();
        std::u16string heardOn = adapter >= 0 && adapter < adapters ? engine.AddressText(adapter) : u"";
        cameras.push_back(HeardCamera{std::move(*camera), std::move(heardOn)});
    }
    return JudgeCameras(cameras, maskOf);
}

} // namespace orv
