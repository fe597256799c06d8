/*
 * Lays a language's texts over the settings profile. IsTranslatableKey decides which keys may come
 * from a translation, and OverlayTexts copies those keys into a copy of the base. LoadSkinProfile
 * finds the translation for UiLanguage and caches the merged profile per program folder.
 * LanguageImageDir and ListColumnRole read the same translation layout.
 */
#include "skin/core/TextOverlay.h"

#include "platform/core/DataFolder.h"
#include "platform/core/WideText.h"
#include "skin/core/LayoutReader.h"
#include "skin/core/UiLanguage.h"


#include <map>
#include <mutex>

namespace orv {

namespace {

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix)
{
    return text.size() >= prefix.size() && ProfileNameEqual(text.substr(0, prefix.size()), prefix);
}

bool AllDigits(std::u16string_view s)
{
    if (s.empty())
        return false;
    for (char16_t c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

constexpr std::u16string_view kColumnSuffix = u".column";

} // namespace

bool IsTranslatableKey(std::u16string_view section, std::u16string_view key)
{
    // ControlName and Wizard take every key, Message takes only MessageN, a dotless section is a
    // page (title, instruction), and any dotted section is a control.
    if (ProfileNameEqual(section, kControlNameSection) || ProfileNameEqual(section, kWizardTextSection))
        return true;
    if (ProfileNameEqual(section, u"Message"))
        return StartsWithNoCase(key, u"Message") && AllDigits(key.substr(7));
    if (section.find(u'.') == std::u16string_view::npos)
        return ProfileNameEqual(key, u"title") || ProfileNameEqual(key, u"instruction");
    if (ProfileNameEqual(key, u"caption") || ProfileNameEqual(key, u"tip"))
        return true;
    // "text3" passes; "text" and "textA" fail.
    if (StartsWithNoCase(key, u"text"))
        return AllDigits(key.substr(4));
    // Only "<digits>.column" passes, such as "2.column". The suffix must not be the whole key, so
    // ".column" fails.
    return key.size() > kColumnSuffix.size() && ProfileNameEqual(key.substr(key.size() - kColumnSuffix.size()), kColumnSuffix)
           && AllDigits(key.substr(0, key.size() - kColumnSuffix.size()));
}

CProfileFile OverlayTexts(const CProfileFile& base, const CProfileFile& texts)
{
    CProfileFile merged = base;
    std::u16string value;
    std::u16string english;
    for (const std::u16string& section : texts.SectionNames()) {
        for (const std::u16string& key : texts.KeyNames(section)) {
            // Read is false for an empty value, so an empty translation never blanks the English
            // text.
            if (!IsTranslatableKey(section, key) || !texts.Read(section, key, value))
                continue;
            if (key.size() > kColumnSuffix.size()
                && ProfileNameEqual(std::u16string_view(key).substr(key.size() - kColumnSuffix.size()), kColumnSuffix)) {
                const std::u16string role = key.substr(0, key.size() - kColumnSuffix.size()) + u".role";
                std::u16string given;
                // For "2.column", the English title is kept as "2.role" only when the base has a
                // title and no role of its own, so a role the skin gives wins.
                if (base.Read(section, key, english) && !base.Read(section, role, given))
                    merged.Set(section, role, english);
            }
            merged.Set(section, key, value);
        }
    }
    return merged;
}

std::string LanguageFolder(const std::string& programDir, const std::string& code)
{
    return programDir + "lang/" + code + "/";
}

std::shared_ptr<const CProfileFile> LoadSkinProfile(const std::string& programDir)
{
    const std::shared_ptr<const CProfileFile> base = LoadProfile(SettingsFileIn(programDir));
    const std::string& code = UiLanguage();
    if (code.empty())
        return base;
    const std::string textsFile = SettingsFileIn(LanguageFolder(programDir, code));
    if (!IsFile(textsFile))
        return base;
    const std::shared_ptr<const CProfileFile> texts = LoadProfile(textsFile, kMaxTranslatedValue);
    // Both files come from LoadProfile's cache, which hands out the same
    // object until a file changes: the pair names the merged result.
    struct Merged {
        std::weak_ptr<const CProfileFile> Base;
        std::weak_ptr<const CProfileFile> Texts;
        std::shared_ptr<const CProfileFile> File;
    };
    static std::mutex lock;
    static std::map<std::string, Merged> cache;
    // The static cache is shared by every caller, so it is read and replaced only under the lock.
    std::lock_guard<std::mutex> guard(lock);
    Merged& entry = cache[programDir];
    // The pointers are weak, so the cache keeps no file alive. An expired pointer, or a newer
    // object from LoadProfile after a file changed, compares unequal and rebuilds the merge.
    if (!entry.File || entry.Base.lock() != base || entry.Texts.lock() != texts)
        entry = Merged{base, texts, std::make_shared<const CProfileFile>(OverlayTexts(*base, *texts))};
    return entry.File;
}

std::string LanguageImageDir(const std::string& programDir)
{
    const std::string& code = UiLanguage();
    // Pictures count only when the language's translated settings file exists as well as its Image
    // folder.
    if (code.empty() || !IsFile(SettingsFileIn(LanguageFolder(programDir, code))))
        return {};
    const std::string dir = LanguageFolder(programDir, code) + "Image/";
    return IsFolder(dir) ? dir : std::string();
}

std::u16string ListColumnRole(const CProfileFile& profile, std::u16string_view listSection, int n)
{
    const std::u16string prefix = WFromInt(n);
    std::u16string role;
    // Read clears `role` on a miss, so the result is empty when neither the role nor the column
    // title holds text.
    if (profile.Read(listSection, prefix + u".role", role))
        return role;
    profile.Read(listSection, prefix + u".column", role);
    return role;
}

} // namespace orv
