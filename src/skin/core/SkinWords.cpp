#include "skin/core/SkinWords.h"

#include "skin/core/TextOverlay.h"

namespace orv {

namespace {

void ReadWord(const CProfileFile& profile, std::u16string_view key, std::u16string& word)
{
    word = profile.GetString(kWizardTextSection, key, word);
}

} // namespace

ChoiceWords ReadChoiceWords(const CProfileFile& profile)
{
    ChoiceWords w;
    ReadWord(profile, u"Enable", w.Enable);
    ReadWord(profile, u"Disable", w.Disable);
    ReadWord(profile, u"Auto", w.Automatic);
    ReadWord(profile, u"None", w.None);
    ReadWord(profile, u"Open", w.Open);
    ReadWord(profile, u"Shared", w.Shared);
    ReadWord(profile, u"Both", w.Both);
    ReadWord(profile, u"OpenShared", w.OpenShared);
    ReadWord(profile, u"Shard", w.Shard);
    ReadWord(profile, u"Disabled", w.Disabled);
    ReadWord(profile, u"WepKey", w.WepKey);
    ReadWord(profile, u"PageError", w.PageError);
    ReadWord(profile, u"PageErrorAdvice", w.PageErrorAdvice);
    return w;
}

ConfirmWords ReadConfirmWords(const CProfileFile& profile)
{
    ConfirmWords w;
    ReadWord(profile, u"NameDiffers", w.NameDiffers);
    ReadWord(profile, u"AddressDiffers", w.AddressDiffers);
    ReadWord(profile, u"WebPortDiffers", w.WebPortDiffers);
    ReadWord(profile, u"SomeCamera", w.SomeCamera);
    ReadWord(profile, u"DhcpAddress", w.DhcpAddress);
    return w;
}

std::u16string VersionLineText(const CProfileFile& profile, std::u16string_view version)
{
    return FillTwo(profile.GetString(kWizardTextSection, u"Version", u"Version:  %1"), version, u"%2");
}

std::u16string SocketsFailedText(const CProfileFile& profile)
{
    return profile.GetString(kWizardTextSection, u"SocketsFailed", u"Windows sockets initialization failed.");
}

} // namespace orv
