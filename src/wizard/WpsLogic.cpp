/*
 * Derives an eight-digit WPS PIN from a time and drives the pairing that follows. WpsPairing holds
 * the current step, the window's start tick and the progress, and each Tick runs at most one step
 * through the caller's operation. Start must come first; End, reached on success, failure or
 * timeout, stops the run. DecideWpsNext and WpsNeedsWirelessOn are choices the page makes around
 * it.
 */
#include "wizard/WpsLogic.h"

#include <cstdio>
#include <ctime>
#include <utility>

namespace orv {

int32_t WpsPinChecksum(uint32_t sevenDigits)
{
    // Only the low seven digits count: for 1234567 the weighted sum is 3*7+6+3*5+4+3*3+2+3*1 = 60,
    // and the outer % 10 turns 10 into the check digit 0.
    uint32_t a = sevenDigits % 10000000u;
    uint32_t sum = 0;
    // Digits from the least significant: a0, a2, a4, a6 weigh 3; a1, a3, a5 weigh 1.
    for (int k = 0; k < 7; ++k) {
        uint32_t digit = a % 10;
        a /= 10;
        sum += (k % 2 == 0) ? 3 * digit : digit;
    }
    return static_cast<int32_t>((10 - sum % 10) % 10);
}

std::string MakeWpsPin(int64_t secondsSince1970)
{
    auto u = static_cast<uint64_t>(secondsSince1970);
    // Each byte is read as a signed 8-bit value.
    auto signedByte = [u](int shift) {
        auto b = static_cast<int32_t>((u >> shift) & 0xFF);
        // A byte of 200 becomes -56, so v can be negative.
        return b >= 128 ? b - 256 : b;
    };
    int32_t b0 = signedByte(0), b1 = signedByte(8), b2 = signedByte(16);
    int32_t v = ((b0 * 256) + b1) * 256 + b2; // |v| < 2^23: no overflow
    // A negative v wraps to a large unsigned value; the modulo still leaves at most seven digits,
    // so the PIN fits eight places and "%08u" pads it with zeros.
    uint32_t a = static_cast<uint32_t>(v) % 10000000u;
    uint32_t pin = a * 10 + static_cast<uint32_t>(WpsPinChecksum(a));
    char text[16];
    std::snprintf(text, sizeof text, "%08u", pin);
    return text;
}

std::string MakeWpsPin()
{
    return MakeWpsPin(static_cast<int64_t>(std::time(nullptr)));
}

WpsPairing::WpsPairing(Clock clock, uint32_t windowSeconds)
    : m_clock(std::move(clock)), m_windowSeconds(windowSeconds)
{
}

void WpsPairing::Start()
{
    m_step = WpsStep::PollInfo;
    m_nProgress = 0;
    m_last = PageOutcome{};
    // Elapsed time is measured from this reading until Send takes a new one.
    m_dwStart = m_clock();
    m_bRunning = true;
}

void WpsPairing::Stop()
{
    m_bRunning = false;
}

WpsTickOutcome WpsPairing::End(WpsTickOutcome outcome)
{
    m_bRunning = false;
    // The bar is set full on every ending, success included.
    m_nProgress = static_cast<int32_t>(m_windowSeconds);
    return outcome;
}

WpsTickOutcome WpsPairing::Tick(const Operation& run)
{
    if (!m_bRunning)
        return WpsTickOutcome::NotRunning;
    // Unsigned difference: a tick count that wraps still gives the right age.
    uint32_t elapsed = (m_clock() - m_dwStart) / 1000u;
    // Checked before any step runs: with 120 s, a tick at 120000 ms ends as TimedOut without
    // running an operation.
    if (elapsed >= m_windowSeconds)
        return End(WpsTickOutcome::TimedOut);
    m_nProgress = static_cast<int32_t>(elapsed);

    switch (m_step) {
    case WpsStep::PollInfo:
        m_last = run(WpsStep::PollInfo);
        // PollAgain keeps the step so the next tick polls again.
        if (m_last.Result == PageResult::Accepted)
            m_step = WpsStep::Send;
        else if (m_last.Result != PageResult::PollAgain)
            return End(WpsTickOutcome::Failed);
        break;
    case WpsStep::Send:
        m_last = run(WpsStep::Send);
        if (m_last.Result != PageResult::Accepted)
            return End(WpsTickOutcome::Failed);
        m_step = WpsStep::PollStatus;
        m_dwStart = m_clock(); // the last step gets a window of its own
        break;
    case WpsStep::PollStatus:
        m_last = run(WpsStep::PollStatus);
        if (m_last.Result == PageResult::Accepted)
            return End(WpsTickOutcome::Succeeded);
        if (m_last.Result != PageResult::PollAgain)
            return End(WpsTickOutcome::Failed);
        break;
    case WpsStep::Query:
    case WpsStep::Init:
        break; // run before the timer starts, never by a tick
    }
    return WpsTickOutcome::Continue;
}

WpsNextAction DecideWpsNext(bool running, int32_t wpsResult)
{
    if (running)
        return WpsNextAction::AskLeave;
    if (wpsResult > 0)
        return WpsNextAction::PostNext;
    if (wpsResult < 0)
        return WpsNextAction::StartPairing;
    return WpsNextAction::AskRetry;
}

bool WpsNeedsWirelessOn(const char16_t* text)
{
    // A null pointer also counts as not "1", so it asks for wireless too, as do "10" and "".
    return !(text && text[0] == u'1' && text[1] == 0);
}

} // namespace orv
