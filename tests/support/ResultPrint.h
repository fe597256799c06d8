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

inline void PrintTo(WpsStep step, std::ostream* os)
{
    const char* names[] = {"Query", "Init", "PollInfo", "Send", "PollStatus"};
    const auto i = static_cast<unsigned>(step);
    *os << (i < std::size(names) ? names[i] : "WpsStep(?)");
}

inline void PrintTo(WpsTickOutcome t, std::ostream* os)
{
    const char* names[] = {"NotRunning", "Continue", "Succeeded", "Failed", "TimedOut"};
    const auto i = static_cast<unsigned>(t);
    *os << (i < std::size(names) ? names[i] : "WpsTickOutcome(?)");
}

} // namespace orv
