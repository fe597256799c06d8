// The search's pure parts: the request, the reply rules, the address table
// and the worker's end. No datagram leaves the machine here: the adapters
// given to the engine either have no usable first address or none at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/CamEngine.h"
#include "engine/DiscoveryPacket.h"

using namespace orv;

TEST(DiscoveryPacket, RequestLayout)
{
    uint8_t req[kDiscoveryRequestSize];
    BuildDiscoveryRequest(req, 0x1234, 1);
    const uint8_t expected[kDiscoveryRequestSize] = {0xFD, 0xFD, 0x34, 0x12, 0xA1, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0, 0};
    EXPECT_EQ(std::memcmp(req, expected, sizeof req), 0);
}

TEST(DiscoveryPacket, ReplyRules)
{
    uint8_t req[kDiscoveryRequestSize];
    BuildDiscoveryRequest(req, 0x0201, 1);
    CamRecord good{};
    const uint8_t header[] = {0xEE, 0xFE, 0x01, 0x02, 0xA1, 0x00};
    std::memcpy(good.Bytes(), header, sizeof header);
    EXPECT_TRUE(IsAcceptedReply(good, 334, req));
    EXPECT_TRUE(IsAcceptedReply(good, 22, req));

    struct Case {
        const char* What;
        std::size_t Offset;
        uint8_t Value;
        int Length;
    } cases[] = {
        {"magic", 0, 0xFD, 334},
        {"seq low", 2, 0x02, 334},
        {"seq high", 3, 0x01, 334},
        {"opcode", 4, 0xA3, 334},
        {"opcode high", 5, 0x01, 334},
        {"status", 16, 0x03, 334},
        {"status high", 17, 0x01, 334},
        {"shorter than a header", 0, 0xEE, 21},
    };
    for (const Case& c : cases) {
        CamRecord r = good;
        r.Bytes()[c.Offset] = c.Value;
        EXPECT_FALSE(IsAcceptedReply(r, c.Length, req)) << c.What;
    }
}

TEST(DiscoveryPacket, MacKeysAreDistinctPerAddress)
{
    const uint8_t a[6] = {0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    const uint8_t b[6] = {0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0};
    EXPECT_EQ(MacKey(a), 0x001A2B3C4D5EULL);
    EXPECT_NE(MacKey(a), MacKey(b));
}

TEST(AddressTable, GroupsPerAdapterAndStopsAtEightEntries)
{
    CCamEngine e;
    e.SetAdapterSource([] {
        return std::vector<AdapterAddresses>{{"eth0", {"10.0.0.1", "10.0.0.2", "10.0.0.3"}}, {"wlan0", {}},
            {"eth1", {"10.1.0.1", "10.1.0.2", "10.1.0.3", "10.1.0.4"}}, {"eth2", {"10.2.0.1", "10.2.0.2"}}};
    });
    e.RefreshAddresses();
    ASSERT_EQ(e.AddressCount(), kMaxAddresses);
    const int32_t adapters[kMaxAddresses] = {0, 0, 0, 2, 2, 2, 2, 3};
    for (int i = 0; i < kMaxAddresses; ++i)
        EXPECT_EQ(e.AddressAdapter(i), adapters[i]) << i;
    EXPECT_EQ(Utf8(e.AddressText(3)), "10.1.0.1");
    EXPECT_EQ(Utf8(e.AddressText(7)), "10.2.0.1");
    // A conversation sends from the entry its adapter choice names.
    EXPECT_EQ(e.LocalAddress(3), "10.1.0.1");
    EXPECT_EQ(e.LocalAddress(-1), "");
    EXPECT_FALSE(e.LocalAddress(kMaxAddresses));

    // The next refresh starts from an empty table.
    e.SetAdapterSource([] { return std::vector<AdapterAddresses>{{"eth0", {"10.9.9.9"}}}; });
    e.RefreshAddresses();
    EXPECT_EQ(e.AddressCount(), 1);
    EXPECT_EQ(e.AddressText(1), u"");
    EXPECT_EQ(e.LocalAddress(1), "");
}

TEST(Search, WithoutUsableAdapterEndsAtOnce)
{
    CCamEngine e;
    e.SetAdapterSource([] {
        return std::vector<AdapterAddresses>{{"eth0", {"0.0.0.0", "198.18.255.1"}}, {"eth1", {"0.0.0.0"}}};
    });
    const CamRecord old{};
    e.AddRecords({&old, 1});
    const uint16_t seq = e.Sequence();
    EXPECT_EQ(e.StartSearch(), 0);
    while (!e.IsSearchDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    e.WaitForSearch();
    EXPECT_FALSE(e.PollSearching());
    EXPECT_EQ(e.CountRecords(), 0);
    EXPECT_EQ(e.SearchedAdapters(), 0);
    EXPECT_EQ(e.Sequence(), static_cast<uint16_t>(seq + 1));
}

TEST(Search, AnAdapterWhoseSocketCannotOpenIsReportedByName)
{
    // An address this machine does not hold: the socket cannot be tied to
    // it, so nothing is sent and the search says why.
    CCamEngine e;
    EXPECT_EQ(e.Status(), SearchStatus::None);
    e.SetAdapterSource([] { return std::vector<AdapterAddresses>{{"eth9", {"198.18.254.254"}, true}}; });
    ASSERT_EQ(e.StartSearch(), 0);
    e.WaitForSearch();
    EXPECT_TRUE(e.IsSearchDone());
    EXPECT_EQ(e.Status(), SearchStatus::SocketFailed);
    EXPECT_EQ(e.SearchedAdapters(), 0);
    EXPECT_EQ(e.CountRecords(), 0);
}

TEST(Search, EngineDestroyedWhileSearchingCollectsItsWorker)
{
    // Outlives nothing: the destructor must join, not leave the worker
    // writing into freed memory (a sanitizer build would flag it).
    auto e = std::make_unique<CCamEngine>();
    e->SetAdapterSource([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return std::vector<AdapterAddresses>{{"eth0", {"0.0.0.0"}}};
    });
    e->StartSearch();
    e.reset();
    SUCCEED();
}
