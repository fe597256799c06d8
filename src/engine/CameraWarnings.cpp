#include "engine/CameraWarnings.h"

#include <algorithm>
#include <unordered_map>

namespace orv {

namespace {

std::optional<Ipv4Bytes> ParseDotted(const std::string& text)
{
    Ipv4Bytes ip{};
    std::size_t part = 0, digits = 0;
    uint32_t value = 0;
    for (char c : text + '.') {
        if (c >= '0' && c <= '9' && digits < 3) {
            value = value * 10 + static_cast<uint32_t>(c - '0');
            ++digits;
        } else if (c == '.' && digits > 0 && value <= 255 && part < 4) {
            ip[part++] = static_cast<uint8_t>(value);
            value = 0;
            digits = 0;
        } else {
            return std::nullopt;
        }
    }
    return part == 4 ? std::optional<Ipv4Bytes>(ip) : std::nullopt;
}

} // namespace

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

std::vector<CameraWarnings> WarnAboutCameras(const CCamEngine& engine, const NetmaskLookup& maskOf)
{
    const int32_t count = engine.CountRecords();
    std::vector<CameraWarnings> out(static_cast<std::size_t>(std::max(count, 0)));
    std::vector<uint32_t> address(out.size(), 0);
    // Record indexes by address, first kMaxNamedOthers + 1 of each, and
    // how many report it: a site of a hundred cameras fresh from the
    // factory on one address costs a hundred entries, not ten thousand.
    std::unordered_map<uint32_t, std::pair<std::vector<int32_t>, int32_t>> byAddress;
    // Masks of the PC's adapters, asked once each.
    std::unordered_map<int32_t, std::optional<Ipv4Bytes>> maskOfAdapter;
    for (int32_t i = 0; i < count; ++i) {
        const std::optional<FoundCamera> camera = engine.Record(i);
        if (!camera)
            continue;
        CameraWarnings& w = out[static_cast<std::size_t>(i)];
        w.SharedMacWith = camera->SharedMacWith();
        address[static_cast<std::size_t>(i)] = Ipv4Number(camera->Ip());
        if (address[static_cast<std::size_t>(i)] != 0) {
            auto& [indexes, total] = byAddress[address[static_cast<std::size_t>(i)]];
            if (indexes.size() <= kMaxNamedOthers)
                indexes.push_back(i);
            ++total;
        }
        const int32_t adapter = camera->AdapterIndex();
        if (adapter < 0 || adapter >= engine.AddressCount())
            continue;
        w.Adapter = engine.AddressText(adapter);
        auto known = maskOfAdapter.find(adapter);
        if (known == maskOfAdapter.end())
            known = maskOfAdapter.emplace(adapter, maskOf ? maskOf(Utf8(w.Adapter)) : std::nullopt).first;
        const std::optional<Ipv4Bytes> adapterIp = ParseDotted(Utf8(w.Adapter));
        if (!known->second || !adapterIp)
            continue;
        w.AdapterMask = *known->second;
        const uint32_t mask = Ipv4Number(w.AdapterMask);
        w.ForeignSubnet = (Ipv4Number(camera->Ip()) & mask) != (Ipv4Number(*adapterIp) & mask);
    }
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t ip = address[static_cast<std::size_t>(i)];
        if (ip == 0)
            continue;
        const auto& [indexes, total] = byAddress[ip];
        CameraWarnings& w = out[static_cast<std::size_t>(i)];
        w.SameAddressCount = total - 1;
        for (int32_t other : indexes)
            if (other != i && w.SameAddress.size() < kMaxNamedOthers)
                w.SameAddress.push_back(other);
    }
    return out;
}

} // namespace orv
