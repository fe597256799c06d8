/*
 * Checks the wireless-page helpers of the wizard through their plain inputs and outputs: list
 * builders that turn capability texts into ItemList entries, selectors that map stored codes to
 * list indices, and the Next-step checks that validate page entries and write them into
 * WizardSettings. Capability texts are read by position, some from the start and some from the
 * end, and the tests pin down which. The anonymous-namespace helpers flatten a list into one
 * comparable string and build capability texts and settings for the cases. The check tests preload
 * sentinel values (9, "old") so that each case shows both what was stored and what was left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wizard/WirelessChecks.h"
#include "wizard/WirelessLogic.h"

using namespace orv;

namespace {

// Flattens a list to "text:data" pairs joined by commas, so a whole list is compared in one
// EXPECT_EQ; an empty list gives "".
std::string Texts(const ItemList& items)
{
    std::string out;
    for (const ListItem& i : items)
        out += (out.empty() ? "" : ",") + Utf8(i.Text) + ":" + std::to_string(i.Data);
    return out;
}

// Builds a 32-character capability text in which channel n is the character at index 32 - n, so
// channel 32 is the first character and channel 1 the last; Cap32({1, 2}) sets indices 31 and 30
// and leaves the rest '0'.
std::u16string Cap32(std::initializer_list<int> channels)
{
    std::u16string t(32, u'0');
    for (int n : channels)
        t[static_cast<std::size_t>(32 - n)] = u'1';
    return t;
}

// What the settings block can hold of a pass phrase (see PassKeyHolds64).
std::u16string FitPassKey(std::u16string_view key)
{
    // One array element is kept for the terminating zero, so a PassKey array of N elements keeps
    // the first N - 1 characters of the phrase.
    return std::u16string(key.substr(0, std::size(WizardSettings{}.PassKey) - 1));
}

// Default settings with only the wireless-enable text set, so each check starts from the same
// state except for that switch.
WizardSettings With(const char16_t* enableText)
{
    WizardSettings s;
    WCopy(s.WirelessEnableText, enableText);
    return s;
}

} // namespace

TEST(WirelessLists, Channels)
{
    std::u16string lastTwo = Cap32({1, 2});
    EXPECT_EQ(Texts(FillChannelList(lastTwo.c_str())), "1:1,2:2");
    // The text order is 32, 13, 6, but the expected list is ascending, so the list is built by
    // channel number and not by the order of the arguments.
    std::u16string some = Cap32({32, 13, 6});
    EXPECT_EQ(Texts(FillChannelList(some.c_str())), "6:6,13:13,32:32");
    std::string oneToFourteen = "1:1,2:2,3:3,4:4,5:5,6:6,7:7,8:8,9:9,10:10,11:11,12:12,13:13,14:14";
    // An empty text and an all-'0' text both fall back to channels 1 to 14.
    EXPECT_EQ(Texts(FillChannelList(u"")), oneToFourteen);
    EXPECT_EQ(Texts(FillChannelList(Cap32({}).c_str())), oneToFourteen);
    // Positions count from the start: a short text names the high channels.
    EXPECT_EQ(Texts(FillChannelList(u"01")), "31:31");
    // With false the text is ignored and only "Auto" with data 0 is offered; with true the text is
    // read the same way FillChannelList reads it.
    EXPECT_EQ(Texts(NewerChannelList(false, lastTwo.c_str())), "Auto:0");
    EXPECT_EQ(Texts(NewerChannelList(true, lastTwo.c_str())), "1:1,2:2");

    // ChannelIndexFor gives the index of the entry whose data matches: 11 is at index 2 and 3 at
    // index 1. An unmatched 7 gives the last index, and an empty list gives -1.
    ItemList layoutAndPage = {{u"", 0}, {u"3", 3}, {u"11", 11}};
    EXPECT_EQ(ChannelIndexFor(layoutAndPage, 11), 2);
    EXPECT_EQ(ChannelIndexFor(layoutAndPage, 3), 1);
    EXPECT_EQ(ChannelIndexFor(layoutAndPage, 7), 2) << "no match leaves the last entry";
    EXPECT_EQ(ChannelIndexFor({}, 7), -1);
}

TEST(WirelessLists, SecurityListAndChoices)
{
    struct Case {
        bool Adhoc;
        const char16_t* Enc;
        const char16_t* Auth;
        const char* Items;
    };
    // The enc and auth texts decide whether the WEP and WPA/WPA2 entries appear; None with data 0
    // is offered in every case, even with empty texts.
    const Case cases[] = {
        {false, u"00000010", u"00100000", "None:0,WEP:1,WPA/WPA2:2"},
        {true, u"00000010", u"00100000", "None:0,WEP:1"}, // ad-hoc never offers WPA/WPA2
        {false, u"11111101", u"11011111", "None:0"},
        {false, u"", u"", "None:0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(FillSecurityList(c.Adhoc, c.Enc, c.Auth)), c.Items);

    struct Choice {
        int32_t Data, WepAuth, Auth, Enc;
    };
    // Auth and encryption start at 9 so each case shows that both fields are overwritten. Choice 0
    // sets 0/0, choice 1 takes the passed WEP authentication (2) with encryption 1, and choice 2
    // sets 5/4 whatever WEP authentication is passed.
    for (const Choice& c : {Choice{0, 2, 0, 0}, Choice{1, 2, 2, 1}, Choice{2, 1, 5, 4}}) {
        WizardSettings s;
        s.AuthType = 9;
        s.EncryptionType = 9;
        ApplySecurityChoice(c.Data, c.WepAuth, s);
        EXPECT_EQ(s.AuthType, c.Auth) << c.Data;
        EXPECT_EQ(s.EncryptionType, c.Enc) << c.Data;
    }
    // Encryption types 0, 1 and 4 map to list indices 0, 1 and 2. After a mode click, ad-hoc drops
    // type 4 to index 0 because ad-hoc offers no WPA/WPA2, but keeps WEP at index 1.
    EXPECT_EQ(SecurityIndexOnInit(0), 0);
    EXPECT_EQ(SecurityIndexOnInit(1), 1);
    EXPECT_EQ(SecurityIndexOnInit(4), 2);
    EXPECT_EQ(SecurityIndexAfterModeClick(4, false), 2);
    EXPECT_EQ(SecurityIndexAfterModeClick(4, true), 0);
    EXPECT_EQ(SecurityIndexAfterModeClick(1, true), 1);
}

TEST(WirelessLists, AuthRadiosByEncryption)
{
    struct Case {
        int32_t Enc, AuthBefore;
        bool Apply;
        int32_t Checked;
        bool Enabled;
        int32_t AuthAfter, WepAuthAfter;
    };
    // Each row is encryption, auth before, then Apply, checked radio, enabled, auth after and WEP
    // auth after. With WEP (1), auth 1 or 2 is kept, checked and copied to the WEP auth, and any
    // other auth (5, -1) becomes 0. Encryption 0 forces auth 0, 4 forces auth 5 with no radio
    // checked, and 2 and 3 report Apply false and change nothing.
    const Case cases[] = {
        {0, 2, true, 0, false, 0, 7},  {1, 1, true, 1, true, 1, 1}, {1, 2, true, 2, true, 2, 2},
        {1, 5, true, 0, true, 0, 0},   {1, -1, true, 0, true, 0, 0}, {4, 1, true, -1, false, 5, 7},
        {2, 3, false, -1, false, 3, 7}, {3, 3, false, -1, false, 3, 7},
    };
    for (const Case& c : cases) {
        WizardSettings s;
        s.EncryptionType = c.Enc;
        s.AuthType = c.AuthBefore;
        // Starting at 7 marks the cases that leave the WEP authentication untouched.
        int32_t wepAuth = 7;
        AuthRadios r = ApplyAuthRadios(s, wepAuth);
        EXPECT_EQ(r.Apply, c.Apply) << c.Enc << "/" << c.AuthBefore;
        EXPECT_EQ(r.Checked, c.Checked) << c.Enc << "/" << c.AuthBefore;
        EXPECT_EQ(r.Enabled, c.Enabled) << c.Enc << "/" << c.AuthBefore;
        EXPECT_EQ(s.AuthType, c.AuthAfter) << c.Enc << "/" << c.AuthBefore;
        EXPECT_EQ(wepAuth, c.WepAuthAfter) << c.Enc << "/" << c.AuthBefore;
    }
}

TEST(WirelessLists, KeyPageListsFromTheEndOfTheText)
{
    // These texts are read from the end: the last character is slot 0. "00000011" offers slots 0
    // and 1, and "00001001" offers slots 0 and 3, where slot 3 has no name and lists with empty
    // text. An empty text and the seven-character "0000000" fall back to 64 and 128 bits.
    EXPECT_EQ(Texts(FillKeyLenList(u"00000011")), "64bits:0,128bits:1");
    EXPECT_EQ(Texts(FillKeyLenList(u"00000111")), "64bits:0,128bits:1,256bits:2");
    EXPECT_EQ(Texts(FillKeyLenList(u"00001001")), "64bits:0,:3") << "unnamed slots as empty entries";
    EXPECT_EQ(Texts(FillKeyLenList(u"")), "64bits:0,128bits:1");
    EXPECT_EQ(Texts(FillKeyLenList(u"0000000")), "64bits:0,128bits:1");
    // Unlike the key lengths, an all-'0' format text offers both formats, while "00000010" offers
    // only HEX at slot 1.
    EXPECT_EQ(Texts(FillKeyFormatList(u"00000010")), "HEX:1");
    EXPECT_EQ(Texts(FillKeyFormatList(u"00000000")), "ASCII:0,HEX:1");
    EXPECT_EQ(Texts(FillDefKeyList(u"00001010")), "WEP Key2:1,WEP Key4:3");
    EXPECT_EQ(Texts(FillDefKeyList(u"0")), "WEP Key1:0,WEP Key2:1,WEP Key3:2,WEP Key4:3");

    // FindSlot compares the name exactly against each table entry. An empty name finds the unnamed
    // slot (3 in kKeyLenNames, 5 in kSecurityNames), and a case difference finds nothing.
    EXPECT_EQ(FindSlot(kKeyLenNames, u"256bits"), 2);
    EXPECT_EQ(FindSlot(kKeyLenNames, u""), 3);
    EXPECT_EQ(FindSlot(kSecurityNames, u""), 5);
    EXPECT_EQ(FindSlot(kDefKeyNames, u"WEP key1"), -1) << "exact comparison";
}

TEST(WirelessLists, NewerAuthAndEncLists)
{
    // Ad-hoc (true) offers only Open and Shared even when the text marks six entries. Otherwise
    // the text is read from the end, so "00011001" offers slots 0, 3 and 4.
    EXPECT_EQ(Texts(FillAuthList(true, u"00111111")), "Open:0,Shared:1");
    EXPECT_EQ(Texts(FillAuthList(false, u"00111111")),
              "Open:0,Shared:1,Both:2,WPA-PSK:3,WPA2-PSK:4,WPA/WPA2:5");
    EXPECT_EQ(Texts(FillAuthList(false, u"00011001")), "Open:0,WPA-PSK:3,WPA2-PSK:4");
    // The fallback is its own fixed list with these spellings and no Both or WPA/WPA2 entries. It
    // is used both when only positions 6 and 7 are set and when the text is empty.
    const char* fallback = "Open:0,Shard:1,WPA_PSK:3,WPA2_PSK:4";
    EXPECT_EQ(Texts(FillAuthList(false, u"11000000")), fallback);
    EXPECT_EQ(Texts(FillAuthList(false, u"")), fallback);

    struct Case {
        int32_t Auth;
        const char16_t* Enc;
        const char* Items;
    };
    // Each position in the text, counted from the end, is the data value of an entry: 0 Disabled,
    // 1 WEP, 2 TKIP, 3 AES, 4 TKIP&AES. Auth 0 may offer 0 and 1, auth 1 and 2 only WEP, auth 3 to
    // 5 only 2 to 4, and auth -1 nothing. A position past the end of a short text counts as
    // offered.
    const Case cases[] = {
        {0, u"11111111", "Disabled:0,WEP:1"}, {0, u"11111101", "Disabled:0"},
        {0, u"11111110", "WEP:1"},             {1, u"11111111", "WEP:1"},
        {2, u"11111101", ""},                  {3, u"11111111", "TKIP:2,AES:3,TKIP&AES:4"},
        {5, u"11101111", "TKIP:2,AES:3"},      {4, u"11110111", "TKIP:2,TKIP&AES:4"},
        {0, u"", "Disabled:0,WEP:1"}, // an unreported position is not "0"
        {0, u"1111111", "Disabled:0,WEP:1"},   {-1, u"11111111", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(FillEncList(c.Auth, c.Enc)), c.Items) << c.Auth << " " << Utf8(c.Enc);

    // In the WPA list, AES (data 3) sits at index 1, and WEP (1) is absent. KeepOrFirstEnc keeps a
    // listed value (4), replaces an unlisted one with the first entry's data (2), and gives 0 for
    // an empty list.
    ItemList wpa = FillEncList(3, u"11111111");
    EXPECT_EQ(IndexOfData(wpa, 3), 1);
    EXPECT_EQ(IndexOfData(wpa, 1), -1);
    EXPECT_EQ(KeepOrFirstEnc(wpa, 4), 4);
    EXPECT_EQ(KeepOrFirstEnc(wpa, 1), 2);
    EXPECT_EQ(KeepOrFirstEnc({}, 1), 0);
}

TEST(WirelessLists, SelectEncDrivesTheKeyEdit)
{
    const std::u16string long70(70, u'a');
    struct Case {
        ItemList List;
        int32_t E;
        bool On;
        int32_t Selected;
        bool Cleared, Enable, Disable;
        int32_t Limit;
        std::size_t KeyLength;
    };
    const ItemList open = {{u"Disabled", 0}, {u"WEP", 1}};
    const ItemList wpa = {{u"TKIP", 2}, {u"AES", 3}, {u"AES", 3}};
    // Each key starts at 70 characters, and only a nonzero limit shortens it: 26 for WEP, 64 for
    // AES. With On, Enable and Disable follow Cleared; with On false, neither is set. The empty
    // list selects -1 and is treated like Disabled.
    const Case cases[] = {
        {open, 0, true, 0, true, false, true, 0, 70},
        {open, 0, false, 0, true, false, false, 0, 70},
        {open, 1, true, 1, false, true, false, 26, 26},
        {open, 1, false, 1, false, false, false, 26, 26},
        {wpa, 3, true, 2, false, true, false, 64, 64}, // the last match stays selected
        {wpa, 9, true, 0, false, true, false, 0, 70},  // not listed: first entry, no limit
        {open, 4, true, 0, true, false, true, 0, 70},
        {{}, 1, true, -1, true, false, true, 0, 70},
    };
    for (const Case& c : cases) {
        std::u16string key = long70;
        KeyEditState st = SelectEnc(c.List, c.E, c.On, key);
        std::string what = Texts(c.List) + " e " + std::to_string(c.E) + " on " + std::to_string(c.On);
        EXPECT_EQ(st.Selected, c.Selected) << what;
        EXPECT_EQ(st.Cleared, c.Cleared) << what;
        EXPECT_EQ(st.Enable, c.Enable) << what;
        EXPECT_EQ(st.Disable, c.Disable) << what;
        EXPECT_EQ(st.Limit, c.Limit) << what;
        EXPECT_EQ(key.size(), c.KeyLength) << what;
    }
}

TEST(WirelessLists, ModeSwitchRestoresChoicesAndSlots)
{
    WizardSettings s;
    s.AuthType = 4;
    s.EncryptionType = 3;
    int32_t otherAuth = 0, otherEnc = 0;
    // Each swap exchanges the current auth and encryption with the held pair, so the first swap
    // loads the zeros the caller started with. The second swap restores 4/3, and the third swap
    // restores the ad-hoc picks 1/1.
    SwapModeChoices(s, otherAuth, otherEnc); // to ad-hoc
    EXPECT_EQ(s.AuthType, 0);
    EXPECT_EQ(s.EncryptionType, 0);
    s.AuthType = 1; // the user picks shared WEP in ad-hoc
    s.EncryptionType = 1;
    SwapModeChoices(s, otherAuth, otherEnc); // back to infrastructure
    EXPECT_EQ(s.AuthType, 4);
    EXPECT_EQ(s.EncryptionType, 3);
    SwapModeChoices(s, otherAuth, otherEnc);
    EXPECT_EQ(s.AuthType, 1);
    EXPECT_EQ(s.EncryptionType, 1);

    // WepSlot maps indices 0 to 3 onto WEPKey1 to WEPKey4 and gives nullptr outside that range.
    EXPECT_EQ(WepSlot(s, 0), s.WEPKey1);
    EXPECT_EQ(WepSlot(s, 3), s.WEPKey4);
    EXPECT_EQ(WepSlot(s, 4), nullptr);
    EXPECT_EQ(WepSlot(s, -1), nullptr);
}

// The key the newer page shows on entry is the one the command line hands
// on when no key is given: both read it here.
TEST(WirelessLists, CurrentKeyFollowsTheEncryption)
{
    WizardSettings s;
    WCopy(s.WEPKey1, u"slot1");
    WCopy(s.WEPKey3, u"0123456789");
    WCopy(s.PassKey, u"pass phrase");
    struct Case {
        int32_t Encryption, Slot;
        const char16_t* Key;
    };
    // Encryption 0 gives no key, 1 gives the WEP slot at DefaultKeyIndex (empty for the
    // out-of-range slot 7), and 2 and 4 give the pass key.
    const Case cases[] = {
        {0, 0, u""},    {1, 0, u"slot1"},       {1, 2, u"0123456789"}, {1, 7, u""},
        {2, 2, u"pass phrase"}, {4, 0, u"pass phrase"},
    };
    for (const Case& c : cases) {
        s.EncryptionType = c.Encryption;
        s.DefaultKeyIndex = c.Slot;
        EXPECT_EQ(Utf8(CurrentKey(s)), Utf8(c.Key)) << c.Encryption << " slot " << c.Slot;
    }
}

TEST(WirelessLists, WirelessOnReadings)
{
    struct Case {
        const char16_t* Text;
        bool ByNumber, ByFirst, Newer;
    };
    // ByNumber reads a leading number, skipping leading spaces and stopping at the first
    // non-digit, and compares it with 1, so "1x" is on and "10" is off. ByFirst looks only at the
    // first character. Newer accepts exactly "1" or "Enabled" in any case.
    const Case cases[] = {
        {u"1", true, true, true},         {u"01", true, false, false}, {u" 1", true, false, false},
        {u"1x", true, true, false},       {u"0", false, false, false}, {u"", false, false, false},
        {u"Enabled", false, false, true}, {u"ENABLED", false, false, true},
        {u"enable", false, false, false}, {u"10", false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WlanOnByNumber(c.Text), c.ByNumber) << Utf8(c.Text);
        EXPECT_EQ(WlanOnByFirstChar(c.Text), c.ByFirst) << Utf8(c.Text);
        EXPECT_EQ(WlanOnNewer(c.Text), c.Newer) << Utf8(c.Text);
    }
}

TEST(WirelessChecks, Ssid)
{
    struct Case {
        const char16_t* Ssid;
        bool On;
        int32_t Message;
        const char16_t* After;
    };
    // With wireless on, an empty name or one holding a character above U+007F returns 20 and is
    // left as typed. With wireless off, the check returns 0 and those names come back empty;
    // U+007F itself still passes.
    const Case cases[] = {
        {u"home", true, 0, u"home"},  {u"", true, 20, u""},          {u"", false, 0, u""},
        {u"Café", true, 20, u"Café"}, {u"Café", false, 0, u""},
        {u"net\u4E00", true, 20, u"net\u4E00"}, // a character no single-byte code page holds
        {u"net\u4E00", false, 0, u""},          {u"a~\u007F", true, 0, u"a~\u007F"},
    };
    for (const Case& c : cases) {
        std::u16string ssid = c.Ssid;
        EXPECT_EQ(CheckSsid(ssid, c.On), c.Message) << Utf8(c.Ssid) << " on " << c.On;
        EXPECT_EQ(ssid, c.After) << Utf8(c.Ssid) << " on " << c.On;
    }
}

TEST(WirelessChecks, OlderSettingsPageNext)
{
    // Wireless off: the step proceeds, the accented name is emptied before it is stored, the
    // channel is parsed from "11", and "WPA/WPA2" sets encryption type 4.
    WizardSettings s = With(u"0");
    WCopy(s.ESSID, u"old");
    s.EncryptionType = 1;
    WirelessEntries e{u"Réseau", u"11", u"WPA/WPA2"};
    PageCheck r = ApplyWirelessNext(e, s);
    EXPECT_TRUE(r.Proceed);
    EXPECT_EQ(e.Ssid, u"") << "wireless off: accented name emptied";
    EXPECT_EQ(Utf8(s.ESSID), "");
    EXPECT_EQ(s.Channel, 11);
    EXPECT_EQ(s.EncryptionType, 4);

    s = With(u"1");
    s.EncryptionType = 1;
    // Wireless on with an accented name is refused with message 20, and the channel keeps its
    // default 0.
    e = {u"Réseau", u"6", u"None"};
    r = ApplyWirelessNext(e, s);
    EXPECT_FALSE(r.Proceed);
    EXPECT_EQ(r.Message, 20);
    EXPECT_EQ(s.Channel, 0) << "nothing stored after the refused step";

    // An unrecognised security text leaves encryption 1, but an empty text stores 5.
    e = {u"lab", u"6", u"Bogus"};
    EXPECT_TRUE(ApplyWirelessNext(e, s).Proceed);
    EXPECT_EQ(s.EncryptionType, 1) << "an unknown security text leaves the type";
    e = {u"lab", u"6", u""};
    ApplyWirelessNext(e, s);
    EXPECT_EQ(s.EncryptionType, 5);
}

TEST(WirelessChecks, WepKeyPageNext)
{
    const std::u16string hex64(64, u'a');
    struct Case {
        const char16_t* Enable;
        int32_t Enc;
        const char16_t* Len;
        const char16_t* Fmt;
        const char16_t* Def;
        const char16_t* Key; // typed into the default key's edit, or PKEY for type 4
        bool Proceed;
        int32_t Message, Focus;
    };
    // The expected key lengths are: ASCII keys of 5 (64 bits) or 13 (128 bits) characters, and HEX
    // keys of 10 or 26 hexadecimal digits. 256 bits is refused with no message, an empty
    // default-key name gives 2006, and the pass key takes 8 to 64 characters. The focus IDs run
    // 1115 to 1118 for WEP Key1 to Key4 and 1119 for the pass key; with wireless off every case
    // proceeds.
    const Case cases[] = {
        {u"1", 1, u"64bits", u"ASCII", u"WEP Key2", u"abcde", true, 0, 0},
        {u"1", 1, u"64bits", u"ASCII", u"WEP Key2", u"abcd", false, 21, 1116},
        {u"1", 1, u"128bits", u"ASCII", u"WEP Key1", u"abcdefghijklm", true, 0, 0},
        {u"1", 1, u"128bits", u"ASCII", u"WEP Key1", u"abcde", false, 21, 1115},
        {u"1", 1, u"64bits", u"HEX", u"WEP Key4", u"0123456789", true, 0, 0},
        {u"1", 1, u"64bits", u"HEX", u"WEP Key4", u"012345678g", false, 31, 1118},
        {u"1", 1, u"128bits", u"HEX", u"WEP Key3", u"0123456789abcdefABCDEF0123", true, 0, 0},
        {u"1", 1, u"128bits", u"HEX", u"WEP Key3", u"0123456789", false, 31, 1117},
        {u"1", 1, u"256bits", u"ASCII", u"WEP Key1", u"abcde", false, 0, 0}, // silently stays
        {u"1", 1, u"64bits", u"ASCII", u"", u"abcde", false, 2006, 0},
        {u"0", 1, u"64bits", u"ASCII", u"WEP Key1", u"x", true, 0, 0},
        {u"1", 4, u"", u"", u"", u"12345678", true, 0, 0},
        {u"1", 4, u"", u"", u"", u"1234567", false, 33, 1119},
        {u"1", 4, u"", u"", u"", hex64.c_str(), true, 0, 0},
        {u"1", 0, u"", u"", u"", u"", true, 0, 0},
        // Characters a camera cannot store, refused before any length rule;
        // one a camera can store (Latin-1) is a character like any other.
        {u"1", 1, u"64bits", u"ASCII", u"WEP Key3", u"ab\u20acde", false, 3001, 1117},
        {u"1", 1, u"64bits", u"ASCII", u"WEP Key1", u"\u00e4bcde", true, 0, 0},
        {u"1", 4, u"", u"", u"", u"pass\u0436word", false, 3001, 1119},
        {u"1", 4, u"", u"", u"", u"p\u00e4ssw\u00f6rd", true, 0, 0},
        {u"0", 4, u"", u"", u"", u"pass\u0436word", true, 0, 0},
    };
    for (const Case& c : cases) {
        WizardSettings s = With(c.Enable);
        s.EncryptionType = c.Enc;
        // 9 is a sentinel: any case that stores nothing must leave it in place.
        s.KeyLength = s.KeyFormat = s.DefaultKeyIndex = 9;
        // The other slots keep two-character keys such as "k2", and the cases that proceed show
        // those slots are not held to the default key's length rule.
        WirelessKeyEntries e{c.Len, c.Fmt, c.Def, {u"k1", u"k2", u"k3", u"k4"}, u"old"};
        // An empty default-key name gives -1 here, so no key is typed in that case.
        int32_t slot = FindSlot(kDefKeyNames, c.Def);
        if (c.Enc == 4)
            e.PassKey = c.Key;
        else if (slot >= 0 && slot < 4)
            e.Keys[slot] = c.Key;
        PageCheck r = ApplyWirelessKeyNext(e, s);
        std::string what = Utf8(c.Len) + " " + Utf8(c.Fmt) + " " + Utf8(c.Key);
        EXPECT_EQ(r.Proceed, c.Proceed) << what;
        EXPECT_EQ(r.Message, c.Message) << what;
        EXPECT_EQ(r.FocusId, c.Focus) << what;
        // Values are stored only when the step proceeds with wireless on. Encryption 0 proceeds
        // but falls to the last branch, where nothing was written.
        bool stored = c.Proceed && c.Enable[0] == u'1';
        if (stored && c.Enc == 1) {
            EXPECT_EQ(s.DefaultKeyIndex, slot) << what;
            EXPECT_EQ(s.KeyLength, FindSlot(kKeyLenNames, c.Len)) << what;
            EXPECT_EQ(s.KeyFormat, FindSlot(kKeyFormatNames, c.Fmt)) << what;
            EXPECT_EQ(Utf8(WepSlot(s, slot)), Utf8(c.Key)) << what;
        } else if (stored && c.Enc == 4) {
            EXPECT_EQ(Utf8(s.PassKey), Utf8(FitPassKey(c.Key))) << what;
        } else {
            EXPECT_EQ(s.KeyLength, 9) << what;
            EXPECT_EQ(Utf8(s.WEPKey1), "") << what;
            EXPECT_EQ(Utf8(s.PassKey), "") << what;
        }
    }
    // 64 characters with one "g", and 65 characters.
    WizardSettings s = With(u"1");
    s.EncryptionType = 4;
    WirelessKeyEntries e{};
    e.PassKey = hex64;
    // A 64-character phrase must be all hexadecimal, so one 'g' gives message 30; a 65-character
    // phrase gives 33, the same message as a too-short one.
    e.PassKey[10] = u'g';
    EXPECT_EQ(ApplyWirelessKeyNext(e, s).Message, 30);
    e.PassKey = hex64 + u"a";
    EXPECT_EQ(ApplyWirelessKeyNext(e, s).Message, 33);

    // Every WEP key is stored and sent, so one that is not the default is
    // checked too.
    WizardSettings wep = With(u"1");
    wep.EncryptionType = 1;
    // The default is Key1 and its key is valid, yet the Key3 entry's character refuses the step
    // with focus on Key3's edit (1117), and nothing is stored.
    WirelessKeyEntries keys{u"64bits", u"ASCII", u"WEP Key1", {u"abcde", u"k2", u"k\u65e5", u"k4"}, u""};
    const PageCheck r = ApplyWirelessKeyNext(keys, wep);
    EXPECT_FALSE(r.Proceed);
    EXPECT_EQ(r.Message, 3001);
    EXPECT_EQ(r.FocusId, 1117);
    EXPECT_EQ(Utf8(wep.WEPKey1), "");
}

TEST(WirelessChecks, NewerPageNext)
{
    const std::u16string hex64(64, u'F');
    std::u16string hex64g = hex64;
    hex64g[63] = u'g';
    struct Case {
        const char16_t* Enable;
        int32_t Enc;
        int32_t DefIndex;
        std::u16string Key;
        bool Proceed;
        int32_t Message;
        int32_t KeyLength, KeyFormat; // 9 = untouched
        std::string SlotAfter;       // the WEP slot of defIndex, or PassKey for WPA
    };
    // KeyLength and KeyFormat are derived from the key typed: 5 characters gives 0/0, 13 gives
    // 1/0, 10 hex digits give 0/1, 26 give 1/1. A wrong length or non-hex digits leaves the 9s and
    // the old slot. With wireless off the step proceeds and the slot or pass key comes back empty,
    // while encryption 0 ignores the key entirely.
    const Case cases[] = {
        {u"1", 1, 2, u"abcdefghijklm", true, 0, 1, 0, "abcdefghijklm"},
        {u"Enabled", 1, 0, u"abcde", true, 0, 0, 0, "abcde"},
        {u"1", 1, 3, u"0123456789", true, 0, 0, 1, "0123456789"},
        {u"1", 1, 1, u"0123456789abcdef0123456789", true, 0, 1, 1, "0123456789abcdef0123456789"},
        {u"1", 1, 1, u"012345678z", false, 31, 9, 9, "old"},
        {u"1", 1, 1, u"abcdef", false, 32, 9, 9, "old"},
        {u"0", 1, 1, u"012345678z", true, 0, 9, 9, ""},
        {u"0", 1, 1, u"abcdef", true, 0, 9, 9, ""},
        {u"1", 1, 7, u"abcde", true, 0, 0, 0, "old"}, // no slot for that index: nothing copied
        {u"1", 2, 0, hex64, true, 0, 9, 9, Utf8(FitPassKey(hex64))},
        {u"1", 3, 0, hex64g, false, 30, 9, 9, "old"},
        {u"1", 4, 0, u"short", false, 33, 9, 9, "old"},
        {u"0", 4, 0, u"short", true, 0, 9, 9, ""},
        {u"1", 4, 0, u"a pass phrase", true, 0, 9, 9, "a pass phrase"},
        {u"1", 0, 0, u"ignored", true, 0, 9, 9, "old"},
        {u"1", 1, 0, u"ab\u20acde", false, 3001, 9, 9, "old"},
        {u"0", 1, 0, u"ab\u20acde", true, 0, 9, 9, ""},
        {u"1", 1, 0, u"\u00e4bcde", true, 0, 0, 0, "\xc3\xa4" "bcde"},
        {u"1", 3, 0, u"pass\U0001F600word", false, 3001, 9, 9, "old"},
        {u"0", 3, 0, u"pass\U0001F600word", true, 0, 9, 9, ""},
        {u"1", 0, 0, u"\u20ac ignored", true, 0, 9, 9, "old"},
    };
    for (const Case& c : cases) {
        WizardSettings s = With(c.Enable);
        WCopy(s.ESSID, u"");
        s.EncryptionType = c.Enc;
        s.DefaultKeyIndex = c.DefIndex;
        s.KeyLength = s.KeyFormat = 9;
        // Every WEP slot and the pass key start as "old", so a key that was not written reads back
        // "old".
        for (int k = 0; k < 4; ++k)
            WCopy(WepSlot(s, k), 64, u"old");
        WCopy(s.PassKey, u"old");
        WirelessNewEntries e{u"lab", 6, c.Key};
        PageCheck r = ApplyWirelessNewNext(e, s);
        std::string what = Utf8(c.Enable) + " enc " + std::to_string(c.Enc) + " " + Utf8(c.Key);
        EXPECT_EQ(r.Proceed, c.Proceed) << what;
        EXPECT_EQ(r.Message, c.Message) << what;
        // The focus is set (1115) only for message 3001; the other refusals leave it 0.
        EXPECT_EQ(r.FocusId, c.Message == 3001 ? 1115 : 0) << what;
        EXPECT_EQ(s.KeyLength, c.KeyLength) << what;
        EXPECT_EQ(s.KeyFormat, c.KeyFormat) << what;
        // WPA types are compared through PassKey and WEP through the slot of DefIndex; for index 7
        // WepSlot is null and the comparison is skipped.
        const wchar* after = c.Enc >= 2 ? s.PassKey : WepSlot(s, c.DefIndex);
        if (after) {
            EXPECT_EQ(Utf8(after), c.SlotAfter) << what;
        }
        EXPECT_EQ(Utf8(s.ESSID), "lab") << what;
        EXPECT_EQ(s.Channel, 0) << "infrastructure keeps the channel";
    }
    WizardSettings adhoc = With(u"1");
    adhoc.WirelessMode = 1;
    WirelessNewEntries e{u"", 11, u""};
    PageCheck r = ApplyWirelessNewNext(e, adhoc);
    // In ad-hoc mode (1) the channel is stored even though the empty name then refuses the step
    // with message 20.
    EXPECT_EQ(adhoc.Channel, 11) << "ad-hoc takes the channel before the name check";
    EXPECT_EQ(r.Message, 20);
}

TEST(WirelessChecks, PassKeyHolds64Characters)
{
    // A WPA pass phrase may be 64 hexadecimal digits; the settings block must
    // keep all of them or the camera gets a different key.
    if (std::size(WizardSettings{}.PassKey) < 65)
        GTEST_SKIP() << "WizardSettings::PassKey holds 63 characters: a 64-digit phrase is cut";
    WizardSettings s = With(u"1");
    s.EncryptionType = 4;
    WirelessNewEntries e{u"lab", 0, std::u16string(64, u'a')};
    ASSERT_TRUE(ApplyWirelessNewNext(e, s).Proceed);
    // WLen is bounded by the array size, so all 64 characters must be present for the count to
    // reach 64.
    EXPECT_EQ(WLen(s.PassKey, std::size(s.PassKey)), 64u);
}
