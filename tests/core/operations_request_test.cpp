// The request each operation sends: header, credential slots, payload area.
#include <gtest/gtest.h>

#include "operations_fixture.h"
#include "session/CameraLink.h"
#include "session/CameraSession.h"
#include "session/Operations.h"
#include "template/Base64.h"
#include "template/Scramblers.h"

using namespace orv;
using opstest::FakeCamera;
using opstest::ReplyTo;

namespace {

// Each test drives one CameraLink against a FakeCamera that answers every request with one reply
// built by ReplyTo from that request, then checks the bytes the fake captured.
struct Request : ::testing::Test {
    CCamEngine engine;
    CameraLink link{engine};
    FakeCamera cam{[](const std::vector<uint8_t>& req, int) {
        return std::vector<std::vector<uint8_t>>{ReplyTo(req, 0)};
    }};
    std::vector<uint8_t> payload;
    // Re-aims the engine at the fake and sets the target MAC and camera address, then runs the
    // operation with the fixture's payload and ignores its result. Returns the last captured
    // request, or an empty vector when nothing was sent.
    std::vector<uint8_t> Send(uint16_t opcode, const char16_t* id = u"admin", const char16_t* pwd = u"secret",
        const char16_t* ip = u"192.168.0.20")
    {
        opstest::AimAtLoopback(engine, cam.Port, 1);
        link.SetTarget({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E});
        link.SetCameraAddress(ip);
        (void)link.RunTemplateOperation(opcode, id, pwd, payload);
        const auto reqs = cam.Requests();
        return reqs.empty() ? std::vector<uint8_t>{} : reqs.back();
    }
};

std::string Slot(const std::vector<uint8_t>& req, int offset)
{
    return std::string(req.begin() + offset, req.begin() + offset + 64);
}

// Header bytes checked for every operation: 0-1 are 0xFD 0xFD, 4-5 hold the opcode low byte first,
// 6-11 the target MAC, 12-15 the camera address, 16-17 the marker 0x7777 and 18-19 the value 1.
TEST_F(Request, EveryOperationHasItsSizeAndHeader)
{
    for (const TemplateOperation& op : kTemplateOperations) {
        SCOPED_TRACE(op.Name);
        const auto req = Send(op.Opcode);
        ASSERT_EQ(static_cast<int>(req.size()), op.RequestSize);
        EXPECT_EQ(req[0], 0xFD);
        EXPECT_EQ(req[1], 0xFD);
        EXPECT_EQ(req[4] | (req[5] << 8), op.Opcode);
        EXPECT_EQ(std::vector<uint8_t>(req.begin() + 6, req.begin() + 12),
            (std::vector<uint8_t>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));
        EXPECT_EQ(std::vector<uint8_t>(req.begin() + 12, req.begin() + 16), (std::vector<uint8_t>{192, 168, 0, 20}));
        EXPECT_EQ(req[16] | (req[17] << 8), 0x7777);
        EXPECT_EQ(req[18] | (req[19] << 8), 1);
    }
}

// Missing parts become 0 and parts past the fourth are dropped. An out-of-range part keeps its low
// byte, so 300 becomes 300 - 256 = 44.
TEST_F(Request, CameraAddressTextToFourBytes)
{
    const struct {
        const char16_t* Text;
        std::vector<uint8_t> Want;
    } cases[] = {
        {u"", {0, 0, 0, 0}},
        {u"10.1", {10, 1, 0, 0}},
        {u"1.2.3.4.5", {1, 2, 3, 4}},
        {u"300.1.2.3", {44, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        const auto req = Send(kOpReset, u"a", u"b", c.Text);
        EXPECT_EQ(std::vector<uint8_t>(req.begin() + 12, req.begin() + 16), c.Want) << Utf8(c.Text);
    }
}

// With option 1 set, bytes 16-17, which otherwise carry 0x7777, go out as zero.
TEST_F(Request, OptionFlagClearsTheMarker)
{
    link.SetRequestOption(1);
    const auto req = Send(kOpReset);
    EXPECT_EQ(req[16], 0);
    EXPECT_EQ(req[17], 0);
}

// The ID slot starts at byte 22 and the password slot at 86, each holding 64 bytes of Base64 text
// with zero fill and no terminator. 48 characters encode to exactly 64, 49 are cut at 64, and
// "secret" takes 8 followed by 56 zeros.
TEST_F(Request, CredentialSlots)
{
    const std::u16string id48(48, u'i'), id49(49, u'i');
    auto req = Send(kOpVerification, id48.c_str(), u"");
    const std::string full = Utf8(Base64EncodeText(id48));
    ASSERT_EQ(full.size(), 64u);
    EXPECT_EQ(Slot(req, 22), full); // fills the slot exactly
    EXPECT_EQ(Slot(req, 86), std::string(64, '\0'));

    req = Send(kOpVerification, id49.c_str(), u"secret");
    EXPECT_EQ(Slot(req, 22), Utf8(Base64EncodeText(id49)).substr(0, 64));
    EXPECT_EQ(Slot(req, 86).substr(0, 8), "c2VjcmV0");
    EXPECT_EQ(Slot(req, 86).substr(8), std::string(56, '\0'));

    req = Send(kOpVerification, u"", u"");
    EXPECT_EQ(Slot(req, 22), std::string(64, '\0'));
}

// The body length at bytes 20-21 is 128 plus the payload bytes actually copied. Of 300 bytes,
// SetBasic keeps 89 (bytes 150 to 238), giving 217. Ten bytes in ChangeIDPWD give 138, end at byte
// 159 and leave zeros after.
TEST_F(Request, PayloadAreaAndBodyLength)
{
    for (int i = 0; i < 300; ++i)
        payload.push_back(static_cast<uint8_t>(i)); // longer than SetBasic's 89-byte area
    auto req = Send(kOpSetBasic);
    ASSERT_EQ(req.size(), 239u);
    EXPECT_EQ(req[20] | (req[21] << 8), 128 + 89);
    EXPECT_EQ(req[150], 0);
    EXPECT_EQ(req[238], static_cast<uint8_t>(88));

    payload.assign(10, 0xAB);
    req = Send(kOpPollWPSStatus); // never carries a payload
    EXPECT_EQ(req[20] | (req[21] << 8), 128);
    EXPECT_EQ(req.size(), 150u);
    req = Send(kOpChangeIDPWD);
    EXPECT_EQ(req[20] | (req[21] << 8), 138);
    EXPECT_EQ(req[159], 0xAB);
    EXPECT_EQ(req[160], 0);
}

// Only Mode's four bytes are given, yet bytes 154 to 353 equal ScrambleKey run over 200 zeros.
TEST_F(Request, InitWpsScramblesTwoHundredBytesAfterTheFirstFour)
{
    payload = {2, 0, 0, 0}; // a 4-byte payload: Mode 2
    const auto req = Send(kOpInitWPS);
    ASSERT_EQ(req.size(), 354u);
    EXPECT_EQ(req[150], 2);
    uint8_t zeros[200] = {};
    ScrambleKey(zeros, 200);
    EXPECT_EQ(std::vector<uint8_t>(req.begin() + 154, req.end()), std::vector<uint8_t>(zeros, zeros + 200));
}

// The secret is pre-filled with 0x77 so the all-zero check can tell a reset apart from the
// untouched buffer.
TEST_F(Request, QueryWpsStartsANewKeyAgreement)
{
    opstest::AimAtLoopback(engine, cam.Port, 1);
    WizardSettings settings;
    CameraSession session(engine, settings, TemplateFolderOf(ORVANTA_BIN_DIR));
    std::memset(session.Keys().Secret(), 0x77, kDhSecretBytes);
    (void)session.RunQueryWps(u"admin", u"secret");
    ASSERT_EQ(cam.Requests().size(), 1u);
    for (int i = 0; i < kDhSecretBytes; ++i)
        ASSERT_EQ(session.Keys().Secret()[i], 0) << i;
}

} // namespace
