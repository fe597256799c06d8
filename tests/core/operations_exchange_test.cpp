// The template transaction over loopback: matching, resends, tries, and
// replies a camera should never send.
#include <gtest/gtest.h>

#include "operations_fixture.h"
#include "session/CameraLink.h"
#include "session/Operations.h"
#include "session/ReplyMeaning.h"

using namespace orv;
using opstest::FakeCamera;
using opstest::ReplyTo;
using opstest::SeqOf;

namespace {

const MacBytes kMac = {2, 0, 0, 0, 0, 1};

struct Exchange : ::testing::Test {
    CCamEngine engine;
    CameraLink link{engine};
    // The transaction's result as its status number (-1 answered).
    int Run(uint16_t opcode, FakeCamera& cam)
    {
        opstest::AimAtLoopback(engine, cam.Port, 1);
        link.SetTarget(kMac);
        return StatusNumber(link.RunTemplateOperation(opcode, u"admin", u"pw"));
    }
};

TEST_F(Exchange, MatchingReplyIsPlacedAsStatusBlock)
{
    FakeCamera cam([](const std::vector<uint8_t>& req, int) {
        return std::vector<std::vector<uint8_t>>{ReplyTo(req, 0, {1, 0, 0, 0})};
    });
    EXPECT_EQ(Run(kOpVerification, cam), -1);
    EXPECT_EQ(link.Status(), 0);
    StatusBlockView v{link.StatusBlock().data()};
    EXPECT_EQ(v.Status(), 0);
    EXPECT_EQ(v.PayloadLength(), 4);
    EXPECT_EQ(v.PayloadInt(0), 1);
    EXPECT_EQ(link.StatusBlock()[6], 1);
    const auto reqs = cam.Requests();
    ASSERT_EQ(reqs.size(), 1u);
    // The request names the camera by its six MAC bytes.
    EXPECT_EQ(std::vector<uint8_t>(reqs[0].begin() + 6, reqs[0].begin() + 12),
        std::vector<uint8_t>(kMac.begin(), kMac.end()));
}

TEST_F(Exchange, NoCameraUsesEveryTryWithTheSameSeq)
{
    FakeCamera cam([](const std::vector<uint8_t>&, int) { return std::vector<std::vector<uint8_t>>{}; });
    EXPECT_EQ(Run(kOpVerification, cam), 3);
    EXPECT_EQ(link.Status(), 3);
    const auto reqs = cam.Requests();
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0], reqs[1]);
    EXPECT_EQ(reqs[1], reqs[2]);
}

TEST_F(Exchange, ChangeIdPwdAndResetSendOnce)
{
    for (uint16_t op : {kOpChangeIDPWD, kOpReset, kOpQueryWPS, kOpPollWPSStatus}) {
        FakeCamera cam([](const std::vector<uint8_t>&, int) { return std::vector<std::vector<uint8_t>>{}; });
        EXPECT_EQ(Run(op, cam), 3) << op;
        EXPECT_EQ(cam.Requests().size(), 1u) << op;
    }
}

TEST_F(Exchange, DroppedRequestIsAnsweredOnResendWithTheSameSeq)
{
    FakeCamera cam([](const std::vector<uint8_t>& req, int index) {
        if (index == 0)
            return std::vector<std::vector<uint8_t>>{};
        return std::vector<std::vector<uint8_t>>{ReplyTo(req, 0)};
    });
    EXPECT_EQ(Run(kOpGetWLan, cam), -1);
    const auto reqs = cam.Requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(SeqOf(reqs[0]), SeqOf(reqs[1]));
}

TEST_F(Exchange, ConsecutiveOperationsCarryConsecutiveSeqs)
{
    FakeCamera cam([](const std::vector<uint8_t>& req, int) {
        return std::vector<std::vector<uint8_t>>{ReplyTo(req, 0)};
    });
    engine.SetSequence(0xFFFF); // and the counter wraps
    EXPECT_EQ(Run(kOpVerification, cam), -1);
    EXPECT_EQ(Run(kOpGetCapabilities, cam), -1);
    const auto reqs = cam.Requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(SeqOf(reqs[0]), 0);
    EXPECT_EQ(SeqOf(reqs[1]), 1);
}

TEST_F(Exchange, AnotherCamerasReplyEndsWithZeroAndNoResend)
{
    FakeCamera cam([](const std::vector<uint8_t>& req, int) {
        return std::vector<std::vector<uint8_t>>{ReplyTo(req, 0, std::vector<uint8_t>(16, 0), {2, 0, 0, 0, 0, 9})};
    });
    EXPECT_EQ(Run(kOpSetBasic, cam), 0); // 38 bytes reach the reply size
    EXPECT_EQ(link.Status(), 0);
    EXPECT_EQ(cam.Requests().size(), 1u);
}

TEST_F(Exchange, ForeignTrafficIsIgnoredAndEveryTryRunsToItsEnd)
{
    // Not a camera's reply: it never answers and never ends a try early.
    FakeCamera cam([](const std::vector<uint8_t>&, int) {
        return std::vector<std::vector<uint8_t>>{std::vector<uint8_t>(60, 0x42)};
    });
    EXPECT_EQ(Run(kOpSetBasic, cam), 3);
    EXPECT_EQ(link.Status(), 3);
    EXPECT_EQ(cam.Requests().size(), 3u);
}

// Replies a camera should never send: the transaction must neither crash nor
// read past its buffers, and what it reports must be plain.
struct Hostile {
    const char* Name;
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>& req)> Make;
    int Result;
    int Status;        // status block Status when Result is -1
    int PayloadLength; // status block PayloadLength when Result is -1
};

TEST_F(Exchange, HostileReplies)
{
    const Hostile cases[] = {
        {"magic only", [](const auto&) { return std::vector<uint8_t>{0xEE, 0xFE}; }, 3, 0, 0},
        {"header cut before the MAC",
            [](const auto& req) { auto r = ReplyTo(req, 0); r.resize(9); return r; }, 3, 0, 0},
        {"header without status",
            [](const auto& req) { auto r = ReplyTo(req, 0); r.resize(12); return r; }, -1, 0, 0},
        {"payload length past the datagram",
            [](const auto& req) { auto r = ReplyTo(req, 0, {7, 0, 0, 0}); r[20] = 0xFF, r[21] = 0xFF; return r; },
            -1, 0, 0xFFFF},
        {"oversized datagram",
            [](const auto& req) { return ReplyTo(req, 5, std::vector<uint8_t>(3000, 0x33)); }, -1, 5, 3000},
        {"garbage", [](const auto&) { return std::vector<uint8_t>(500, 0xA7); }, 3, 0, 0},
        {"empty datagram", [](const auto&) { return std::vector<uint8_t>{}; }, 3, 0, 0},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.Name);
        FakeCamera cam([&](const std::vector<uint8_t>& req, int index) {
            return index == 0 ? std::vector<std::vector<uint8_t>>{c.Make(req)} : std::vector<std::vector<uint8_t>>{};
        });
        // The cases run on one link one after another: a block never keeps
        // bytes of the one before it.
        const int r = Run(kOpVerification, cam);
        EXPECT_EQ(r, c.Result);
        if (r != -1)
            continue;
        const uint8_t* block = link.StatusBlock().data();
        StatusBlockView v{block};
        EXPECT_EQ(v.Status(), c.Status);
        EXPECT_EQ(v.PayloadLength(), c.PayloadLength);
        // Only what the 42-byte reply buffer held is copied; the rest is zero.
        for (int i = 42 - kStatusBlockOffset; i < kStatusBlockSize; ++i)
            ASSERT_EQ(block[i], 0) << i;
        // Interpreting such a block stays inside it.
        (void)ConfigOutcome(ExchangeResult::Answered, v, true);
        (void)SettingsWaitMilliseconds(v);
    }
}

TEST_F(Exchange, NoTriesIsNeverSuccess)
{
    uint8_t req[150] = {}, reply[42] = {};
    EXPECT_EQ(link.ExchangeTemplatePacket(req, 150, reply, 42, 0), ExchangeResult::NoMatch);
}

TEST_F(Exchange, AdapterChoiceOutsideTheTableCannotOpen)
{
    FakeCamera cam([](const std::vector<uint8_t>&, int) { return std::vector<std::vector<uint8_t>>{}; });
    opstest::AimAtLoopback(engine, cam.Port, 1);
    link.SetAdapterChoice(kMaxAddresses);
    EXPECT_EQ(link.RunTemplateOperation(kOpVerification, u"a", u"b"), ExchangeResult::SocketFailed);
    EXPECT_EQ(link.Status(), 12);
    EXPECT_TRUE(cam.Requests().empty());
}

} // namespace
