/*
 * Fills ChoiceWords and ConfirmWords by walking tables that pair a [Wizard] key with a member
 * pointer. One template loop then serves both structs. Each member's value from a
 * default-constructed struct is passed as the fallback, so a key that is absent or empty keeps
 * that word. Two standalone texts are read the same way, with English fallbacks written inline.
 */
#include "skin/core/SkinWords.h"

#include "skin/core/TextOverlay.h"

#include <cstddef>

namespace orv {

namespace {

// One row per word: its key in the [Wizard] section and where it goes.
template <class Words>
struct WordKey {
    std::u16string_view Key;
    // A pointer to a u16string member, so the same row type and loop can write any field of Words.
    std::u16string Words::*Word;
};

constexpr WordKey<ChoiceWords> kChoiceKeys[] = {
    {u"Enable", &ChoiceWords::Enable},
    {u"Disable", &ChoiceWords::Disable},
    {u"Auto", &ChoiceWords::Automatic},
    {u"None", &ChoiceWords::None},
    {u"Open", &ChoiceWords::Open},
    {u"Shared", &ChoiceWords::Shared},
    {u"Both", &ChoiceWords::Both},
    {u"OpenShared", &ChoiceWords::OpenShared},
    {u"Shard", &ChoiceWords::Shard},
    {u"Disabled", &ChoiceWords::Disabled},
    {u"WepKey", &ChoiceWords::WepKey},
    {u"PageError", &ChoiceWords::PageError},
    {u"PageErrorAdvice", &ChoiceWords::PageErrorAdvice},
};

constexpr WordKey<ConfirmWords> kConfirmKeys[] = {
    {u"NameDiffers", &ConfirmWords::NameDiffers},
    {u"AddressDiffers", &ConfirmWords::AddressDiffers},
    {u"WebPortDiffers", &ConfirmWords::WebPortDiffers},
    {u"SomeCamera", &ConfirmWords::SomeCamera},
    {u"DhcpAddress", &ConfirmWords::DhcpAddress},
};

// The English words of Words{} stay where the file has none.
template <class Words, std::size_t N>
Words ReadWords(const CProfileFile& profile, const WordKey<Words> (&keys)[N])
{
    Words words;
    for (const WordKey<Words>& row : keys)
        words.*row.Word = profile.GetString(kWizardTextSection, row.Key, words.*row.Word);
    return words;
}

} // namespace

ChoiceWords ReadChoiceWords(const CProfileFile& profile)
{
    return ReadWords(profile, kChoiceKeys);
}

ConfirmWords ReadConfirmWords(const CProfileFile& profile)
{
    return ReadWords(profile, kConfirmKeys);
}

std::u16string VersionLineText(const CProfileFile& profile, std::u16string_view version)
{
    // The translated pattern, or the English one, is handed to FillTwo with the version.
    return FillTwo(profile.GetString(kWizardTextSection, u"Version", u"Version:  %1"), version, u"%2");
}

std::u16string SocketsFailedText(const CProfileFile& profile)
{
    return profile.GetString(kWizardTextSection, u"SocketsFailed", u"Windows sockets initialization failed.");
}

} // namespace orv
