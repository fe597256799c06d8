// The background camera search: the discovery request from the first address
// of every adapter, all adapters at once, every accepted reply one record,
// each camera listed once.
#include <chrono>
#include <cstring>
#include <system_error>

#include "engine/CamEngine.h"
#include "engine/DiscoveryPacket.h"
#include "engine/SearchSockets.h"
#include "platform/core/AnsiText.h"
#include "platform/core/LittleEndian.h"

namespace orv {

namespace {

// The search ends after this long without an answer on any adapter.
constexpr auto kSilence = std::chrono::seconds(3);
// A search aimed at one address (a test camera on loopback) hears its
// camera at once or not at all.
constexpr auto kAimedSilence = std::chrono::seconds(1);
// The address-table index of a camera heard through an aimed transport.
constexpr int32_t kNoAdapter = -1;
// When the request goes out, counted from the first: on a network that loses
// datagrams one lost request or reply must not make a camera invisible, so
// every camera is asked several times (same sequence number; its answers
// are one record). The last request leaves within the first second.
constexpr std::chrono::milliseconds kRequestTimes[] = {std::chrono::milliseconds(0),
    std::chrono::milliseconds(150), std::chrono::milliseconds(300), std::chrono::milliseconds(450),
    std::chrono::milliseconds(600), std::chrono::milliseconds(750), std::chrono::milliseconds(900)};
constexpr int kRequestCount = static_cast<int>(std::size(kRequestTimes));
// Against a hostile network: how long a stream of answers can keep one
// search going (the list itself is bounded where records are appended).
constexpr auto kLongestSearch = std::chrono::seconds(30);

} // namespace

int CCamEngine::StartSearch()
{
    // The previous worker has ended or is told to end by now; collect its
    // thread before a new one takes its place.
    WaitForSearch();
    {
        std::lock_guard lock(m_csDone);
        m_Found.clear();
        m_FoundMacs.clear();
        m_SharedMac.clear();
        m_nFound = 0;
        m_searchDone = false;
        m_searching = true;
    }
    m_bStopSearch = false;
    try {
        m_searchWorker = std::thread([this] {
            Discover();
            std::lock_guard lock(m_csDone);
            m_searchDone = true;
        });
    } catch (const std::system_error&) {
        // No worker: the search ends at once with an empty list so the list
        // page, which waits for the end, finishes normally.
        std::lock_guard lock(m_csDone);
        m_searchDone = true;
    }
    return 0;
}

bool CCamEngine::IsSearchDone() const
{
    std::lock_guard lock(m_csDone);
    return m_searchDone;
}

bool CCamEngine::PollSearching()
{
    std::lock_guard lock(m_csDone);
    if (m_searchDone)
        m_searching = false;
    return m_searching;
}

void CCamEngine::WaitForSearch()
{
    if (m_searchWorker.joinable())
        m_searchWorker.join();
}

void CCamEngine::StopSearch()
{
    m_bStopSearch = true;
    WaitForSearch();
}

void CCamEngine::RefreshAddresses()
{
    wchar text[kMaxAddresses][16] = {};
    int32_t adapterOf[kMaxAddresses] = {};
    int32_t count = 0;
    const std::vector<AdapterAddresses> adapters = m_AdapterSource ? m_AdapterSource() : std::vector<AdapterAddresses>{};
    int32_t ordinal = 0;
    for (const auto& adapter : adapters) {
        // Up without a carrier: no camera can ever answer there.
        if (!adapter.Running)
            continue;
        for (const auto& address : adapter.Addresses) {
            if (count >= kMaxAddresses)
                break;
            WCopy(text[count], AnsiToWide(address.substr(0, 15)));
            adapterOf[count] = ordinal;
            ++count;
        }
        ++ordinal;
    }
    std::lock_guard lock(m_csDone);
    std::memcpy(m_AddrText, text, sizeof m_AddrText);
    std::memcpy(m_AddrAdapter, adapterOf, sizeof m_AddrAdapter);
    m_nAddrCount = count;
}

void CCamEngine::Discover()
{
    uint8_t request[kDiscoveryRequestSize];
    BuildDiscoveryRequest(request, NextSequence(), m_wProtoVersion);
    m_searching = true;
    m_nSearchedAdapters = 0;
    RefreshAddresses();

    // One socket per adapter, from its first address. A socket, broadcast or
    // send failure stops adding adapters; those already asked are searched.
    // A transport aimed at one address (not the broadcast) asks just that
    // address, from whatever address the system picks, and its cameras
    // belong to no adapter.
    SearchSockets sockets;
    SearchStatus failure = SearchStatus::None;
    const bool aimed = m_Transport.RequestHost != kBroadcastHost;
    if (aimed) {
        failure = sockets.Open({}, kNoAdapter, m_Transport.RequestHost, m_Transport.RequestPort);
        if (failure == SearchStatus::None)
            failure = sockets.SendFromLast(request, kDiscoveryRequestSize);
    }
    int32_t lastAdapter = -1;
    const int32_t addresses = aimed ? 0 : AddressCount();
    for (int32_t i = 0; i < addresses && failure == SearchStatus::None; ++i) {
        if (AddressAdapter(i) <= lastAdapter)
            continue;
        lastAdapter = AddressAdapter(i);
        const std::u16string address = AddressText(i);
        if (address == u"0.0.0.0")
            continue;
        failure = sockets.Open(WideToAnsi(address), i, kBroadcastHost, kCameraPort);
        if (failure == SearchStatus::None)
            failure = sockets.SendFromLast(request, kDiscoveryRequestSize);
        if (failure == SearchStatus::None)
            ++m_nSearchedAdapters;
    }
    if (sockets.Count() == 0) {
        if (failure != SearchStatus::None)
            m_status = failure;
        return;
    }

    const WaitClock::time_point start = WaitClock::now();
    WaitClock::time_point lastHeard = start;
    int requests = 1;
    while (!m_bStopSearch && sockets.Count() > 0) {
        const WaitClock::time_point now = WaitClock::now();
        if (requests < kRequestCount && now >= start + kRequestTimes[requests]) {
            sockets.SendFromAll(request, kDiscoveryRequestSize);
            ++requests;
            lastHeard = std::max(lastHeard, now);
            continue;
        }
        const WaitClock::time_point end = std::min(lastHeard + (aimed ? kAimedSilence : kSilence), start + kLongestSearch);
        if (now >= end)
            break;
        const WaitClock::time_point wake = requests < kRequestCount ? std::min(end, start + kRequestTimes[requests]) : end;
        const WaitResult wait = sockets.Wait(wake, &m_bStopSearch);
        if (wait == WaitResult::TimedOut)
            continue;
        if (wait != WaitResult::Ready)
            break;
        // Every accepted reply is an answer, new or heard before; only new
        // cameras become records.
        bool heard = false;
        const auto takeReplies = [&](const SearchSockets::Batch& batch) {
            std::lock_guard lock(m_csDone);
            for (int k = 0; k < batch.Count; ++k) {
                CamRecord& record = batch.Records[k];
                if (!IsAcceptedReply(record, batch.Lengths[k], request))
                    continue;
                heard = true;
                (void)WriteLe32(record.AddrIndex, 0, static_cast<uint32_t>(batch.AddrIndex)); // 4 bytes always fit
                AppendRecord(record);
            }
        };
        if (!sockets.ReadReady(takeReplies))
            m_status = SearchStatus::Ended; // that adapter's pass ends; the others go on
        // Only answers keep the search going: foreign datagrams cannot.
        if (heard)
            lastHeard = WaitClock::now();
    }
    // Every adapter's pass ends with its wait running out; a failure that
    // stopped adding adapters came after the passes before it.
    m_status = failure != SearchStatus::None ? failure : SearchStatus::Ended;
}

} // namespace orv
