/*
 * Reads the keys shared across the program through GetString and GetInt, so a missing or empty key
 * always yields the key's default. It also builds the two skin fonts from those keys.
 */
#include "skin/core/SharedKeys.h"

namespace orv {

std::u16string Read(const CProfileFile& ini, const TextKey& key)
{
    return ini.GetString(key.Section, key.Key, key.Def);
}

int32_t Read(const CProfileFile& ini, const IntKey& key)
{
    return ini.GetInt(key.Section, key.Key, key.Def);
}

SkinFont ReadMainFont(const CProfileFile& ini)
{
    SkinFont font;
    font.Face = Read(ini, keys::kMainFontStyle);
    font.PixelSize = Read(ini, keys::kMainFontSize);
    int32_t weight = Read(ini, keys::kMainFontWeight);
    // A weight outside 0..9 falls back to the key's default before scaling, so 5 becomes 500 and
    // 12 becomes the default times 100.
    if (weight < 0 || weight > 9)
        weight = keys::kMainFontWeight.Def;
    font.Weight = weight * 100;
    return font;
}

SkinFont ReadListFont(const CProfileFile& ini)
{
    SkinFont font;
    font.Face = Read(ini, keys::kListFontStyle);
    font.PixelSize = Read(ini, keys::kListFontSize);
    // The list font reads no weight key, so Weight stays 0 and the face keeps its normal weight.
    return font;
}

} // namespace orv
