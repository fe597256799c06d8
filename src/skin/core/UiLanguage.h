#pragma once
// Which language the wizard speaks: the first of the desktop's languages
// the skin has a translation of, chosen once at start the way gettext
// chooses (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG). English needs no
// translation: it is the settings file itself.
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The environment variables the choice reads; empty when unset.
struct LocaleEnvironment {
    std::string Language;   // LANGUAGE: a colon-separated list
    std::string LcAll;      // LC_ALL
    std::string LcMessages; // LC_MESSAGES
    std::string Lang;       // LANG
};

LocaleEnvironment ReadLocaleEnvironment();

// The code of the translation to use, one of `available` (as spelled
// there), or "" for English. The locale is the first non-empty of LC_ALL,
// LC_MESSAGES and LANG; exactly "C" or "POSIX", or none, means English
// whatever LANGUAGE says, as gettext does ("C.UTF-8" keeps LANGUAGE, and
// alone means English too). Otherwise each
// entry of LANGUAGE (or the locale when LANGUAGE is empty) is tried in
// turn: "de_AT.UTF-8@euro" matches a "de_AT" translation, else "de";
// zh_CN, zh_SG and zh_Hans (any territory or script suffix) match "zh_CN";
// other Chinese matches only a translation of its exact name. An English
// entry ("en", "en_GB", "C") ends the search with English.
std::string ChooseLanguage(const LocaleEnvironment& env, const std::vector<std::string>& available);

// The languages a data folder (ending in '/') holds: the names of the
// folders lang/<code>/ with an Orvanta.ini inside, sorted.
std::vector<std::string> LanguagesIn(const std::string& dataFolder);

// The language chosen at start ("" for English); pages and the skin read it
// through LoadSkinProfile. Set once before the first page is made.
void SetUiLanguage(std::string code);
const std::string& UiLanguage();

} // namespace orv
