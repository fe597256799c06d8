#pragma once
// One reader for the settings-file keys several places share (rows in
// SharedKeys.def), each with its default, and the fonts made from them.
#include "skin/core/ProfileFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

struct TextKey {
    std::u16string_view Section, Key, Def;
};
struct IntKey {
    std::u16string_view Section, Key;
    int32_t Def;
};

namespace keys {
#define ORV_TEXT_KEY(name, section, key, def) inline constexpr TextKey name{u"" section, u"" key, u"" def};
#define ORV_INT_KEY(name, section, key, def) inline constexpr IntKey name{u"" section, u"" key, def};
#include "skin/core/SharedKeys.def"
#undef ORV_TEXT_KEY
#undef ORV_INT_KEY
} // namespace keys

// The key's value, or its default when the key is missing or empty.
std::u16string Read(const CProfileFile& ini, const TextKey& key);
int32_t Read(const CProfileFile& ini, const IntKey& key);

// A font a skin names: face, pixel size (none when not above 0: the system's
// size) and weight (100..900; 0: normal).
struct SkinFont {
    std::u16string Face;
    int32_t PixelSize = 0;
    int32_t Weight = 0;
};

// The pages' font ([Main.Font]). A weight outside 0..9 counts as 4; the
// weight is in hundreds, so 0 leaves the face's normal weight.
SkinFont ReadMainFont(const CProfileFile& ini);
// The camera list's font (Font_Style and Font_Size of its section).
SkinFont ReadListFont(const CProfileFile& ini);

} // namespace orv
