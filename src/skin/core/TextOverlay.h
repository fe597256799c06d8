#pragma once
// A language's texts laid over the settings file: lang/<code>/Orvanta.ini
// beside the settings file holds only texts, and each one it has replaces
// the English one (text by text: a key it lacks keeps the English text).
// Where no lang folder lies beside the settings file in use (a maker's
// skin, a user's own settings file beside the program) nothing changes.
#include "skin/core/ProfileFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace orv {

// Values of a translation may be longer than the settings file's: German
// and French say in more letters what English says.
constexpr std::size_t kMaxTranslatedValue = 511;

// The section of a translation (and of a skin that wants them) naming
// controls for screen readers, key "<page>.<control>" or "Any.<control>".
inline constexpr char16_t kControlNameSection[] = u"ControlName";
// Built-in texts of the wizard with no other home, such as UnknownError.
inline constexpr char16_t kWizardTextSection[] = u"Wizard";

// True for the keys that hold words and so may come from a translation:
// a page's title and instruction, a control's caption, tip, list column
// titles and items, numbered messages, and the sections of built-in texts.
// Layout, pictures, fonts and switches never do.
bool IsTranslatableKey(std::u16string_view section, std::u16string_view key);

// `base` with every translatable text of `texts` laid over it. A list
// column's title the translation replaces keeps its English title as
// "<n>.role", which says what the column shows (ListColumnRole).
CProfileFile OverlayTexts(const CProfileFile& base, const CProfileFile& texts);

// The translation of `code` for the settings file in `programDir` (ending
// in '/'): programDir + "lang/" + code + "/".
std::string LanguageFolder(const std::string& programDir, const std::string& code);

// The settings file of `programDir` with the texts of the language chosen at
// start (UiLanguage) laid over it when programDir holds that translation;
// the settings file alone otherwise. Cached like LoadProfile.
std::shared_ptr<const CProfileFile> LoadSkinProfile(const std::string& programDir);

// The image folder of the chosen language's pictures for `programDir`
// (ending in '/'), or "" when the wizard speaks English or programDir has no
// such translation.
std::string LanguageImageDir(const std::string& programDir);

// What list column `n` shows is named by this title: the English title a
// translation replaced ("<n>.role"), else the column's own title.
std::u16string ListColumnRole(const CProfileFile& profile, std::u16string_view listSection, int n);

} // namespace orv
