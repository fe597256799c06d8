/*
 * Builds the texts the summary pages show from the settings block: addresses, password, wireless
 * choices and key, plus the message number and error text for a failed step. Text reads each
 * fixed-size field up to its terminator or its end. The choice words come from the ChoiceWords
 * passed in.
 */
#include "wizard/SummaryText.h"

#include <string>

#include "wizard/Messages.h"
#include "wizard/WirelessLogic.h"

namespace orv {

namespace {

template <std::size_t N>
std::u16string Text(const wchar (&field)[N])
{
    return std::u16string(field, WLen(field, std::size(field)));
}

} // namespace

std::array<std::u16string, 5> SummaryAddressTexts(const WizardSettings& s, SummaryPage page, const ChoiceWords& words)
{
    if (s.DhcpEnabled == 1) {
        // With DHCP the wireless summary leaves all five fields blank, while the other pages show
        // the Automatic word in each.
        std::u16string shown = page == SummaryPage::Wireless ? u"" : words.Automatic;
        return {shown, shown, shown, shown, shown};
    }
    return {Text(s.CameraIP), Text(s.SubnetMask), Text(s.Gateway), Text(s.PrimaryDNS),
            Text(s.SecondaryDNS)};
}

std::u16string SummaryPasswordText(const WizardSettings& s)
{
    return s.ChangePwd == 1 ? Text(s.ConfirmPwd) : Text(s.AdminPwd);
}

std::u16string SummaryWirelessText(const WizardSettings& s, const ChoiceWords& words)
{
    return WlanOnByNumber(s.WirelessEnableText) ? words.Enable : words.Disable;
}

std::u16string SummaryChannelText(const WizardSettings& s, SummaryPage page, const ChoiceWords& words)
{
    // Only the new wireless page shows Automatic for mode 0; every other case shows the channel
    // number.
    if (page == SummaryPage::WirelessNew && s.WirelessMode == 0)
        return words.Automatic;
    return WFromInt(s.Channel);
}

std::u16string SummaryAuthText(int32_t authType, const ChoiceWords& words)
{
    const std::u16string_view names[] = {words.Open, words.Shared, words.OpenShared, u"WPA-PSK", u"WPA2", u"WPA/WPA2"};
    // Numbers outside the name table give an empty text rather than reading past it.
    return authType >= 0 && authType < 6 ? std::u16string(names[authType]) : u"";
}

std::u16string SummaryEncryptText(int32_t encryptionType, const ChoiceWords& words)
{
    const std::u16string_view names[] = {words.Disable, u"WEP", u"TKIP", u"AES", u"TKIP&AES"};
    return encryptionType >= 0 && encryptionType < 5 ? std::u16string(names[encryptionType]) : u"";
}

std::u16string SummaryKeyText(const WizardSettings& s)
{
    switch (s.EncryptionType) {
    case 1:
        // DefaultKeyIndex counts from 0: index 1 shows WEPKey2, and any index other than 1 to 3
        // falls back to WEPKey1.
        switch (s.DefaultKeyIndex) {
        case 1: return Text(s.WEPKey2);
        case 2: return Text(s.WEPKey3);
        case 3: return Text(s.WEPKey4);
        default: return Text(s.WEPKey1);
        }
    case 2:
    case 3:
    case 4:
        return Text(s.PassKey);
    default:
        return u"";
    }
}

int32_t SummaryResultMessage(SummaryPage page, PageResult result, int32_t msgCode)
{
    // Both wireless summary pages count as wireless; transport failures (numbers 11 to 15) give a
    // message only there, and the network summary gets 0 for them.
    bool wireless = page != SummaryPage::NetWork;
    switch (ResultNumber(result)) {
    case 1: return kMsgTemplateMissing;
    case 18: return kMsgLoginRefused;
    case 29: return kMsgRequestRefused;
    case 30: return CameraErrorMessage(msgCode);
    case 11:
    case 14:
    case 15: return wireless ? kMsgExchangeFailed : 0;
    case 12:
    case 13: return wireless ? kMsgConnectionFailed : 0;
    default: return 0;
    }
}

std::u16string SummaryGenericText(PageResult pageResult, const ChoiceWords& words)
{
    return PageErrorText(static_cast<uint32_t>(ResultNumber(pageResult)), words);
}

std::u16string PageErrorText(uint32_t number, const ChoiceWords& words)
{
    return FillTwo(words.PageError, U16(std::to_string(number)), u"%2") + u"\r\n" + words.PageErrorAdvice;
}

} // namespace orv
