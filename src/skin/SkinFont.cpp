/*
 * Builds a QFont from a skin font: the face always, pixel size and weight only when positive, and
 * weights above 1000 become 400.
 */
#include "skin/SkinFont.h"

#include <QString>

namespace orv {

QFont MakeSkinFont(const SkinFont& desc)
{
    QFont font(QString::fromStdU16String(desc.Face));
    if (desc.PixelSize > 0)
        font.setPixelSize(desc.PixelSize);
    if (desc.Weight > 0)
        font.setWeight(static_cast<QFont::Weight>(desc.Weight <= 1000 ? desc.Weight : 400));
    return font;
}

} // namespace orv
