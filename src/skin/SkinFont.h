#pragma once
// A font a skin names, as a Qt font.
#include "skin/core/SharedKeys.h"

#include <QFont>

namespace orv {

// The face at the pixel size (when above 0) and weight (when above 0; above
// 1000 counts as normal).
QFont MakeSkinFont(const SkinFont& desc);

} // namespace orv
