/*
 * Checks the WPS helpers: the eight-digit PIN maker and its checksum, the Next-button decision,
 * the wireless-enable test, and the WpsPairing timer that steps through PollInfo, Send and
 * PollStatus. WpsPairing takes a clock callback, and on each Tick an operation callback. Bench
 * supplies both, so tests move time by hand and script each step's answer. A tick either runs the
 * current step's operation or, once the window has passed, times out without running one, and a
 * successful Send starts a fresh window for PollStatus.
 */
#include <gtest/gtest.h>

#include <vector>

#include "wizard/WpsLogic.h"
#include "support/ResultPrint.h"
#include "platform/core/WideText.h"

using namespace orv;

TEST(WpsLogic, PinChecksumVectors)
{
    struct Case {
        uint32_t Seven;
        int32_t Check;
    };
    // 1234567-0 and 4626484-8 are well-known valid WPS PINs.
    const Case cases[] = {{1234567, 0}, {4626484, 8}, {0, 0}, {65536, 1}, {6578688, 8},
                          {197121, 7},  {9999999, 5}, {1, 7}};
    // For 1234567 the standard WPS weights 3,1,3,1,3,1,3 give 3+2+9+4+15+6+21 = 60, and (10 - 60 %
    // 10) % 10 = 0.
    for (const Case& c : cases)
        EXPECT_EQ(WpsPinChecksum(c.Seven), c.Check) << c.Seven;
}

TEST(WpsLogic, PinFromTheThreeLowBytesOfTheTime)
{
    struct Case {
        int64_t Seconds;
        const char* Pin;
    };
    // The first three bytes weigh 65536, 256 and 1 from the lowest up. For 0x010203 that gives
    // 3*65536 + 2*256 + 1 = 197121, and its checksum 7 makes "01971217". Byte 0x80 as -128 gives
    // -8388608, whose unsigned 32-bit value 4286578688 leaves 6578688 in the last seven digits.
    const Case cases[] = {
        {0, "00000000"},
        {1, "00655361"},                   // low byte weighs most
        {0x80, "65786888"},                // bytes are signed: -128 * 65536, taken unsigned
        {0x010203, "01971217"},
        {0x7F010203, "01971217"},          // bytes above the third do not count
        {0x1234567F010203LL, "01971217"},  // nor in 64-bit times
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeWpsPin(c.Seconds), c.Pin) << c.Seconds;
    // Every PIN is eight digits and carries a valid checksum.
    for (int64_t t = 1700000000; t < 1700000000 + 5000; t += 7) {
        std::string pin = MakeWpsPin(t);
        ASSERT_EQ(pin.size(), 8u);
        // Splitting the PIN into its first seven digits and the last one lets the checksum be
        // recomputed.
        uint32_t value = static_cast<uint32_t>(std::stoul(pin));
        EXPECT_EQ(WpsPinChecksum(value / 10), static_cast<int32_t>(value % 10)) << pin;
    }
    EXPECT_EQ(MakeWpsPin().size(), 8u);
}

namespace {

// A tick count the test moves by hand, and operations that answer from a script.
struct Bench {
    uint32_t now = 0;
    // The recorded order lets a test check that a timed-out tick ran nothing and which step
    // failed.
    std::vector<WpsStep> steps; // steps run, in order
    PageResult answerPollInfo = PageResult::PollAgain, answerSend = PageResult::Accepted,
               answerPollStatus = PageResult::PollAgain;
    // The clock reads now at each call, so assigning b.now between ticks is all it takes to move
    // time.
    WpsPairing pairing{[this] { return now; }};
    WpsTickOutcome Tick()
    {
        return pairing.Tick([this](WpsStep step) {
            steps.push_back(step);
            const PageResult r = step == WpsStep::PollInfo ? answerPollInfo
                : step == WpsStep::Send                    ? answerSend
                                                           : answerPollStatus;
            // Only a Failed answer carries message code 7, so a test can see that the failing
            // outcome was kept whole.
            return PageOutcome{r, r == PageResult::Failed ? 7 : 0};
        });
    }
};

} // namespace

TEST(WpsLogic, PollInfoWindowEndsAtTheHundredTwentiethSecond)
{
    Bench b;
    b.now = 5000;
    b.pairing.Start();
    // Progress is whole seconds since Start: at 5000 + s*1000 it reads s.
    for (uint32_t s = 1; s < 120; ++s) {
        b.now = 5000 + s * 1000;
        ASSERT_EQ(b.Tick(), WpsTickOutcome::Continue) << s;
        EXPECT_EQ(b.pairing.Progress(), static_cast<int32_t>(s));
    }
    b.now = 5000 + 119999;
    EXPECT_EQ(b.Tick(), WpsTickOutcome::Continue) << "119.999 s is still second 119";
    b.now = 5000 + 120000;
    // The step count is taken before the tick so the test can prove that the 120000 ms tick added
    // no operation.
    std::size_t ran = b.steps.size();
    EXPECT_EQ(b.Tick(), WpsTickOutcome::TimedOut);
    EXPECT_EQ(b.steps.size(), ran) << "a timed-out tick runs no operation";
    EXPECT_FALSE(b.pairing.Running());
    EXPECT_EQ(b.pairing.Progress(), 120);
    // After a timeout the pairing has stopped, and further ticks report NotRunning.
    EXPECT_EQ(b.Tick(), WpsTickOutcome::NotRunning);
}

TEST(WpsLogic, SendGivesStatusPollAFreshWindow)
{
    Bench b;
    b.pairing.Start();
    b.now = 119000; // PollWPSInf still running for 119 s, then done
    b.answerPollInfo = PageResult::Accepted;
    EXPECT_EQ(b.Tick(), WpsTickOutcome::Continue);
    EXPECT_EQ(b.pairing.Step(), WpsStep::Send);
    b.now = 119500;
    // At this point the window is reset, so PollStatus later runs up to 119.5 + 119.999 s without
    // timing out.
    EXPECT_EQ(b.Tick(), WpsTickOutcome::Continue); // SendWPS at 119.5 s restarts the clock
    EXPECT_EQ(b.pairing.Step(), WpsStep::PollStatus);
    b.now = 119500 + 119000;
    EXPECT_EQ(b.Tick(), WpsTickOutcome::Continue);
    EXPECT_EQ(b.pairing.Progress(), 119);
    b.answerPollStatus = PageResult::Accepted;
    b.now = 119500 + 119999;
    EXPECT_EQ(b.Tick(), WpsTickOutcome::Succeeded);
    EXPECT_EQ(b.steps, (std::vector<WpsStep>{WpsStep::PollInfo, WpsStep::Send, WpsStep::PollStatus,
        WpsStep::PollStatus}));
    EXPECT_EQ(b.pairing.Progress(), 120);
    EXPECT_FALSE(b.pairing.Running());

    // Both steps are accepted at time 0, so Send restarts the window at 0 and PollStatus times out
    // exactly at 120000.
    Bench late;
    late.pairing.Start();
    late.answerPollInfo = PageResult::Accepted;
    late.Tick();
    late.Tick();
    late.now = 120000;
    EXPECT_EQ(late.Tick(), WpsTickOutcome::TimedOut);
}

TEST(WpsLogic, OperationResultsPerStep)
{
    constexpr PageResult kAccepted = PageResult::Accepted, kAgain = PageResult::PollAgain,
                         kFailed = PageResult::Failed;
    struct Case {
        PageResult PollInfo, Send, PollStatus;
        int Ticks;
        WpsTickOutcome Last;
        WpsStep StepAfter;
    };
    // Only Accepted moves on from PollInfo and Send, and PollAgain keeps polling only in the two
    // poll steps. Ticks is how many ticks reach the last outcome, and StepAfter is where the
    // pairing stopped or still waits.
    const Case cases[] = {
        {kFailed, kAccepted, kAccepted, 1, WpsTickOutcome::Failed, WpsStep::PollInfo},
        {PageResult::TemplateMissing, kAccepted, kAccepted, 1, WpsTickOutcome::Failed, WpsStep::PollInfo},
        {kAgain, kAccepted, kAccepted, 3, WpsTickOutcome::Continue, WpsStep::PollInfo},
        {kAccepted, kAgain, kAccepted, 2, WpsTickOutcome::Failed, WpsStep::Send}, // "poll again" is not success for SendWPS
        {kAccepted, PageResult::NoReply, kAccepted, 2, WpsTickOutcome::Failed, WpsStep::Send},
        {kAccepted, kAccepted, kFailed, 3, WpsTickOutcome::Failed, WpsStep::PollStatus},
        {kAccepted, kAccepted, kAgain, 5, WpsTickOutcome::Continue, WpsStep::PollStatus},
        {kAccepted, kAccepted, kAccepted, 3, WpsTickOutcome::Succeeded, WpsStep::PollStatus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.StepAfter));
        Bench b;
        b.answerPollInfo = c.PollInfo;
        b.answerSend = c.Send;
        b.answerPollStatus = c.PollStatus;
        b.pairing.Start();
        WpsTickOutcome out = WpsTickOutcome::NotRunning;
        for (int i = 0; i < c.Ticks; ++i) {
            b.now += 1000;
            out = b.Tick();
        }
        EXPECT_EQ(out, c.Last);
        EXPECT_EQ(b.pairing.Step(), c.StepAfter);
        // The pairing stays running exactly while the last outcome was Continue.
        EXPECT_EQ(b.pairing.Running(), out == WpsTickOutcome::Continue);
        // The outcome that ended a failed pairing is kept, message code and all.
        if (out == WpsTickOutcome::Failed) {
            const PageResult failing = c.StepAfter == WpsStep::PollInfo ? c.PollInfo
                : c.StepAfter == WpsStep::Send                        ? c.Send
                                                                      : c.PollStatus;
            EXPECT_EQ(b.pairing.LastOutcome(), (PageOutcome{failing, failing == kFailed ? 7 : 0}));
        }
    }
}

// The command-line pairing runs the same timer with a window of its own.
TEST(WpsLogic, AShorterWindowEndsThePairingAtItsEnd)
{
    uint32_t now = 0;
    int runs = 0;
    // The second argument sets a 30-second window, so 29999 ms is still second 29 and 30000 ms
    // times out.
    WpsPairing pairing([&now] { return now; }, 30);
    const auto tick = [&] {
        return pairing.Tick([&runs](WpsStep) { ++runs; return PageOutcome{PageResult::PollAgain, 0}; });
    };
    pairing.Start();
    now = 29999;
    EXPECT_EQ(tick(), WpsTickOutcome::Continue);
    EXPECT_EQ(pairing.Progress(), 29);
    now = 30000;
    EXPECT_EQ(tick(), WpsTickOutcome::TimedOut);
    EXPECT_EQ(pairing.Progress(), 30);
    // Only the first tick ran the operation; the timed-out tick ran none.
    EXPECT_EQ(runs, 1);
}

TEST(WpsLogic, ClockWrapAndRestart)
{
    Bench b;
    b.now = 0xFFFFF000u; // tick count about to wrap
    b.pairing.Start();
    // The unsigned difference 0x00001000 - 0xFFFFF000 wraps to 0x2000 = 8192 ms, so Progress reads
    // 8 instead of a huge value.
    b.now = 0x00001000u; // 8.192 s later
    EXPECT_EQ(b.Tick(), WpsTickOutcome::Continue);
    EXPECT_EQ(b.pairing.Progress(), 8);

    b.pairing.Stop();
    EXPECT_EQ(b.Tick(), WpsTickOutcome::NotRunning);
    b.now = 500000;
    b.pairing.Start(); // a new pairing starts over at PollInfo with its own window
    EXPECT_EQ(b.pairing.Step(), WpsStep::PollInfo);
    EXPECT_EQ(b.pairing.Progress(), 0);
    b.now = 501000;
    EXPECT_EQ(b.Tick(), WpsTickOutcome::Continue);
}

TEST(WpsLogic, NextChoiceAndWirelessSwitch)
{
    // While the first argument is true the answer is always AskLeave. Otherwise 1 posts Next, -1
    // starts pairing, and 0 asks to retry.
    EXPECT_EQ(DecideWpsNext(true, 1), WpsNextAction::AskLeave);
    EXPECT_EQ(DecideWpsNext(true, -1), WpsNextAction::AskLeave);
    EXPECT_EQ(DecideWpsNext(false, 1), WpsNextAction::PostNext);
    EXPECT_EQ(DecideWpsNext(false, -1), WpsNextAction::StartPairing);
    EXPECT_EQ(DecideWpsNext(false, 0), WpsNextAction::AskRetry);

    // Only the exact text "1" counts as wireless on; anything else, including null, needs it
    // switched on.
    EXPECT_FALSE(WpsNeedsWirelessOn(u"1"));
    for (const char16_t* text : {u"", u"0", u"11", u"1 ", u" 1", u"Enabled"})
        EXPECT_TRUE(WpsNeedsWirelessOn(text)) << Utf8(text);
    EXPECT_TRUE(WpsNeedsWirelessOn(nullptr));
}
