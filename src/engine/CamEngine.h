#pragma once
// The found-camera list and the background search that fills it, the PC's
// address table, and how this PC reaches its cameras. Camera conversations
// (session/) read records, addresses and transport options from here and
// take their sequence numbers from here, so every request of the program
// counts on from the search's.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/CamRecord.h"
#include "engine/FoundCamera.h"
#include "engine/SearchStatus.h"
#include "engine/Transport.h"
#include "platform/core/Adapters.h"
#include "platform/core/NetAddress.h"
#include "platform/core/WideText.h"

namespace orv {

constexpr int kMaxAddresses = 8;

// Where the search learns the PC's adapters.
using AdapterSource = std::function<std::vector<AdapterAddresses>()>;

class CCamEngine {
public:
    CCamEngine();
    ~CCamEngine();
    CCamEngine(const CCamEngine&) = delete;
    CCamEngine& operator=(const CCamEngine&) = delete;

    // ---- found cameras (engine/CamEngine.cpp) ----
    int32_t CountRecords() const;
    // A copy of record `index`; nothing when the index is outside the list
    // (a new search may have emptied it meanwhile).
    std::optional<FoundCamera> Record(int32_t index) const;
    // Index of the record of the camera with this MAC address; -1 when none.
    int32_t FindRecord(const MacBytes& mac) const;
    // Adds records heard outside the search (a discovery towards one
    // address, a camera list made up by a test or a screenshot tool); a
    // camera already listed is skipped. Returns how many were added.
    int32_t AddRecords(std::span<const CamRecord> records);

    // ---- search (engine/Search.cpp) ----
    // Empties the list and starts the worker; returns 0.
    int StartSearch();
    // True once the search started last has ended (false before the first).
    bool IsSearchDone() const;
    // The list page's poll: once the worker has ended the search counts as
    // ended. True while it still runs.
    bool PollSearching();
    // Waits for the search worker to end (the destructor does the same).
    void WaitForSearch();
    // Ends a running search within a tenth of a second and collects its
    // worker; what it found stays listed. A confirmation that still waits for
    // a restarting camera starts the next search sooner than silence would.
    void StopSearch();
    // Rebuilds the address table from the adapter source.
    void RefreshAddresses();
    // The worker's body: every adapter asked at once, replies become records.
    // StartSearch runs it on the worker; a benchmark may run it on its own
    // thread to measure it alone.
    void Discover();
    // The system's list unless a test or the command line's --interface puts
    // its own here. Set it only while no search runs.
    void SetAdapterSource(AdapterSource source) { m_AdapterSource = std::move(source); }
    const AdapterSource& GetAdapterSource() const { return m_AdapterSource; }
    // What the last search did: adapters it sent its request from, replies
    // it took as new cameras, and how its socket and receive steps went.
    int32_t SearchedAdapters() const { return m_nSearchedAdapters; }
    int32_t FoundCount() const { return m_nFound; }
    SearchStatus Status() const { return m_status; }

    // ---- addresses (engine/CamEngine.cpp) ----
    int32_t AddressCount() const;
    std::u16string AddressText(int32_t index) const;
    // The ordinal of the adapter entry `index` belongs to.
    int32_t AddressAdapter(int32_t index) const;
    // The PC address a conversation sends from for an adapter choice (an
    // index into the address table): "" for a negative choice (the system
    // chooses), nothing for a choice past the table's 8 entries.
    std::optional<std::string> LocalAddress(int32_t adapterChoice) const;

    // ---- requests ----
    // The sequence number of the next request (counts on from the last one,
    // wrapping at 16 bits); safe from any thread.
    uint16_t NextSequence() { return static_cast<uint16_t>(++m_nSeq); }
    uint16_t Sequence() const { return m_nSeq; }
    void SetSequence(uint16_t seq) { m_nSeq = seq; }
    uint16_t ProtocolVersion() const { return m_wProtoVersion; }
    TransportOptions& Transport() { return m_Transport; }
    const TransportOptions& Transport() const { return m_Transport; }

private:
    // Appends one record under m_csDone; false when heard before or full.
    // An answer for a MAC already listed that differs from the listed one
    // (another address, name or payload) is kept as evidence that two
    // cameras share the MAC; the same camera heard again, or heard on a
    // second adapter, answers with the same payload and leaves no trace.
    bool AppendRecord(const CamRecord& record);
    void KeepSharedMacEvidence(std::size_t index, const CamRecord& other);

    AdapterSource m_AdapterSource = ListAdapters;
    std::atomic<uint16_t> m_nSeq{0};
    std::atomic<SearchStatus> m_status{SearchStatus::None};
    std::vector<CamRecord> m_Found;
    // Identities (MAC addresses) of m_Found and their index there, so a
    // repeated reply costs one lookup however many cameras answered.
    std::unordered_map<uint64_t, std::size_t> m_FoundMacs;
    // Record index -> the addresses of the other answers heard for its MAC
    // (at most kMaxSharedEvidence each): two or more cameras answer with it.
    std::unordered_map<std::size_t, std::vector<Ipv4Bytes>> m_SharedMac;
    std::atomic<bool> m_searching{false};
    std::atomic<int32_t> m_nFound{0};
    std::atomic<int32_t> m_nSearchedAdapters{0};
    // Set by the destructor so a running worker stops after its current wait.
    std::atomic<bool> m_bStopSearch{false};
    bool m_searchDone = false;
    // Guards m_searchDone, m_Found and the address table: the search worker
    // writes them while the list page and the conversations read them.
    mutable std::mutex m_csDone;
    std::thread m_searchWorker;
    wchar m_AddrText[kMaxAddresses][16] = {};
    int32_t m_nAddrCount = 0;
    int32_t m_AddrAdapter[kMaxAddresses] = {};
    uint16_t m_wProtoVersion = 1;
    TransportOptions m_Transport;
};

} // namespace orv
