// What a search keeps about cameras that clash: a second, different answer
// for a listed MAC is evidence that two cameras share it (the same camera
// heard again or on another adapter is none), cameras reporting one address
// name each other, and a camera outside its adapter's subnet is foreign.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/CamEngine.h"
#include "engine/CameraWarnings.h"

using namespace orv;

namespace {

// Builds one search answer: the MAC is 02:00:00:00:00 followed by macLast, the address goes at
// kIpOffset, and the adapter index is stored low byte first across the four AddrIndex bytes.
// Adapter 1 gives {1,0,0,0}; adapter -1 gives four 0xFF bytes.
CamRecord Answer(uint8_t macLast, Ipv4Bytes ip, const char* name = "Cam", int32_t adapter = 0)
{
    CamRecord r{};
    const uint8_t mac[6] = {0x02, 0, 0, 0, 0, macLast};
    std::memcpy(r.Mac, mac, 6);
    std::memcpy(r.Bytes() + CamRecord::kIpOffset, ip.data(), 4);
    // Copying at most kNameSize - 1 bytes leaves the last name byte at the zero set by r{}, so the
    // name stays terminated even when it is too long.
    std::strncpy(reinterpret_cast<char*>(r.Bytes() + CamRecord::kNameOffset), name, CamRecord::kNameSize - 1);
    for (int b = 0; b < 4; ++b)
        r.AddrIndex[b] = static_cast<uint8_t>(static_cast<uint32_t>(adapter) >> (8 * b));
    return r;
}

// Turns the warning names into strings so the comparisons check their text rather than the
// pointers.
std::vector<std::string> Names(const CameraWarnings& w)
{
    const std::vector<const char*> names = w.Names();
    return {names.begin(), names.end()};
}

} // namespace

TEST(CameraWarnings, SecondDifferentAnswerForOneMacIsEvidence)
{
    const CamRecord first = Answer(1, {198, 18, 1, 50}, "Hall");
    // otherByte flips one bit in the camera's payload, so it is a different answer from the same
    // address and name.
    CamRecord otherByte = first;
    otherByte.Payload[10] ^= 1; // same address and name, another setting
    // otherHeader differs only in the Seq and Address header bytes, which must not count as a
    // different answer.
    CamRecord otherHeader = first;
    otherHeader.Seq[0] ^= 1;
    otherHeader.Address[0] ^= 1;
    struct Case {
        const char* What;
        CamRecord Second;
        bool Shared;
        std::vector<Ipv4Bytes> Evidence;
    } cases[] = {
        {"the same answer again", first, false, {}},
        {"the same camera heard on a second adapter", Answer(1, {198, 18, 1, 50}, "Hall", 1), false, {}},
        {"header bytes only (not the camera's data)", otherHeader, false, {}},
        {"another address", Answer(1, {198, 18, 1, 51}, "Hall"), true, {{198, 18, 1, 51}}},
        {"another name", Answer(1, {198, 18, 1, 50}, "Gate"), true, {{198, 18, 1, 50}}},
        {"another payload byte", otherByte, true, {{198, 18, 1, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CCamEngine e;
        // The MAC-2 answer adds a second record, so the test can check that evidence for MAC 1
        // does not spill onto it.
        const CamRecord answers[] = {first, c.Second, Answer(2, {198, 18, 1, 60})};
        ASSERT_EQ(e.AddRecords(answers), 2); // one record per MAC either way
        const std::optional<FoundCamera> camera = e.Record(0);
        ASSERT_TRUE(camera);
        EXPECT_EQ(Utf8(camera->Name()), "Hall") << "the first answer stays the record";
        EXPECT_EQ(camera->MacShared(), c.Shared);
        EXPECT_EQ(camera->SharedMacWith(), c.Evidence);
        EXPECT_FALSE(e.Record(1)->MacShared());
        // WarnAboutCameras with no mask lookup still carries the record's MacShared flag into its
        // warnings.
        EXPECT_EQ(WarnAboutCameras(e, nullptr)[0].MacShared(), c.Shared);
    }
}

TEST(CameraWarnings, EvidenceIsBoundedAndANewSearchForgetsIt)
{
    CCamEngine e;
    e.SetAdapterSource([] { return std::vector<AdapterAddresses>{}; });
    std::vector<CamRecord> answers{Answer(1, {10, 0, 0, 1})};
    for (uint8_t host = 2; host < 200; ++host)
        answers.push_back(Answer(1, {10, 0, 0, host}));
    answers.push_back(Answer(1, {10, 0, 0, 5})); // heard before: kept once
    ASSERT_EQ(e.AddRecords(answers), 1);
    const std::vector<Ipv4Bytes> evidence = e.Record(0)->SharedMacWith();
    EXPECT_EQ(evidence.size(), 8u);
    EXPECT_EQ(evidence.front(), (Ipv4Bytes{10, 0, 0, 2}));

    // With an empty adapter source the search ends at once. Waiting for it before adding records
    // shows that a new search clears the earlier evidence.
    ASSERT_EQ(e.StartSearch(), 0); // no adapter: ends with an empty list
    e.WaitForSearch();
    const CamRecord one[] = {Answer(1, {10, 0, 0, 1})};
    ASSERT_EQ(e.AddRecords(one), 1);
    EXPECT_FALSE(e.Record(0)->MacShared());
}

TEST(CameraWarnings, SharedAddressesNameEachOtherAndForeignSubnetsAreJudgedByTheAdapter)
{
    CCamEngine e;
    e.SetAdapterSource([] {
        return std::vector<AdapterAddresses>{{"eth0", {"198.18.1.1"}, true}, {"eth1", {"198.18.2.1"}, true}};
    });
    e.RefreshAddresses();
    const CamRecord answers[] = {
        Answer(1, {198, 18, 1, 50}, "A", 0),
        Answer(2, {198, 18, 1, 50}, "B", 0),
        Answer(3, {198, 18, 1, 50}, "C", 1),  // same address, other network: still the same address
        Answer(4, {198, 19, 77, 5}, "Far", 0), // outside 198.18.1.0/24
        Answer(5, {0, 0, 0, 0}, "NoIp1", 0),
        Answer(6, {0, 0, 0, 0}, "NoIp2", 0),   // no address yet: nothing shared, but unreachable
        Answer(7, {198, 18, 2, 255}, "Edge", 1), // inside 198.18.2.0/24
        Answer(8, {198, 18, 3, 9}, "Unheard", -1),
    };
    ASSERT_EQ(e.AddRecords(answers), 8);
    // Only the two adapter addresses have a /24 mask. Any other address gets nullopt and cannot be
    // judged.
    const auto masks = [](const std::string& dotted) -> std::optional<Ipv4Bytes> {
        if (dotted == "198.18.1.1" || dotted == "198.18.2.1")
            return Ipv4Bytes{255, 255, 255, 0};
        return std::nullopt;
    };
    const std::vector<CameraWarnings> w = WarnAboutCameras(e, masks);
    ASSERT_EQ(w.size(), 8u);
    // Each record names the other records on its address in ascending order and never names
    // itself.
    EXPECT_EQ(w[0].SameAddress, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(w[1].SameAddress, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(w[2].SameAddressCount, 2);
    EXPECT_EQ(Names(w[0]), (std::vector<std::string>{"address-shared"}));
    EXPECT_EQ(Names(w[2]), (std::vector<std::string>{"address-shared", "foreign-subnet"}));
    EXPECT_EQ(Names(w[3]), (std::vector<std::string>{"foreign-subnet"}));
    EXPECT_EQ(Utf8(w[3].Adapter), "198.18.1.1");
    EXPECT_EQ(PrefixLength(w[3].AdapterMask), 24);
    EXPECT_EQ(Names(w[4]), (std::vector<std::string>{"foreign-subnet"}));
    EXPECT_FALSE(w[5].AddressShared());
    EXPECT_FALSE(w[6].Any());
    EXPECT_FALSE(w[7].Any()) << "no adapter heard it: nothing to judge it by";

    // Without the adapter's mask nothing is judged foreign.
    EXPECT_FALSE(WarnAboutCameras(e, nullptr)[3].ForeignSubnet);
}

// 100 distinct MACs answer from one address. The last camera counts the other 99 but names only
// kMaxNamedOthers of them.
TEST(CameraWarnings, ManyCamerasOnOneFactoryAddressNameAFewAndCountTheRest)
{
    CCamEngine e;
    std::vector<CamRecord> answers;
    for (int i = 0; i < 100; ++i)
        answers.push_back(Answer(static_cast<uint8_t>(i), {192, 168, 1, 168}));
    ASSERT_EQ(e.AddRecords(answers), 100);
    const std::vector<CameraWarnings> w = WarnAboutCameras(e, nullptr);
    EXPECT_EQ(w[99].SameAddressCount, 99);
    EXPECT_EQ(w[99].SameAddress.size(), kMaxNamedOthers);
}

TEST(CameraWarnings, ARecordWithTheCamerasOwnMacIsThatCameraNotAnother)
{
    // The engine lists each MAC once; a list put together elsewhere may hold
    // one camera twice (heard on two adapters, answers kept as they came).
    const std::vector<HeardCamera> cameras = {
        {FoundCamera(Answer(1, {198, 18, 1, 50}, "Hall")), u"198.18.1.1"},
        {FoundCamera(Answer(1, {198, 18, 1, 50}, "Hall")), u"198.18.2.1"},
        {FoundCamera(Answer(2, {198, 18, 1, 50}, "Gate")), u"198.18.1.1"},
        {FoundCamera(Answer(3, {198, 18, 1, 60}, "Alone")), u"198.18.1.1"},
        {FoundCamera(Answer(3, {198, 18, 1, 60}, "Alone")), u""},
    };
    // JudgeCameras takes each camera with the adapter it was heard on; the empty adapter text is
    // the fifth entry's.
    const std::vector<CameraWarnings> w = JudgeCameras(cameras, nullptr);
    ASSERT_EQ(w.size(), 5u);
    struct Expect {
        std::vector<int32_t> Named;
        int32_t Count;
    };
    // Both Hall entries name only Gate. Gate names only the first Hall entry and counts one other,
    // because a second record with a MAC already counted is the same camera. The two Alone entries
    // share a MAC, so they name nothing.
    const Expect expected[] = {{{2}, 1}, {{2}, 1}, {{0}, 1}, {{}, 0}, {{}, 0}};
    for (std::size_t i = 0; i < w.size(); ++i) {
        EXPECT_EQ(w[i].SameAddress, expected[i].Named) << i;
        EXPECT_EQ(w[i].SameAddressCount, expected[i].Count) << i;
    }
    EXPECT_FALSE(w[3].Any()) << "a camera alone on its address, twice listed, shares nothing";
}

TEST(CameraWarnings, PrefixLengthOfMasks)
{
    const std::pair<Ipv4Bytes, int> cases[] = {{{255, 255, 255, 0}, 24}, {{255, 255, 255, 252}, 30},
        {{255, 255, 255, 255}, 32}, {{0, 0, 0, 0}, 0}, {{255, 0, 255, 0}, -1}, {{255, 255, 254, 0}, 23}};
    for (const auto& [mask, length] : cases)
        EXPECT_EQ(PrefixLength(mask), length) << int(mask[0]) << "." << int(mask[2]) << "." << int(mask[3]);
}
