#include "engine/CamEngine.h"

#include <algorithm>
#include <cstring>

#include "engine/DiscoveryPacket.h"

namespace orv {

namespace {

// A search keeps at most this many cameras, whatever a hostile network sends.
constexpr std::size_t kMaxRecords = 65536;
// Other answers kept per shared MAC: enough to name them, bounded whatever
// a hostile network sends.
constexpr std::size_t kMaxSharedEvidence = 8;

} // namespace

CCamEngine::CCamEngine() = default;

CCamEngine::~CCamEngine()
{
    // A search still running would write into a dead engine: stop it after
    // its current wait and collect it.
    m_bStopSearch = true;
    WaitForSearch();
}

int32_t CCamEngine::CountRecords() const
{
    std::lock_guard lock(m_csDone);
    return static_cast<int32_t>(m_Found.size());
}

std::optional<FoundCamera> CCamEngine::Record(int32_t index) const
{
    std::lock_guard lock(m_csDone);
    if (index < 0 || static_cast<std::size_t>(index) >= m_Found.size())
        return std::nullopt;
    const auto shared = m_SharedMac.find(static_cast<std::size_t>(index));
    if (shared == m_SharedMac.end())
        return FoundCamera(m_Found[static_cast<std::size_t>(index)]);
    return FoundCamera(m_Found[static_cast<std::size_t>(index)], shared->second);
}

int32_t CCamEngine::FindRecord(const MacBytes& mac) const
{
    std::lock_guard lock(m_csDone);
    for (std::size_t i = 0; i < m_Found.size(); ++i)
        if (std::memcmp(m_Found[i].Mac, mac.data(), mac.size()) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

bool CCamEngine::AppendRecord(const CamRecord& record)
{
    const uint64_t key = MacKey(record.Mac);
    if (const auto known = m_FoundMacs.find(key); known != m_FoundMacs.end()) {
        KeepSharedMacEvidence(known->second, record);
        return false;
    }
    if (m_Found.size() >= kMaxRecords)
        return false;
    m_FoundMacs.emplace(key, m_Found.size());
    m_Found.push_back(record);
    ++m_nFound;
    return true;
}

void CCamEngine::KeepSharedMacEvidence(std::size_t index, const CamRecord& other)
{
    const CamRecord& listed = m_Found[index];
    // The payload holds the address and the name; the adapter index and the
    // header are left out, so one camera heard on two adapters is one camera.
    if (std::memcmp(listed.Payload, other.Payload, sizeof listed.Payload) == 0)
        return;
    std::vector<Ipv4Bytes>& evidence = m_SharedMac[index];
    const Ipv4Bytes ip = FoundCamera(other).Ip();
    if (evidence.size() < kMaxSharedEvidence && std::find(evidence.begin(), evidence.end(), ip) == evidence.end())
        evidence.push_back(ip);
}

int32_t CCamEngine::AddRecords(std::span<const CamRecord> records)
{
    std::lock_guard lock(m_csDone);
    // Room for the whole batch at once (still growing geometrically): a
    // list of thousands then costs one allocation, not a dozen.
    const std::size_t needed = std::min(m_Found.size() + records.size(), kMaxRecords);
    if (needed > m_Found.capacity())
        m_Found.reserve(std::max(needed, 2 * m_Found.capacity()));
    int32_t added = 0;
    for (const CamRecord& r : records)
        added += AppendRecord(r) ? 1 : 0;
    return added;
}

int32_t CCamEngine::AddressCount() const
{
    std::lock_guard lock(m_csDone);
    return m_nAddrCount;
}

std::u16string CCamEngine::AddressText(int32_t index) const
{
    std::lock_guard lock(m_csDone);
    if (index < 0 || index >= kMaxAddresses)
        return {};
    return {m_AddrText[index], WLen(m_AddrText[index], 16)};
}

int32_t CCamEngine::AddressAdapter(int32_t index) const
{
    std::lock_guard lock(m_csDone);
    return index < 0 || index >= kMaxAddresses ? 0 : m_AddrAdapter[index];
}

std::optional<std::string> CCamEngine::LocalAddress(int32_t adapterChoice) const
{
    if (adapterChoice >= kMaxAddresses)
        return std::nullopt;
    if (adapterChoice < 0)
        return std::string();
    return Utf8(AddressText(adapterChoice));
}

} // namespace orv
