// Conflicts a new address would create, the free address offered instead,
// and the plan's final addresses checked as a whole, against listed cameras
// and a stand-in for the neighbour probe.
#include <gtest/gtest.h>

#include <set>

#include "cli/ProvisionAddresses.h"
#include "support/WizardCameras.h"
#include "wizard/AddressConflicts.h"
#include "wizard/AddressRules.h"

using namespace orv;

namespace {

// Packs four octets into one number, first octet highest: Ip(198, 18, 1, 50) is 0xC6120132.
constexpr uint32_t Ip(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return (a << 24) | (b << 16) | (c << 8) | d;
}

// Answers for every address in `busy`, with a hardware address of its own.
NeighbourProbe Answering(std::set<uint32_t> busy, std::vector<std::vector<uint32_t>>* asked = nullptr)
{
    // The set is copied into the probe and the log is kept as a pointer; each call records the
    // batch it was asked before answering.
    return [busy, asked](const std::vector<uint32_t>& addresses) {
        if (asked)
            asked->push_back(addresses);
        std::vector<NeighbourAnswer> out;
        for (uint32_t a : addresses)
            if (busy.count(a))
                out.push_back({a, {0x0a, 0, 0, 0, 0, static_cast<uint8_t>(a)}});
        return out;
    };
}

void List(CCamEngine& engine, uint32_t n, const std::string& name, uint32_t ip)
{
    // Octets most significant first, in the order the dotted address is written.
    const uint8_t bytes[4] = {static_cast<uint8_t>(ip >> 24), static_cast<uint8_t>(ip >> 16),
                              static_cast<uint8_t>(ip >> 8), static_cast<uint8_t>(ip)};
    const CamRecord r = orvtest::MakeCameraRecord(n, "IPC", name, bytes);
    // Passes the one record as a pointer and a count of one.
    engine.AddRecords({&r, 1});
}

MacBytes MacOf(uint32_t n)
{
    // Prefix 02:00 then n in big-endian, so MacOf(2) prints as 02:00:00:00:00:02, the form the
    // expected Who texts carry.
    return {0x02, 0x00, static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
            static_cast<uint8_t>(n)};
}

TEST(AddressConflicts, OtherCamerasAndAnsweringDevices)
{
    CCamEngine engine;
    List(engine, 1, "Porch", Ip(198, 18, 1, 50));
    List(engine, 2, "Gate", Ip(198, 18, 1, 51));
    // Every batch the probe is asked about, cleared per case to tell whether a check reached the
    // probe at all.
    std::vector<std::vector<uint32_t>> asked;
    // .60 answers as another device; .61 answers with the camera's own
    // hardware address (the camera itself).
    NeighbourProbe probe = [&](const std::vector<uint32_t>& addresses) {
        asked.push_back(addresses);
        std::vector<NeighbourAnswer> out;
        for (uint32_t a : addresses) {
            if (a == Ip(198, 18, 1, 60))
                out.push_back({a, {0x0a, 0, 0, 0, 0, 0x3c}});
            // MacOf(1) is the hardware address of the camera being checked, so this answer is the
            // camera itself.
            if (a == Ip(198, 18, 1, 61))
                out.push_back({a, MacOf(1)});
        }
        return out;
    };
    struct Case {
        uint32_t Address;
        int32_t Message;
        const char16_t* Who;
        bool Probed;
    };
    // .51 belongs to Gate, so the list alone refuses it and the probe is never asked; .60, .61 and
    // .62 are in no record and go to the probe.
    const Case cases[] = {
        {Ip(198, 18, 1, 51), kMsgAddressOfOtherCamera, u"Gate (02:00:00:00:00:02)", false},
        {Ip(198, 18, 1, 50), 0, u"", false}, // its own current address: not asked
        {Ip(198, 18, 1, 60), kMsgAddressAnswered, u"", true},
        {Ip(198, 18, 1, 61), 0, u"", true},
        {Ip(198, 18, 1, 62), 0, u"", true},
    };
    for (const Case& c : cases) {
        asked.clear();
        // Each case checks camera 1, listed at .50, moving to c.Address.
        const ConflictVerdict v = CheckAddressConflict(engine, MacOf(1), Ip(198, 18, 1, 50), c.Address, probe);
        EXPECT_EQ(v.Message, c.Message) << Utf8(Ipv4Text(c.Address));
        // Who names the other camera with its hardware address only for the listed-camera
        // conflict; the other cases expect it empty.
        EXPECT_EQ(Utf8(v.Who), Utf8(c.Who));
        EXPECT_EQ(!asked.empty(), c.Probed) << Utf8(Ipv4Text(c.Address));
    }
}

TEST(AddressConflicts, FreeAddressSkipsEverythingTaken)
{
    const uint32_t pc = Ip(198, 18, 1, 1);
    struct Case {
        uint32_t Mask;
        std::vector<uint32_t> Taken;
        std::set<uint32_t> Answering;
        std::optional<uint32_t> Expected;
    };
    // With .2 and .3 taken and .4 answering, the first free host above the PC is .5.
    const Case cases[] = {
        {Ip(255, 255, 255, 0), {pc}, {}, Ip(198, 18, 1, 2)},
        {Ip(255, 255, 255, 0), {pc, Ip(198, 18, 1, 2), Ip(198, 18, 1, 3)}, {Ip(198, 18, 1, 4)}, Ip(198, 18, 1, 5)},
        // A whole group of eight answering: the next group is asked.
        {Ip(255, 255, 255, 0), {pc}, {Ip(198, 18, 1, 2), Ip(198, 18, 1, 3), Ip(198, 18, 1, 4), Ip(198, 18, 1, 5),
                                      Ip(198, 18, 1, 6), Ip(198, 18, 1, 7), Ip(198, 18, 1, 8), Ip(198, 18, 1, 9)},
         Ip(198, 18, 1, 10)},
        // A /30 around the PC: .1 is the PC, .2 a camera, .0 and .3 the edges.
        {Ip(255, 255, 255, 252), {pc, Ip(198, 18, 1, 2)}, {}, std::nullopt},
        {Ip(255, 255, 255, 252), {pc}, {Ip(198, 18, 1, 2)}, std::nullopt},
        {Ip(255, 255, 255, 252), {pc}, {}, Ip(198, 18, 1, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseFreeAddress(pc, c.Mask, c.Taken, Answering(c.Answering)), c.Expected)
            << Utf8(Ipv4Text(c.Expected.value_or(0)));
    }
    // The PC at the top of its subnet: counting wraps past the broadcast
    // and network addresses.
    EXPECT_EQ(ChooseFreeAddress(Ip(198, 18, 1, 254), Ip(255, 255, 255, 0), {Ip(198, 18, 1, 254)}, Answering({})),
              Ip(198, 18, 1, 1));
    // At most `tries` addresses are asked about.
    std::vector<std::vector<uint32_t>> asked;
    // Every host from .2 to .254 answers, so no address is free and only the limit of 20 ends the
    // search.
    std::set<uint32_t> all;
    for (uint32_t h = 2; h < 255; ++h)
        all.insert(Ip(198, 18, 1, h));
    EXPECT_EQ(ChooseFreeAddress(pc, Ip(255, 255, 255, 0), {pc}, Answering(all, &asked), 20), std::nullopt);
    std::size_t total = 0;
    // Batches of at most eight whose sizes add up to exactly twenty: the limit is reached, not
    // overshot by a full batch.
    for (const auto& group : asked) {
        EXPECT_LE(group.size(), 8u);
        total += group.size();
    }
    EXPECT_EQ(total, 20u);
}

TEST(AddressConflicts, FreeAddressReasonIsTheListWarningsJudgement)
{
    CCamEngine engine;
    engine.SetAdapterSource([] { return std::vector<AdapterAddresses>{{"eth0", {"198.18.1.1"}, true}}; });
    engine.RefreshAddresses();
    List(engine, 1, "Porch", Ip(198, 18, 1, 50));
    // Porch and Gate report the same address, so each is offered a free one for sharing it.
    List(engine, 2, "Gate", Ip(198, 18, 1, 50));
    List(engine, 3, "Far", Ip(198, 19, 7, 5));
    List(engine, 4, "Home", Ip(198, 18, 1, 70));
    // A camera that reports 0.0.0.0.
    List(engine, 5, "Waiting", Ip(0, 0, 0, 0));
    // Only the adapter's own dotted address has a mask; any other lookup returns none.
    const NetmaskLookup masks = [](const std::string& dotted) -> std::optional<Ipv4Bytes> {
        if (dotted == "198.18.1.1")
            return Ipv4Bytes{255, 255, 255, 0};
        return std::nullopt;
    };
    const std::vector<CameraWarnings> warnings = WarnAboutCameras(engine, masks);
    ASSERT_EQ(warnings.size(), 5u);
    // Pairs of record index and expected reason; 5 and -1 fall outside the five records and give 0
    // instead of failing.
    const std::pair<int32_t, int32_t> cases[] = {{0, kMsgOfferSharedAddress}, {1, kMsgOfferSharedAddress},
        {2, kMsgOfferForeignSubnet}, {3, 0}, {4, 0}, {5, 0}, {-1, 0}};
    for (const auto& [index, reason] : cases)
        EXPECT_EQ(FreeAddressReason(engine, index, masks), reason) << index;
    // The list marks the camera without an address; the page offers nothing
    // until it has one.
    EXPECT_TRUE(warnings[4].ForeignSubnet);
    // Without the adapter's mask nothing is judged foreign, on either side.
    EXPECT_FALSE(WarnAboutCameras(engine, nullptr)[2].ForeignSubnet);
    EXPECT_EQ(FreeAddressReason(engine, 2, nullptr), 0);
}

TEST(AddressConflicts, ParsesOnlyCompleteNeighbourEntries)
{
    // Kept: .50 and the flags 0x6 entry at .52. Dropped: the header, the 0x0 entry with a zero
    // hardware address, the line of words, the 999 octet and the five-byte hardware address.
    const std::string table =
        "IP address       HW type     Flags       HW address            Mask     Device\n"
        "198.18.1.50      0x1         0x2         aa:bb:cc:dd:ee:0f     *        eth0\n"
        "198.18.1.51      0x1         0x0         00:00:00:00:00:00     *        eth0\n"
        "198.18.1.52      0x1         0x6         02:00:00:00:00:34     *        eth0\n"
        "not an entry\n"
        "198.18.1.999     0x1         0x2         aa:bb:cc:dd:ee:ff     *        eth0\n"
        "198.18.1.53      0x1         0x2         aa:bb:cc:dd:ee        *        eth0\n";
    const std::vector<NeighbourAnswer> got = ParseNeighbourTable(table);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Address, Ip(198, 18, 1, 50));
    EXPECT_EQ(got[0].Mac, (MacBytes{0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0x0f}));
    EXPECT_EQ(got[1].Address, Ip(198, 18, 1, 52));
    // Empty text gives an empty list.
    EXPECT_TRUE(ParseNeighbourTable("").empty());
}

// One plan row for camera `n` planning `ip` ("" keeps the address).
orvcli::PlanRow Row(int line, uint32_t n, const char16_t* ip)
{
    orvcli::PlanRow row;
    row.Line = line;
    // Builds twelve lowercase hex digits with no separators: camera 1 gives "020000000001".
    static constexpr char kHex[] = "0123456789abcdef";
    for (uint8_t b : MacOf(n)) {
        row.MacKey += kHex[b >> 4];
        row.MacKey += kHex[b & 15];
    }
    // Mac gets the same text as MacKey.
    row.Mac = row.MacKey;
    // An empty ip leaves row.Ip untouched rather than setting it to an empty value.
    if (*ip)
        row.Ip = ip;
    return row;
}

TEST(AddressConflicts, PlanFinalState)
{
    CCamEngine engine;
    // Cameras 1 to 3 are planned below; camera 9 at .90 is listed but appears in no row.
    List(engine, 1, "A", Ip(198, 18, 1, 50));
    List(engine, 2, "B", Ip(198, 18, 1, 51));
    List(engine, 3, "C", Ip(198, 18, 1, 52));
    List(engine, 9, "Outside", Ip(198, 18, 1, 90));
    struct Case {
        const char* What;
        std::vector<orvcli::PlanRow> Rows;
        std::vector<std::string> Refusals;
    };
    // Addresses are judged by the state after the whole plan: a swap and a move into an address
    // its camera leaves are accepted, while a doubled address, a camera that keeps its address and
    // an unplanned camera's address are refused.
    const Case cases[] = {
        {"swap", {Row(2, 1, u"198.18.1.51"), Row(3, 2, u"198.18.1.50")}, {"", ""}},
        {"two rows, one address",
         {Row(2, 1, u"198.18.1.70"), Row(3, 2, u"198.18.1.70")},
         {"ip 198.18.1.70: also planned on line 3", "ip 198.18.1.70: also planned on line 2"}},
        {"taking a staying camera's address",
         {Row(2, 1, u"198.18.1.52"), Row(3, 3, u"")},
         {"ip 198.18.1.52: the camera of line 3 keeps this address", ""}},
        {"taking the address of a camera outside the plan",
         {Row(2, 1, u"198.18.1.90")},
         {"ip 198.18.1.90: the camera Outside (02:00:00:00:00:09), which is not in the plan, reports this address"}},
        {"a camera moving away frees its address", {Row(2, 1, u"198.18.1.52"), Row(3, 3, u"198.18.1.53")}, {"", ""}},
        {"keeping its own address", {Row(2, 1, u"198.18.1.50")}, {""}},
    };
    for (const Case& c : cases) {
        std::vector<orvcli::PlanRow> rows = c.Rows;
        std::vector<int> recordOf;
        for (const orvcli::PlanRow& r : rows)
            recordOf.push_back(engine.FindRecord(MacOf(static_cast<uint32_t>(std::stoul(r.MacKey.substr(4), nullptr, 16)))));
        // The probe answers nothing, so every refusal comes from the plan and the listed cameras;
        // Refusals holds one text per row, "" for an accepted row.
        const orvcli::PlanAddressCheck check = orvcli::CheckPlanAddresses(rows, recordOf, engine, Answering({}));
        EXPECT_EQ(check.Refusals, c.Refusals) << c.What;
    }
}

} // namespace

namespace {

// A plan row's own cells are held to the address rules before the search.
TEST(AddressConflicts, PlanRowsKeepTheAddressRules)
{
    struct Case {
        const char* Cells; // ip,mask,gateway,dhcp
        const char* Error; // "" accepted
    };
    // "free" in either case asks for a free address, but not together with dhcp 1; rule messages
    // start with the field name, then the rule's text.
    const Case cases[] = {
        {"198.18.1.60,255.255.255.0,198.18.1.1,", ""},
        {"169.254.3.4,255.255.0.0,,", ""},
        {"free,,,", ""},
        {"FREE,255.255.255.0,198.18.1.1,", ""},
        {"free,,,1", "ip free: planned together with dhcp 1"},
        {"127.0.0.1,,,", "ip: An address starting with 127"},
        {"224.0.0.5,255.255.255.0,,", "ip: Addresses from 224 to 239"},
        {"198.18.1.0,255.255.255.0,,", "ip: This is the network address"},
        {"198.18.1.255,255.255.255.0,,", "ip: This is the broadcast address"},
        {"198.18.1.60,255.255.255.0,198.18.1.60,", "gateway: The gateway cannot be the camera's own address."},
    };
    for (const Case& c : cases) {
        // One header line and one data row for camera 02:00:00:00:00:01, with the case's cells
        // after the mac.
        const orvcli::Plan plan = orvcli::ReadPlan(std::string("mac,ip,mask,gateway,dhcp\n02:00:00:00:00:01,") +
                                                   c.Cells + "\n");
        ASSERT_EQ(plan.Rows.size(), 1u) << plan.Error;
        // rfind(c.Error, 0) == 0 holds when the error starts with the expected text, so only the
        // start of each message is compared.
        EXPECT_EQ(plan.Rows[0].Error.rfind(c.Error, 0), 0u) << c.Cells << ": " << plan.Rows[0].Error;
        // An empty expectation is a prefix of any error, so accepted rows also need an exactly
        // empty error.
        if (!*c.Error) {
            EXPECT_EQ(plan.Rows[0].Error, "") << c.Cells;
        }
    }
}

} // namespace
