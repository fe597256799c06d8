/*
 * Reads the camera link's status block and turns a transaction result plus that block into the
 * outcome a page shows. StatusBlockView reads little-endian fields from the 2048-byte block:
 * Status at byte 0, PayloadLength at byte 4, and the payload from byte 6. ConfigOutcome judges
 * configuration steps. WpsOutcome picks its rule by step: QueryWPS reuses ConfigOutcome, and the
 * polls treat a missing or running reply as PollAgain.
 */
#include "session/ReplyMeaning.h"

#include "platform/core/LittleEndian.h"
#include "session/Operations.h"

namespace orv {

namespace {

// Every read is bounded by the whole block, so an offset past its end yields an empty optional and
// thus 0.
std::span<const uint8_t> Whole(const uint8_t* block)
{
    return {block, static_cast<std::size_t>(kStatusBlockSize)};
}

} // namespace

int StatusBlockView::Status() const
{
    return ReadLe16(Whole(Bytes), 0).value_or(0);
}

int StatusBlockView::PayloadLength() const
{
    return ReadLe16(Whole(Bytes), 4).value_or(0);
}

int32_t StatusBlockView::PayloadInt(int offset) const
{
    if (offset < 0)
        return 0;
    // The payload starts at block byte 6, so offset 4 reads block bytes 10 to 13.
    return static_cast<int32_t>(ReadLe32(Whole(Bytes), 6 + static_cast<std::size_t>(offset)).value_or(0));
}

int32_t StatusBlockView::ErrorCode() const
{
    // A payload shorter than 4 bytes carries no code, so the result is 0.
    return PayloadLength() >= 4 ? PayloadInt(0) : 0;
}

PageResult PageResultOf(ExchangeResult result)
{
    return static_cast<PageResult>(StatusNumber(result));
}

PageOutcome ConfigOutcome(ExchangeResult opResult, const StatusBlockView& block, bool verification)
{
    if (opResult != ExchangeResult::Answered)
        return {PageResult::Failed, kCodeNoReply};
    switch (block.Status()) {
    case 0:
        return {PageResult::Accepted, 0};
    case 2:
        return {PageResult::Refused, 0};
    case 3:
        return {PageResult::RefusedOther, 0};
    // Any status other than 0, 2 or 3 lands here, with the camera's error code attached.
    default:
        if (verification)
            return {PageResult::Refused, block.ErrorCode()};
        return {PageResult::Failed, block.ErrorCode()};
    }
}

int SettingsWaitMilliseconds(const StatusBlockView& block)
{
    if (block.Status() != 0 || block.PayloadLength() != 16)
        return 0;
    // The int at payload offset 4 is the action. For example, action 2 with 3000 at offset 8 gives
    // a 3000 ms wait.
    const int32_t action = block.PayloadInt(4);
    if (action != 1 && action != 2)
        return 0;
    const int32_t ms = block.PayloadInt(8);
    return ms > 0 ? ms : 0;
}

namespace {

// A transport failure of InitWPS, SendWPS and the polls keeps its result; its
// code is m_nStatus, or 1500 when that names a failure.
PageOutcome TransportOutcome(ExchangeResult opResult, int status)
{
    // A positive status becomes kCodeNoReply, so status 5 gives kCodeNoReply while -2 stays -2.
    return {PageResultOf(opResult), status > 0 ? kCodeNoReply : status};
}

} // namespace

PageOutcome WpsOutcome(WpsStep step, ExchangeResult opResult, int status, const StatusBlockView& block)
{
    switch (step) {
    case WpsStep::Query:
        return ConfigOutcome(opResult, block, false);
    case WpsStep::Init:
    case WpsStep::Send:
        if (opResult != ExchangeResult::Answered)
            return TransportOutcome(opResult, status);
        if (block.Status() != 0)
            return {PageResult::Failed, block.Status()};
        return {PageResult::Accepted, 0};
    case WpsStep::PollInfo:
    case WpsStep::PollStatus:
        // For a poll, an absent reply is not a failure; the poll is simply repeated.
        if (opResult == ExchangeResult::NoMatch || opResult == ExchangeResult::NoReply)
            return {PageResult::PollAgain, 0};
        if (opResult != ExchangeResult::Answered)
            return TransportOutcome(opResult, status);
        if (block.Status() == kStatusRunning)
            return {PageResult::PollAgain, 0};
        if (block.Status() != 0)
            return {PageResult::Failed, block.Status()};
        return {PageResult::Accepted, 0};
    }
    // Reached only for a step value outside the enum.
    return {PageResult::Failed, kCodeNoReply};
}

PageOutcome WpsPushButtonOutcome(int wpsPbc)
{
    if (wpsPbc == 0)
        return {PageResult::Failed, kCodeNoPushButton};
    return {PageResult::Accepted, 0};
}

} // namespace orv
