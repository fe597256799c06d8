/*
 * Tests the engine's list of found cameras and the defaults of a fresh engine and link. Records
 * are built byte by byte, laid out as a camera's reply lays them out. They are then read back
 * through the formatted view that Record returns. The tests check that a repeated MAC keeps only
 * its first record, that fixed-width texts end at their field width, and that indexes outside the
 * list give no record. They also check that the link cuts a long camera address to its buffer and
 * that the capability check looks at all 64 slots.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/CamEngine.h"
#include "session/CameraLink.h"
#include "wizard/WizardSettings.h"

using namespace orv;

TEST(EngineRecords, FreshEngineAndLinkDefaults)
{
    CCamEngine e;
    EXPECT_EQ(e.CountRecords(), 0);
    EXPECT_EQ(e.ProtocolVersion(), 1);
    EXPECT_EQ(e.Transport().RequestHost, "255.255.255.255");
    EXPECT_EQ(e.Transport().RequestPort, kCameraPort);
    EXPECT_EQ(e.Transport().ReplyWaitSeconds, 10);
    CameraLink link(e);
    EXPECT_EQ(Utf8(link.CameraAddress()), "192.168.0.20");
    EXPECT_EQ(link.AdapterChoice(), -1);
}

namespace {

// A record as a camera's reply makes it.
CamRecord MakeRecord(const uint8_t (&mac)[6], const uint8_t (&ip)[4], uint16_t webPort, int32_t addrIndex)
{
    // Zero-initialised so that the text fields left unset read as empty.
    CamRecord r{};
    std::memcpy(r.Mac, mac, 6);
    std::memcpy(r.Bytes() + CamRecord::kIpOffset, ip, 4);
    // The web port is stored low byte first: 8080 is 0x1F90, so 0x90 goes at kWebPortOffset and
    // 0x1F at the next byte.
    r.Bytes()[CamRecord::kWebPortOffset] = static_cast<uint8_t>(webPort);
    r.Bytes()[CamRecord::kWebPortOffset + 1] = static_cast<uint8_t>(webPort >> 8);
    // The adapter index also goes in low byte first across four bytes, so 5 becomes 05 00 00 00
    // and AdapterIndex reads back 5.
    for (int b = 0; b < 4; ++b)
        r.AddrIndex[b] = static_cast<uint8_t>(static_cast<uint32_t>(addrIndex) >> (8 * b));
    return r;
}

} // namespace

TEST(EngineRecords, RecordViewFormatsItsFields)
{
    CCamEngine e;
    CamRecord porch = MakeRecord({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, {0xC0, 0xA8, 0x01, 0x14}, 8080, 5);
    std::strcpy(reinterpret_cast<char*>(porch.Bytes() + CamRecord::kModelOffset), "SIM-9");
    std::strcpy(reinterpret_cast<char*>(porch.Bytes() + CamRecord::kNameOffset), "Porch");
    const CamRecord both[] = {MakeRecord({0, 0, 0, 0, 0, 1}, {10, 0, 0, 1}, 80, 0), porch};
    ASSERT_EQ(e.AddRecords(both), 2);
    ASSERT_EQ(e.CountRecords(), 2);
    // Index 1 is the porch record because AddRecords keeps the order it was given, as FindRecord
    // confirms below.
    const std::optional<FoundCamera> c = e.Record(1);
    ASSERT_TRUE(c);
    EXPECT_EQ(Utf8(c->MacText()), "00.1a.2b.3c.4d.5e");
    EXPECT_EQ(c->Mac(), (MacBytes{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));
    EXPECT_EQ(Utf8(c->IpText()), "192.168.1.20");
    EXPECT_EQ(c->Ip(), (Ipv4Bytes{192, 168, 1, 20}));
    EXPECT_EQ(Utf8(c->Model()), "SIM-9");
    EXPECT_EQ(Utf8(c->Name()), "Porch");
    EXPECT_EQ(c->WebPort(), 8080);
    EXPECT_EQ(c->AdapterIndex(), 5);
    EXPECT_EQ(e.FindRecord({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}), 1);
    EXPECT_EQ(e.FindRecord({0, 0, 0, 0, 0, 1}), 0);
    EXPECT_EQ(e.FindRecord({0, 0, 0, 0, 0, 2}), -1);
}

TEST(EngineRecords, ACameraIsListedOnce)
{
    CCamEngine e;
    const CamRecord first = MakeRecord({2, 0, 0, 0, 0, 7}, {10, 0, 0, 7}, 80, 0);
    // This record has the same MAC as the first but a different address, port and adapter, so
    // AddRecords counts nothing new and the list keeps port 80 from the first.
    const CamRecord again = MakeRecord({2, 0, 0, 0, 0, 7}, {10, 0, 0, 8}, 81, 1);
    EXPECT_EQ(e.AddRecords({&first, 1}), 1);
    EXPECT_EQ(e.AddRecords({&again, 1}), 0);
    ASSERT_EQ(e.CountRecords(), 1);
    EXPECT_EQ(e.Record(0)->WebPort(), 80);
    EXPECT_EQ(e.FoundCount(), 1);
}

TEST(EngineRecords, FullWidthTextsStopAtTheirFieldEnd)
{
    CCamEngine e;
    CamRecord r = MakeRecord({2, 0, 0, 0, 0, 2}, {1, 2, 3, 4}, 1, 0);
    // Model runs straight into Name, Name into the address bytes.
    std::memset(r.Bytes() + CamRecord::kModelOffset, 'M', CamRecord::kModelSize);
    std::memset(r.Bytes() + CamRecord::kNameOffset, 'N', CamRecord::kNameSize);
    e.AddRecords({&r, 1});
    EXPECT_EQ(Utf8(e.Record(0)->Model()), std::string(CamRecord::kModelSize, 'M'));
    EXPECT_EQ(Utf8(e.Record(0)->Name()), std::string(CamRecord::kNameSize, 'N'));
}

TEST(EngineRecords, IndexOutsideTheListGivesNoRecord)
{
    CCamEngine e;
    const CamRecord r = MakeRecord({2, 0, 0, 0, 0, 3}, {1, 2, 3, 4}, 1, 0);
    e.AddRecords({&r, 1});
    // The list holds one record here, so -1, its count of 1 and 7 all give an empty optional.
    for (int32_t index : {-1, 1, 7})
        EXPECT_FALSE(e.Record(index)) << index;
}

TEST(EngineRecords, CameraAddressIsCutToItsBuffer)
{
    CCamEngine e;
    CameraLink link(e);
    link.SetCameraAddress(u"10.1.2.3");
    EXPECT_EQ(Utf8(link.CameraAddress()), "10.1.2.3");
    const std::u16string longText(400, u'9');
    link.SetCameraAddress(longText.c_str());
    // A 400-character text is cut to 259 characters, which leaves room for the terminator in a
    // 260-unit buffer.
    EXPECT_EQ(WLen(link.CameraAddress(), 260), 259u);
}

TEST(Capabilities, AnyOfTheSixtyFourEntriesMatches)
{
    WizardSettings s;
    EXPECT_FALSE(HasCapability(s, kCapWps));
    // The slots 0, 31 and 63 are the first, a middle and the last of the 64 entries.
    for (int slot : {0, 31, 63}) {
        WizardSettings t;
        t.Capabilities[slot] = kCapWps;
        EXPECT_TRUE(HasCapability(t, kCapWps)) << slot;
        EXPECT_FALSE(HasCapability(t, kCapWireless)) << slot;
    }
}
