// The one table of wireless codes and security words: every word reads back
// as the security whose codes it sets (whatever order the table's rows come
// in), settings no word names are spelled as their codes, and a capability
// text offers exactly the codes its '1's stand at.
#include <gtest/gtest.h>

#include "platform/core/WideText.h"
#include "wizard/WirelessCodes.h"

using namespace orv;

namespace {

TEST(WirelessCodes, EveryWordNamesTheSettingsItSets)
{
    for (const char* word : {"none", "wep", "wpa", "wpa2"}) {
        SCOPED_TRACE(word);
        const std::optional<WirelessSecurity> security = FindSecurityWord(word);
        ASSERT_TRUE(security);
        EXPECT_EQ(SecurityWord(*security), word);
        WizardSettings s;
        s.AuthType = Code(CodesOf(*security).Auth);
        s.EncryptionType = Code(CodesOf(*security).Encryption);
        EXPECT_EQ(SecurityText(s), word);
        EXPECT_EQ(SecurityTakesKey(*security), std::string(word) != "none");
    }
    EXPECT_FALSE(FindSecurityWord("WPA2"));
    EXPECT_FALSE(FindSecurityWord("wpa3"));
    EXPECT_EQ(SecurityWordList(), "none, wep, wpa or wpa2");
    EXPECT_EQ(SecurityWordList(true), "wep, wpa or wpa2");

    struct Case {
        int32_t Auth, Encryption;
        const char* Text;
    } cases[] = {
        {Code(WirelessAuth::Shared), Code(WirelessEncryption::Wep), "wep"}, // WEP keeps its authentication
        {Code(WirelessAuth::Wpa2Psk), Code(WirelessEncryption::Tkip), "wpa2"},
        {Code(WirelessAuth::WpaWpa2), Code(WirelessEncryption::WpaWpa2), "auth 5 encryption 4"},
    };
    for (const Case& c : cases) {
        WizardSettings s;
        s.AuthType = c.Auth;
        s.EncryptionType = c.Encryption;
        EXPECT_EQ(SecurityText(s), c.Text);
    }
}

TEST(WirelessCodes, OfferedCodesReadTheCapabilityText)
{
    WizardSettings s;
    WCopy(s.ChannelRange, u"00000000000000000001000000000011");
    EXPECT_EQ(OfferedCodes(s.ChannelRange, 32, 1), (std::vector<int32_t>{1, 2, 13}));
    WCopy(s.AuthenticationText, u"00100001");
    EXPECT_EQ(OfferedCodes(s.AuthenticationText, 8, 0), (std::vector<int32_t>{0, 5}));
    // The first character stands for the highest code; a short text offers
    // nothing past its end.
    WCopy(s.EncryptionText, u"11");
    EXPECT_EQ(OfferedCodes(s.EncryptionText, 8, 0), (std::vector<int32_t>{6, 7}));
    WCopy(s.EncryptionText, u"");
    EXPECT_EQ(OfferedCodes(s.EncryptionText, 8, 0), std::vector<int32_t>{});
}

} // namespace
