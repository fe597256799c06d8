#pragma once
// What a template operation's outcome means to the pages: one place for the
// result tables every page applies to the transaction result and the reply's
// status block, so no page repeats them.
#include <cstdint>

#include "session/ExchangeResult.h"
#include "wizard/PageResult.h"
#include "wizard/WpsLogic.h"

namespace orv {

// The status block as a camera link keeps it (2048 bytes).
struct StatusBlockView {
    const uint8_t* Bytes = nullptr;
    int Status() const;
    int PayloadLength() const;
    // The int32 at payload byte `offset` (0 past the block).
    int32_t PayloadInt(int offset) const;
    // The camera's error code: payload bytes 0-3 when it sent at least 4.
    int32_t ErrorCode() const;
};


// A transport result passed on as a page result, with the same number.
PageResult PageResultOf(ExchangeResult result);

// The configuration operations (login, capability query, read-back, the
// settings steps). Accepted means Status 0: the caller goes on with the
// operation's own steps. `verification` turns every error status into
// Refused.
PageOutcome ConfigOutcome(ExchangeResult opResult, const StatusBlockView& block, bool verification);

// Milliseconds a settings reply asks the caller to wait (16-byte payload,
// action 1 or 2); 0 when it is done. Negative times are not waited for.
int SettingsWaitMilliseconds(const StatusBlockView& block);

// The WPS operations. `status` is the link's status after the call.
// Accepted (QueryWPS and PollWPSInf then decode), or PollAgain.
PageOutcome WpsOutcome(WpsStep step, ExchangeResult opResult, int status, const StatusBlockView& block);
// QueryWPS accepted with a payload: "WPS_PBC" 0 means no push button.
PageOutcome WpsPushButtonOutcome(int wpsPbc);

} // namespace orv
