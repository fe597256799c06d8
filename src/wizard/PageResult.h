#pragma once
// What a page's step comes to: accepted, or the number of the message the
// page shows (a message code is added to 500).
#include <cstdint>

namespace orv {

// A page result and the number added to 500 for its message.
struct PageOutcome {
    int Result = -1;
    int MsgCode = 0;
};

constexpr int kPageAccepted = -1;
constexpr int kPagePollAgain = -2;
constexpr int kPageTemplateMissing = 1;
constexpr int kPageRefused = 18;      // Status 2 (message 4)
constexpr int kPageRefusedOther = 29; // Status 3 (message 22)
constexpr int kPageFailed = 30;       // message 500 + code
constexpr int kCodeNoReply = 1500;
constexpr int kCodeNoPushButton = 1501;

} // namespace orv
