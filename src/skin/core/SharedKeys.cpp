#include "skin/core/SharedKeys.h"

namespace orv {

std::u16string Read(const CProfileFile& ini, const TextKey& key)
{
    return ini.GetString(key.section, key.key, key.def);
}

int32_t Read(const CProfileFile& ini, const IntKey& key)
{
    return ini.GetInt(key.section, key.key, key.def);
}

SkinFont ReadMainFont(const CProfileFile& ini)
{
    SkinFont font;
    font.face = Read(ini, keys::kMainFontStyle);
    font.pixelSize = Read(ini, keys::kMainFontSize);
    int32_t weight = Read(ini, keys::kMainFontWeight);
    if (weight < 0 || weight > 9)
        weight = keys::kMainFontWeight.def;
    font.weight = weight * 100;
    return font;
}

SkinFont ReadListFont(const CProfileFile& ini)
{
    SkinFont font;
    font.face = Read(ini, keys::kListFontStyle);
    font.pixelSize = Read(ini, keys::kListFontSize);
    return font;
}

} // namespace orv
