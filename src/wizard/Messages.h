#pragma once
// The names of the numbered messages the wizard shows, one per row of
// wizard/Messages.def, where each number is written once. Pages, the
// wizard's checks, the command line and the built-in texts all use these
// names, never the bare numbers.
#include <cstdint>

namespace orv {

#define ORV_MESSAGE(name, number, text) inline constexpr int32_t name = number;
#include "wizard/Messages.def"
#undef ORV_MESSAGE

// A camera error's message is kMsgCameraError plus the code it reported.
constexpr int32_t CameraErrorMessage(int32_t code)
{
    return kMsgCameraError + code;
}

} // namespace orv
