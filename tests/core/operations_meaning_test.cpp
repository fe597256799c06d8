// The shared result tables every page applies to a template operation.
#include <gtest/gtest.h>

#include "session/Operations.h"
#include "session/ReplyMeaning.h"
#include "support/ResultPrint.h"

using namespace orv;

namespace {

// Builds a raw status block: the status as 16 bits at bytes 0 and 1, the payload length at bytes 4
// and 5, and each payload integer as four little-endian bytes from byte 6. Bytes 2 and 3 stay
// zero.
struct Block {
    uint8_t Bytes[kStatusBlockSize] = {};
    // A non-negative payloadLength overrides the length written. For example, payload {7} with
    // length 3 writes four payload bytes but claims only three.
    Block(int status, std::vector<int32_t> payload, int payloadLength = -1)
    {
        Bytes[0] = static_cast<uint8_t>(status), Bytes[1] = static_cast<uint8_t>(status >> 8);
        const int len = payloadLength >= 0 ? payloadLength : static_cast<int>(payload.size() * 4);
        Bytes[4] = static_cast<uint8_t>(len), Bytes[5] = static_cast<uint8_t>(len >> 8);
        for (std::size_t i = 0; i < payload.size(); ++i)
            for (int k = 0; k < 4; ++k)
                Bytes[6 + 4 * i + k] = static_cast<uint8_t>(static_cast<uint32_t>(payload[i]) >> (8 * k));
    }
    StatusBlockView View() const { return StatusBlockView{Bytes}; }
};

// OpResult is cast to ExchangeResult: -1 means answered, and 0 and 3 are results where no matching
// reply arrived. Both of those give Failed with code 1500, and verification turns a 0 into a
// failure as well.
TEST(ReplyMeaning, ConfigurationTable)
{
    struct Case {
        int OpResult;
        Block B;
        bool Verification;
        PageResult Result;
        int Code;
    } cases[] = {
        {3, Block(0, {}), false, PageResult::Failed, 1500},
        {0, Block(0, {}), true, PageResult::Failed, 1500},
        {-1, Block(2, {}), false, PageResult::Refused, 0},
        {-1, Block(3, {}), true, PageResult::RefusedOther, 0},
        {-1, Block(5, {7}), false, PageResult::Failed, 7},
        {-1, Block(5, {7}, 3), false, PageResult::Failed, 0}, // fewer than 4 bytes: no code
        {-1, Block(5, {7}), true, PageResult::Refused, 7},
        {-1, Block(0, {}), false, PageResult::Accepted, 0},
    };
    for (const Case& c : cases) {
        const PageOutcome o = ConfigOutcome(static_cast<ExchangeResult>(c.OpResult), c.B.View(), c.Verification);
        EXPECT_EQ(o, (PageOutcome{c.Result, c.Code}));
    }
}

// Only a payload of exactly 16 bytes gives a wait. The second integer must be 1 or 2, and the
// third integer is the wait, with a negative value read as 0.
TEST(ReplyMeaning, SettingsWaits)
{
    EXPECT_EQ(SettingsWaitMilliseconds(Block(0, {0, 2, 3000, 0}).View()), 3000);
    EXPECT_EQ(SettingsWaitMilliseconds(Block(0, {0, 1, 5000, 0}).View()), 5000);
    EXPECT_EQ(SettingsWaitMilliseconds(Block(0, {0, 0, 5000, 0}).View()), 0);
    EXPECT_EQ(SettingsWaitMilliseconds(Block(0, {0, 3, 5000, 0}).View()), 0);
    EXPECT_EQ(SettingsWaitMilliseconds(Block(0, {0, 2, 3000}).View()), 0);       // 12 bytes
    EXPECT_EQ(SettingsWaitMilliseconds(Block(0, {0, 2, 3000, 0, 0}).View()), 0); // 20 bytes
    EXPECT_EQ(SettingsWaitMilliseconds(Block(0, {0, 2, -5, 0}).View()), 0);
}

// Polling steps treat no answer, another camera's reply and status 257 as PollAgain. Query takes
// the failure code from the payload ({4} gives 4), while Init without a payload uses the status
// (6). Results 14 and 12 map to SendFailed and SocketFailed, each with code 1500.
TEST(ReplyMeaning, WpsTable)
{
    struct Case {
        WpsStep Step;
        int OpResult, Status;
        Block B;
        PageResult Result;
        int Code;
    } cases[] = {
        {WpsStep::Query, 3, 3, Block(0, {}), PageResult::Failed, 1500},
        {WpsStep::Query, -1, 0, Block(2, {}), PageResult::Refused, 0},
        {WpsStep::Query, -1, 0, Block(9, {4}), PageResult::Failed, 4},
        {WpsStep::Init, -1, 0, Block(6, {}), PageResult::Failed, 6},
        {WpsStep::Init, 14, 14, Block(0, {}), PageResult::SendFailed, 1500},
        {WpsStep::Init, 0, 0, Block(0, {}), PageResult::NoMatch, 0},
        {WpsStep::Send, -1, 0, Block(0, {}), PageResult::Accepted, 0},
        {WpsStep::PollInfo, 3, 3, Block(0, {}), PageResult::PollAgain, 0},
        {WpsStep::PollInfo, 0, 0, Block(0, {}), PageResult::PollAgain, 0},
        {WpsStep::PollInfo, -1, 0, Block(257, {}), PageResult::PollAgain, 0},
        {WpsStep::PollStatus, -1, 0, Block(257, {}), PageResult::PollAgain, 0},
        {WpsStep::PollStatus, -1, 0, Block(5, {}), PageResult::Failed, 5},
        {WpsStep::PollStatus, -1, 0, Block(0, {}), PageResult::Accepted, 0},
        {WpsStep::PollStatus, 12, 12, Block(0, {}), PageResult::SocketFailed, 1500},
    };
    for (const Case& c : cases) {
        const PageOutcome o = WpsOutcome(c.Step, static_cast<ExchangeResult>(c.OpResult), c.Status, c.B.View());
        EXPECT_EQ(o, (PageOutcome{c.Result, c.Code})) << testing::PrintToString(c.Step) << " " << c.OpResult;
    }
    // The push-button outcome reads 0 as message 1501 and 1 as Accepted.
    EXPECT_EQ(WpsPushButtonOutcome(0).MsgCode, 1501);
    EXPECT_EQ(WpsPushButtonOutcome(1).Result, PageResult::Accepted);
}

} // namespace
