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
    ReadWord(profile, u"Enable", w.enable);
    ReadWord(profile, u"Disable", w.disable);
    ReadWord(profile, u"Auto", w.automatic);
    ReadWord(profile, u"None", w.none);
    ReadWord(profile, u"Open", w.open);
    ReadWord(profile, u"Shared", w.shared);
    ReadWord(profile, u"Both", w.both);
    ReadWord(profile, u"OpenShared", w.openShared);
    ReadWord(profile, u"Shard", w.shard);
    ReadWord(profile, u"Disabled", w.disabled);
    ReadWord(profile, u"WepKey", w.wepKey);
    ReadWord(profile, u"PageError", w.pageError);
    ReadWord(profile, u"PageErrorAdvice", w.pageErrorAdvice);
    return w;
}

ConfirmWords ReadConfirmWords(const CProfileFile& profile)
{
    ConfirmWords w;
    ReadWord(profile, u"NameDiffers", w.nameDiffers);
    ReadWord(profile, u"AddressDiffers", w.addressDiffers);
    ReadWord(profile, u"WebPortDiffers", w.webPortDiffers);
    ReadWord(profile, u"SomeCamera", w.someCamera);
    ReadWord(profile, u"DhcpAddress", w.dhcpAddress);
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
