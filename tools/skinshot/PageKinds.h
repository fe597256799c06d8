#pragma once
// Which factory each control section of a skin goes through, so that a skin
// can be rendered before (and apart from) the pages themselves.
#include "skin/core/PageControls.h"

#include <QString>

namespace orv::skinshot {

// The row of control `name` on `page`: the control table's row where the
// table has one (then with the page's id), else a row guessed from the
// section's keys (normalImage, text0, caption) and name, with id `spareId`.
PageControl RowOf(const QString& page, const QString& name, int spareId, bool hasNormalImage, bool hasItems,
                  bool hasCaption);

// Controls a page hides in its first state (besides those created hidden).
bool StartsHidden(const QString& page, const QString& name);

} // namespace orv::skinshot
