#pragma once
// Results printed by name in a failed check ("Refused", not "18"), so a test
// compares them as PageResult values and the failure reads as what happened.
#include <ostream>

#include "wizard/PageResult.h"
#include "wizard/WpsLogic.h"

namespace orv {

inline const char* ResultName(PageResult r)
{
    switch (r) {
    case PageResult::PollAgain: return "PollAgain";
    case PageResult::Accepted: return "Accepted";
    case PageResult::NoMatch: return "NoMatch";
    case PageResult::TemplateMissing: return "TemplateMissing";
    case PageResult::NoReply: return "NoReply";
    case PageResult::SocketFailed: return "SocketFailed";
    case PageResult::BroadcastFailed: return "BroadcastFailed";
    case PageResult::SendFailed: return "SendFailed";
    case PageResult::ReceiveFailed: return "ReceiveFailed";
    case PageResult::Refused: return "Refused";
    case PageResult::RefusedOther: return "RefusedOther";
    case PageResult::Failed: return "Failed";
    }
    return nullptr;
}

// GoogleTest finds these by the argument's namespace.
inline void PrintTo(PageResult r, std::ostream* os)
{
    if (const char* name = ResultName(r))
        *os << name;
    else
        *os << "PageResult(" << ResultNumber(r) << ")";
}

inline void PrintTo(const PageOutcome& o, std::ostream* os)
{
    PrintTo(o.Result, os);
    *os << " (message code " << o.MsgCode << ")";
}

// By switch, not by index, so that a value added to the enum is a warning
// here instead of a wrong name in a failing test's message.
inline void PrintTo(WpsStep step, std::ostream* os)
{
    switch (step) {
    case WpsStep::Query: *os << "Query"; return;
    case WpsStep::Init: *os << "Init"; return;
    case WpsStep::PollInfo: *os << "PollInfo"; return;
    case WpsStep::Send: *os << "Send"; return;
    case WpsStep::PollStatus: *os << "PollStatus"; return;
    }
    *os << "WpsStep(" << static_cast<int>(step) << ")";
}

inline void PrintTo(WpsTickOutcome t, std::ostream* os)
{
    switch (t) {
    case WpsTickOutcome::NotRunning: *os << "NotRunning"; return;
    case WpsTickOutcome::Continue: *os << "Continue"; return;
    case WpsTickOutcome::Succeeded: *os << "Succeeded"; return;
    case WpsTickOutcome::Failed: *os << "Failed"; return;
    case WpsTickOutcome::TimedOut: *os << "TimedOut"; return;
    }
    *os << "WpsTickOutcome(" << static_cast<int>(t) << ")";
}

} // namespace orv
