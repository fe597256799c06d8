#include "skin/SkinFont.h"

#include <QString>

namespace orv {

QFont MakeSkinFont(const SkinFont& desc)
{
    QFont font(QString::fromStdU16String(desc.face));
    if (desc.pixelSize > 0)
        font.setPixelSize(desc.pixelSize);
    if (desc.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(desc.weight <= 1000 ? desc.weight : 400));
    return font;
}

} // namespace orv
