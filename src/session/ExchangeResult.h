#pragma once
// What one template transaction came to. The numbers are the statuses the
// pages and the command line have always shown for them; nothing else uses
// these numbers, so a result is never mistaken for another kind of code.
namespace orv {

enum class [[nodiscard]] ExchangeResult : int {
    Answered = -1,       // the camera's reply arrived
    NoMatch = 0,         // only other cameras' replies, or no try at all
    NoReply = 3,         // every try ran out: a silent camera, or a cancelled step
    SocketFailed = 12,   // no socket (also: no such adapter, no such operation)
    BroadcastFailed = 13,
    SendFailed = 14,
    ReceiveFailed = 15,
};

// The status number a page or an exit code shows for the result.
constexpr int StatusNumber(ExchangeResult r)
{
    return static_cast<int>(r);
}

} // namespace orv
