#pragma once
// The WPS page's logic that needs no widget: the PIN, the pairing timer's
// 120-second windows and the choice Next makes. The clock is injected so the
// windows can be checked without waiting.
#include <cstdint>
#include <functional>
#include <string>

#include "wizard/PageResult.h"

namespace orv {

// Check digit of a seven-digit WPS PIN (Wi-Fi Simple Configuration checksum).
int32_t WpsPinChecksum(uint32_t sevenDigits);

// Eight-digit PIN ("%08d") derived from a time in seconds since 1970; two
// PINs made within the same second are equal.
std::string MakeWpsPin(int64_t secondsSince1970);
std::string MakeWpsPin(); // from the current time

// The WPS operations in the order a pairing runs them: QueryWPS and InitWPS
// start it, then the pairing timer runs the other three, one per tick.
enum class WpsStep { Query, Init, PollInfo, Send, PollStatus };

constexpr uint32_t kWpsWindowSeconds = 120;
constexpr int32_t kWpsTimerId = 1027;
constexpr int32_t kWpsTimerPeriodMs = 1000;

enum class WpsTickOutcome {
    NotRunning, // tick while no pairing runs: nothing to do
    Continue,   // the pairing goes on
    Succeeded,  // message 2003, read-back in follow-on mode, result 1, Next
    Failed,     // message 2002, 2 s pause, back to Idle
    TimedOut,   // as Failed
};

// The pairing timer, after QueryWPS and InitWPS succeeded. The WPS page
// calls Tick on every tick of timer 1027, shows Progress() in the progress
// bar (range 0-120) and acts on the outcome; the command-line tool sleeps a
// tick and calls Tick until the pairing ends, so both pair alike.
class WpsPairing {
public:
    using Clock = std::function<uint32_t()>; // milliseconds, wraps like a tick count
    // Runs the operation of `step` and returns its outcome (Accepted done,
    // PollAgain, anything else failed, with the code of its message).
    using Operation = std::function<PageOutcome(WpsStep step)>;

    explicit WpsPairing(Clock clock, uint32_t windowSeconds = kWpsWindowSeconds);

    void Start(); // PollInfo, a fresh window, progress 0
    void Stop();  // the page is left or destroyed
    WpsTickOutcome Tick(const Operation& run);

    bool Running() const { return m_bRunning; }
    WpsStep Step() const { return m_step; }
    int32_t Progress() const { return m_nProgress; }
    // The outcome of the last operation a tick ran: after Failed, the one
    // that ended the pairing.
    PageOutcome LastOutcome() const { return m_last; }

private:
    WpsTickOutcome End(WpsTickOutcome outcome);

    Clock m_clock;
    uint32_t m_windowSeconds;
    bool m_bRunning = false;
    WpsStep m_step = WpsStep::PollInfo;
    uint32_t m_dwStart = 0;
    int32_t m_nProgress = 0;
    PageOutcome m_last;
};

// What Next (command 1003) does on the WPS page.
enum class WpsNextAction {
    AskLeave,     // running: message 2005 Yes/No, Yes posts Next
    PostNext,     // paired
    StartPairing, // nothing started yet
    AskRetry,     // started, not paired: message 2004, Retry starts again, else Next
};
WpsNextAction DecideWpsNext(bool running, int32_t wpsResult);

// True when the camera's wireless interface must be switched on before a
// pairing: its WirelessEnableText is anything but exactly "1".
bool WpsNeedsWirelessOn(const char16_t* wirelessEnableText);

} // namespace orv
