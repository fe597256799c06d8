#pragma once
// What a page's step comes to: accepted, poll again, or a failure the page
// shows. The numbers are those the pages have always used to pick their
// message (a message code is added to 500 for Failed); a transport failure
// that a step passes on keeps its transport status number.
#include <cstdint>

namespace orv {

enum class [[nodiscard]] PageResult : int {
    PollAgain = -2,
    Accepted = -1,
    NoMatch = 0,          // another camera answered, or there was nothing to ask
    TemplateMissing = 1,  // message 62
    NoReply = 3,
    SocketFailed = 12,
    BroadcastFailed = 13,
    SendFailed = 14,
    ReceiveFailed = 15,
    Refused = 18,         // Status 2 (message 4)
    RefusedOther = 29,    // Status 3 (message 22)
    Failed = 30,          // message 500 + code
};

// The number a message or an exit code shows for the result.
constexpr int ResultNumber(PageResult r)
{
    return static_cast<int>(r);
}

// What a camera step comes to: its page result and, for Failed, the number
// added to 500 for its message (0 otherwise, or when the step has none).
struct [[nodiscard]] PageOutcome {
    PageResult Result = PageResult::Accepted;
    int MsgCode = 0;
    friend constexpr bool operator==(const PageOutcome&, const PageOutcome&) = default;
};

constexpr int kCodeNoReply = 1500;
constexpr int kCodeNoPushButton = 1501;

} // namespace orv
