// The transaction at its real ten-second wait, with nobody answering.
#include <gtest/gtest.h>

#include <chrono>

#include "operations_fixture.h"
#include "session/CameraLink.h"
#include "session/Operations.h"

using namespace orv;

// The fake never replies, so with the default 10-second wait the link sends the same request 3
// times and ends with NoReply and status 3. The bound is 29 seconds, not 30, because duration_cast
// truncates, turning 29.9 into 29.
TEST(RealTimeout, VerificationSendsThreeTimesTenSecondsApart)
{
    CCamEngine engine;
    CameraLink link(engine);
    opstest::FakeCamera cam([](const std::vector<uint8_t>&, int) { return std::vector<std::vector<uint8_t>>{}; });
    EXPECT_EQ(engine.Transport().ReplyWaitSeconds, 10); // the program's default
    opstest::AimAtLoopback(engine, cam.Port, engine.Transport().ReplyWaitSeconds);
    link.SetTarget({2, 0, 0, 0, 0, 1});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link.RunTemplateOperation(kOpVerification, u"admin", u""), ExchangeResult::NoReply);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    EXPECT_EQ(link.Status(), 3);
    const auto reqs = cam.Requests();
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0], reqs[2]);
    EXPECT_GE(seconds.count(), 29);
}
