// Judging a changed camera's answer against what was applied, and the
// message texts filled with camera text.
#include <gtest/gtest.h>

#include "skin/core/BuiltinMessages.h"
#include "support/WizardCameras.h"
#include "wizard/ChangeConfirm.h"

using namespace orv;

namespace {

// Builds a pending change for MAC 02:00:00:00:00:01, with the name and address copied into 64-unit
// buffers. dhcp 1 asks for any address.
AppliedChange Change(const char* name, const char* ip, int32_t dhcp, int32_t port)
{
    AppliedChange c;
    c.Pending = true;
    c.Mac = {0x02, 0, 0, 0, 0, 1};
    WCopy(c.Name, 64, U16(name));
    WCopy(c.Ip, 64, U16(ip));
    c.Dhcp = dhcp;
    c.WebPort = port;
    return c;
}

TEST(ChangeConfirm, AnswerIsJudgedByNameAddressAndPort)
{
    const uint8_t at60[4] = {198, 18, 1, 60}, at61[4] = {198, 18, 1, 61};
    struct Case {
        const char* What;
        AppliedChange Change;
        CamRecord Answer;
        ConfirmState State;
        const char* Differences;
    } cases[] = {
        {"as applied", Change("Front door", "198.18.1.60", 0, 80), orvtest::MakeCameraRecord(1, "M", "Front door", at60),
            ConfirmState::Confirmed, ""},
        {"other address", Change("Front door", "198.18.1.60", 0, 80),
            orvtest::MakeCameraRecord(1, "M", "Front door", at61), ConfirmState::Differs,
            "address 198.18.1.61 instead of 198.18.1.60"},
        {"DHCP: any address", Change("Front door", "198.18.1.60", 1, 80),
            orvtest::MakeCameraRecord(1, "M", "Front door", at61), ConfirmState::Confirmed, ""},
        {"name and port", Change("Front door", "198.18.1.60", 0, 8080),
            orvtest::MakeCameraRecord(1, "M", "Porch", at60, 80), ConfirmState::Differs,
            "name Porch instead of Front door, web port 80 instead of 8080"},
        // Nothing planned for a value: whatever the camera holds is right.
        {"nothing planned", Change("", "", 0, 0), orvtest::MakeCameraRecord(1, "M", "Porch", at61, 81),
            ConfirmState::Confirmed, ""},
    };
    for (const Case& c : cases) {
        // The record index 7 passed in must come back unchanged in the finding.
        const ConfirmFinding f = JudgeAnswer(c.Change, FoundCamera(c.Answer), 7);
        EXPECT_EQ(f.State, c.State) << c.What;
        // Differences are joined with ", " in the order name, address, web port, each as "X
        // instead of Y".
        EXPECT_EQ(Utf8(JoinDifferences(f.Differences)), c.Differences) << c.What;
        EXPECT_EQ(f.Record, 7) << c.What;
    }
}

TEST(ChangeConfirm, WaitCountsDownAndExpires)
{
    const auto start = ConfirmClock::now();
    const ChangeConfirmation wait(Change("A", "198.18.1.60", 0, 80), std::chrono::milliseconds(2500), start);
    // SecondsLeft rounds up: 2500 ms gives 3 and 900 ms gives 1. Past the end it stays at 0.
    EXPECT_EQ(wait.SecondsLeft(start), 3);
    EXPECT_EQ(wait.SecondsLeft(start + std::chrono::milliseconds(1600)), 1);
    EXPECT_FALSE(wait.Expired(start + std::chrono::milliseconds(2499)));
    // The wait expires exactly at its length, not one millisecond before.
    EXPECT_TRUE(wait.Expired(start + std::chrono::milliseconds(2500)));
    EXPECT_EQ(wait.SecondsLeft(start + std::chrono::seconds(9)), 0);
    // A new search is due once a full kConfirmSearchPeriod has passed since start.
    EXPECT_FALSE(TimeForNextSearch(start, start + kConfirmSearchPeriod - std::chrono::milliseconds(1)));
    EXPECT_TRUE(TimeForNextSearch(start, start + kConfirmSearchPeriod));
}

TEST(ChangeConfirm, PlaceholdersTakeCameraTextAsItIs)
{
    // Placeholders are filled in one pass, so inserted text is never scanned again. An unmatched
    // %4 or a lone % is left as it stands.
    EXPECT_EQ(Utf8(FillPlaceholders(u"%1 is now at %2.", {u"Front door", u"198.18.1.60"})),
        "Front door is now at 198.18.1.60.");
    // A name holding a placeholder stays as it is, and so do a lone % and
    // a number nothing fills.
    EXPECT_EQ(Utf8(FillPlaceholders(u"%1 is at %2 (100%, %4)", {u"%2 of %1", u"198.18.1.60"})),
        "%2 of %1 is at 198.18.1.60 (100%, %4)");
}

} // namespace
