/*
 * Chooses the UI language from the locale environment against the translations found under lang/.
 * The choice is held in a function-local string that SetUiLanguage writes and UiLanguage reads.
 * ChooseLanguage depends only on its arguments, so any LocaleEnvironment can be passed to it.
 * LanguagesIn scans the folders on disk.
 */
#include "skin/core/UiLanguage.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace orv {

namespace {

// Entries longer than this are no language names; they are skipped.
constexpr std::size_t kMaxEntry = 64;

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable gives ""; a value is cut to 256 characters (4 × kMaxEntry).
    return value ? std::string(value).substr(0, 4 * kMaxEntry) : std::string();
}

// "de_AT.UTF-8@euro" -> "de_AT".
std::string_view BareName(std::string_view entry)
{
    // With neither '.' nor '@' present, find gives npos and the whole entry is kept.
    return entry.substr(0, entry.find_first_of(".@"));
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               // Only ASCII letters fold, and '-' matches '_', so "zh-cn" equals "zh_CN".
               return lower(x) == lower(y) || ((x == '-' || x == '_') && (y == '-' || y == '_'));
           });
}

bool IsEnglish(std::string_view name)
{
    // Only the part before the first '_' or '-' is compared, so "en_GB" and "EN-us" count as
    // English.
    return name == "C" || name == "POSIX" || EqualNoCase(name.substr(0, name.find_first_of("_-")), "en");
}

// zh_CN, zh_SG, zh_Hans, zh_Hans_CN ...: the simplified script.
bool IsSimplifiedChinese(std::string_view name)
{
    if (!EqualNoCase(name.substr(0, 3), "zh_") && !EqualNoCase(name.substr(0, 3), "zh-"))
        return false;
    const std::string_view rest = name.substr(3);
    // The first subtag after "zh_" decides: "zh_Hans_TW" is simplified and "zh_TW" is not.
    const std::string_view first = rest.substr(0, rest.find_first_of("_-"));
    return EqualNoCase(first, "CN") || EqualNoCase(first, "SG") || EqualNoCase(first, "Hans");
}

const std::string* Find(const std::vector<std::string>& available, std::string_view code)
{
    // The first match in list order wins, and the result keeps the spelling of `available`.
    for (const std::string& a : available)
        if (EqualNoCase(a, code))
            return &a;
    return nullptr;
}

std::vector<std::string_view> Split(std::string_view list)
{
    std::vector<std::string_view> out;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        out.push_back(list.substr(0, colon));
        // "de::fr" yields "de", "", "fr", and the caller skips the empty entry. A trailing colon
        // adds nothing, because the list becomes empty.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return out;
}

std::string& ChosenLanguage()
{
    // Starts empty, which means English, until SetUiLanguage is called.
    static std::string code;
    return code;
}

} // namespace

LocaleEnvironment ReadLocaleEnvironment()
{
    return {Env("LANGUAGE"), Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG")};
}

std::string ChooseLanguage(const LocaleEnvironment& env, const std::vector<std::string>& available)
{
    // LC_ALL wins over LC_MESSAGES, which wins over LANG; for example, LC_ALL "" with LANG "fr_FR"
    // gives "fr_FR".
    const std::string& locale = !env.LcAll.empty() ? env.LcAll : !env.LcMessages.empty() ? env.LcMessages : env.Lang;
    // Exactly "C" or "POSIX" ignores LANGUAGE, as gettext does; "C.UTF-8"
    // (a container's usual locale) keeps it.
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    // Without LANGUAGE, the locale is the only entry. "C.UTF-8" bares to "C", which IsEnglish
    // accepts, so the result is English.
    for (std::string_view entry : Split(env.Language.empty() ? locale : env.Language)) {
        const std::string_view name = BareName(entry);
        if (name.empty() || name.size() > kMaxEntry)
            continue;
        if (IsEnglish(name))
            return {};
        // With {"de"} available, "de_AT" misses the exact match, is not Chinese, and matches
        // through its language "de".
        if (const std::string* exact = Find(available, name))
            return *exact;
        if (IsSimplifiedChinese(name)) {
            if (const std::string* zh = Find(available, "zh_CN"))
                return *zh;
            // Simplified Chinese without a zh_CN translation moves on to the next entry and never
            // tries plain "zh".
            continue;
        }
        // Other Chinese never falls back to the simplified script.
        const std::string_view language = name.substr(0, name.find_first_of("_-"));
        // With only "zh_CN" available, "zh_TW" is skipped.
        if (EqualNoCase(language, "zh"))
            continue;
        if (const std::string* general = Find(available, language))
            return *general;
    }
    return {};
}

std::vector<std::string> LanguagesIn(const std::string& dataFolder)
{
    std::vector<std::string> codes;
    const std::string root = dataFolder + "lang/";
    DIR* dir = opendir(root.c_str());
    if (dir == nullptr)
        return codes;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        // Skips ".", "..", hidden entries and names too long to be language codes.
        if (name.empty() || name[0] == '.' || name.size() > kMaxEntry)
            continue;
        struct stat st {};
        // stat follows links, and only a regular Orvanta.ini makes the folder a language.
        if (stat((root + name + "/Orvanta.ini").c_str(), &st) == 0 && S_ISREG(st.st_mode))
            codes.push_back(name);
    }
    closedir(dir);
    // readdir gives no set order, so the codes are sorted.
    std::sort(codes.begin(), codes.end());
    return codes;
}

void SetUiLanguage(std::string code)
{
    ChosenLanguage() = std::move(code);
}

const std::string& UiLanguage()
{
    return ChosenLanguage();
}

} // namespace orv
