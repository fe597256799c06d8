#pragma once
// Entries that go to a camera as text (administrator ID and passwords,
// wireless keys) must hold only characters the camera can store, one byte
// each (see platform/core/CameraText.h). The pages check them before the
// first request is sent and show message kMsgNotCameraText with the focus on
// the entry.
#include "platform/core/CameraText.h"

namespace orv {

// An entry holds a character a camera cannot store (past U+00FF). The skin's
// built-in texts carry a text for it (skin/core/BuiltinMessages.h).
constexpr int kMsgNotCameraText = 3001;

} // namespace orv
