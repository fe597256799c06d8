/*
 * Tests for the functions that turn wizard settings into the display strings of the summary pages.
 * Each test starts from one filled WizardSettings and changes single fields. It checks how the
 * page kind (NetWork, Wireless, WirelessNew) changes the address, channel and result-message
 * output. It also checks the fixed auth and encryption names and how the key text is chosen.
 */
#include <gtest/gtest.h>

#include "wizard/SummaryText.h"

using namespace orv;

namespace {

// Each text field gets its own value, so a test can tell which field a summary string came from.
// SecondaryDNS is empty to show that an empty address stays empty.
WizardSettings Filled()
{
    WizardSettings s;
    WCopy(s.CameraIP, u"192.168.1.10");
    WCopy(s.SubnetMask, u"255.255.255.0");
    WCopy(s.Gateway, u"192.168.1.1");
    WCopy(s.PrimaryDNS, u"8.8.8.8");
    WCopy(s.SecondaryDNS, u"");
    WCopy(s.AdminPwd, u"old");
    WCopy(s.ConfirmPwd, u"new");
    WCopy(s.WEPKey1, u"key-1");
    WCopy(s.WEPKey2, u"key-2");
    WCopy(s.WEPKey3, u"key-3");
    WCopy(s.WEPKey4, u"key-4");
    WCopy(s.PassKey, u"phrase");
    return s;
}

} // namespace

TEST(SummaryText, AddressesPerPage)
{
    WizardSettings s = Filled();
    using A = std::array<std::u16string, 5>;
    const A fixed{u"192.168.1.10", u"255.255.255.0", u"192.168.1.1", u"8.8.8.8", u""};
    for (SummaryPage p : {SummaryPage::NetWork, SummaryPage::Wireless, SummaryPage::WirelessNew})
        EXPECT_EQ(SummaryAddressTexts(s, p), fixed);
    // With DHCP on, NetWork and WirelessNew show "Auto" in all five address slots, while Wireless
    // gives five empty strings.
    s.DhcpEnabled = 1;
    const A autoAll{u"Auto", u"Auto", u"Auto", u"Auto", u"Auto"};
    EXPECT_EQ(SummaryAddressTexts(s, SummaryPage::NetWork), autoAll);
    EXPECT_EQ(SummaryAddressTexts(s, SummaryPage::WirelessNew), autoAll);
    EXPECT_EQ(SummaryAddressTexts(s, SummaryPage::Wireless), A{});
}

TEST(SummaryText, PasswordWirelessAndChannel)
{
    WizardSettings s = Filled();
    EXPECT_EQ(SummaryPasswordText(s), u"old");
    // With ChangePwd set, ConfirmPwd is shown instead of AdminPwd.
    s.ChangePwd = 1;
    EXPECT_EQ(SummaryPasswordText(s), u"new");

    struct Case {
        const char16_t* Enable;
        const char16_t* Shown;
    };
    // "01" counts as enabled, while "0", "" and "Enabled" all show Disable.
    for (Case c : {Case{u"1", u"Enable"}, Case{u"01", u"Enable"}, Case{u"0", u"Disable"},
                   Case{u"", u"Disable"}, Case{u"Enabled", u"Disable"}}) {
        WCopy(s.WirelessEnableText, c.Enable);
        EXPECT_EQ(SummaryWirelessText(s), c.Shown) << Utf8(c.Enable);
    }

    s.Channel = 11;
    // At WirelessMode 0, WirelessNew shows "Auto" in place of the channel, while Wireless still
    // shows 11.
    s.WirelessMode = 0;
    EXPECT_EQ(SummaryChannelText(s, SummaryPage::Wireless), u"11");
    EXPECT_EQ(SummaryChannelText(s, SummaryPage::WirelessNew), u"Auto");
    s.WirelessMode = 1;
    EXPECT_EQ(SummaryChannelText(s, SummaryPage::WirelessNew), u"11");
}

TEST(SummaryText, AuthEncryptAndKeyTables)
{
    const char16_t* auth[] = {u"Open", u"Shared", u"Open & Shared", u"WPA-PSK", u"WPA2", u"WPA/WPA2"};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(SummaryAuthText(i), auth[i]);
    // Indices past either end of the table give empty text instead of failing.
    EXPECT_EQ(SummaryAuthText(6), u"");
    EXPECT_EQ(SummaryAuthText(-1), u"");
    const char16_t* enc[] = {u"Disable", u"WEP", u"TKIP", u"AES", u"TKIP&AES"};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(SummaryEncryptText(i), enc[i]);
    EXPECT_EQ(SummaryEncryptText(5), u"");

    struct Case {
        int32_t Enc, DefIndex;
        const char16_t* Key;
    };
    // With encryption 1, DefaultKeyIndex 0 to 3 picks WEPKey1 to WEPKey4, and 4 or -1 falls back
    // to key-1. Types 2 and 4 show the pass phrase. Type 0 and types out of range show nothing.
    const Case cases[] = {
        {0, 1, u""},       {1, 0, u"key-1"},  {1, 1, u"key-2"},  {1, 2, u"key-3"},
        {1, 3, u"key-4"},  {1, 4, u"key-1"},  {1, -1, u"key-1"}, {2, 1, u"phrase"},
        {4, 0, u"phrase"}, {5, 0, u""},       {-1, 0, u""},
    };
    WizardSettings s = Filled();
    for (const Case& c : cases) {
        s.EncryptionType = c.Enc;
        s.DefaultKeyIndex = c.DefIndex;
        EXPECT_EQ(SummaryKeyText(s), c.Key) << c.Enc << "/" << c.DefIndex;
    }
}

TEST(SummaryText, ResultMessages)
{
    struct Case {
        int32_t Result, MsgCode;
        int32_t Network, Wireless;
    };
    // Results 11 to 15 give a message only on the wireless pages. For result 30 the message
    // follows MsgCode: 7 gives 507 and 1500 gives 2000.
    const Case cases[] = {
        {1, 0, 62, 62},    {18, 0, 4, 4},        {29, 0, 22, 22},   {30, 7, 507, 507},
        {30, 1500, 2000, 2000}, {11, 0, 0, 2007}, {14, 0, 0, 2007}, {15, 0, 0, 2007},
        {12, 0, 0, 2008},  {13, 0, 0, 2008},     {3, 0, 0, 0},      {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto result = static_cast<PageResult>(c.Result);
        EXPECT_EQ(SummaryResultMessage(SummaryPage::NetWork, result, c.MsgCode), c.Network) << c.Result;
        EXPECT_EQ(SummaryResultMessage(SummaryPage::Wireless, result, c.MsgCode), c.Wireless) << c.Result;
        EXPECT_EQ(SummaryResultMessage(SummaryPage::WirelessNew, result, c.MsgCode), c.Wireless) << c.Result;
    }
    // The whole text is compared, including the CR LF between its two sentences.
    EXPECT_EQ(Utf8(SummaryGenericText(PageResult::NoReply)),
              "Some error occured, error number is 3\r\nPlease try it again or contact your vendor.");
}
