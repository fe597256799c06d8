// The newer one-page wireless form driven through its real widgets.
#include "ui/support/UiTestMain.h"

#include "wizard/Navigation.h"
#include "pages/DlgWirelessNew.h"
#include "dialog/MessageBox.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "ui/support/HostRecorder.h"
#include "ui/support/TempSkin.h"

#include <QTest>

#include <memory>
#include <string>

using namespace orv;
using namespace orv::test;

namespace {

using Pg = CDlgWirelessNew;

// Builds the page's settings file: a background picture, then nine control sections placed 30
// pixels apart, so "SSID" sits at y=10, "KEY" at y=40 and "Adhoc" at y=250. Each is 200 x 22, so a
// click at (6, 11) lands on one control only.
std::string PageIni()
{
    std::string ini = "[DlgWirelessNEW]\nbackground=bg.png\n";
    int y = 10;
    for (const char* c : {"SSID", "KEY", "CHANNEL", "WLanON", "WLanOFF", "Authentication", "Encryption",
                          "Infrastructure", "Adhoc"}) {
        ini += std::string("[DlgWirelessNEW.") + c + "]\nx=10\ny=" + std::to_string(y) + "\nw=200\nh=22\n";
        y += 30;
    }
    // A second KEY section sets Maxlen=64, the length of the longest pass phrase the tests type.
    // Each message number maps to its own name, so Shown() tells which refusal appeared.
    return ini + "[DlgWirelessNEW.KEY]\nMaxlen=64\n"
                 "[Message]\nMessage20=M20\nMessage30=M30\nMessage31=M31\nMessage32=M32\nMessage33=M33\n";
}

// Each test opens the page over a temporary skin, with a recording host widget as parent and a
// hook whose Calls() lists the message boxes the page raised.
class NewerWirelessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings file names bg.png, so the picture has to exist before any page is opened.
        skin.WritePicture(QStringLiteral("Image/bg.png"), 640, 480);
        skin.WriteIni(PageIni());
        WCopy(s.WirelessEnableText, u"Enabled");
        WCopy(s.ESSID, u"home");
        WCopy(s.EncryptionText, u"00011111");     // Disabled, WEP, TKIP, AES, TKIP&AES
        WCopy(s.AuthenticationText, u"00111111"); // all six authentications
        // Eleven trailing ones. Counted from the right they stand for channels 1 to 11, the eleven
        // entries the ad-hoc test expects.
        WCopy(s.ChannelRange, u"00000000000000000000011111111111");
        s.Channel = 6;
    }
    // Builds a fresh page on each call; assigning to page destroys the previous one, so a test can
    // change s and open again. Create runs before InitFromSettings, the same order MakePage uses.
    Pg& Open()
    {
        page = std::make_unique<Pg>(&host);
        page->Create();
        page->InitFromSettings(&s);
        page->show();
        return *page;
    }
    void Click(int id) { QTest::mouseClick(page->FindCtrl(id), Qt::LeftButton, {}, QPoint(6, 11)); }
    CComboBox* Combo(int id) { return page->FindCtrlAs<CComboBox>(id); }
    CEdit* Edit(int id) { return page->FindCtrlAs<CEdit>(id); }
    CRadioButton* Radio(int id) { return page->FindCtrlAs<CRadioButton>(id); }
    QString Key() { return Edit(Pg::IDC_KEY)->text(); }
    // setCurrentIndex alone does not emit activated, the signal a user's pick sends, so it is
    // emitted by hand. A missing entry fails the test here instead of selecting index -1.
    void Choose(int id, const QString& text)
    {
        CComboBox* combo = Combo(id);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // The key as a user types it: select all, then the keys one by one.
    void TypeKey(const QString& text)
    {
        // Deleting the selection first makes the typed text replace the stored key. keyClicks
        // sends real key events, so the edit's own length limit and change handling apply as they
        // would for a user.
        Edit(Pg::IDC_KEY)->selectAll();
        QTest::keyClick(Edit(Pg::IDC_KEY), Qt::Key_Delete);
        QTest::keyClicks(Edit(Pg::IDC_KEY), text);
    }
    QStringList Items(int id)
    {
        QStringList out;
        for (int i = 0; i < Combo(id)->count(); ++i)
            out << Combo(id)->itemText(i);
        return out;
    }
    // Clears both records first so earlier traffic cannot count. Drain delivers the posted
    // messages, and only one carrying kNavNext means the page moved on.
    bool Next()
    {
        host.messages.clear();
        boxes.Clear();
        page->SendCommand(IDC_NEXT); // as the picture button does
        for (const RecordedMessage& m : host.Drain())
            if (m.WParam == kNavNext)
                return true;
        return false;
    }
    // Joins the texts of every recorded box with commas, e.g. "M31", or gives "" when none was
    // shown.
    std::string Shown()
    {
        std::string out;
        for (const MessageBoxCall& c : boxes.Calls())
            out += (out.empty() ? "" : ",") + Utf8(c.Text);
        return out;
    }

    // Declared first, so its constructor points the program folder at the temporary skin before
    // any page is built, and it is destroyed last.
    TempSkin skin;
    HostRecorder host;
    WizardSettings s;
    MessageBoxHook boxes;
    // Declared last, so the page is destroyed before the host widget it was created under.
    std::unique_ptr<Pg> page;
};

} // namespace

TEST_F(NewerWirelessTest, EntryShowsTheCamerasChoices)
{
    // AuthType 4 picks the fifth authentication, WPA2-PSK. EncryptionType 3 shows AES although AES
    // is only second in the WPA-only list, so that list is not indexed by the stored type.
    s.AuthType = 4;
    s.EncryptionType = 3;
    WCopy(s.PassKey, u"passphrase");
    Open();
    EXPECT_TRUE(Radio(Pg::IDC_WLANON)->isChecked());
    EXPECT_TRUE(Radio(Pg::IDC_INFRA)->isChecked());
    // In infrastructure the channel list holds only "Auto", whatever ChannelRange allows.
    EXPECT_EQ(Items(Pg::IDC_CHANNEL), QStringList({"Auto"}));
    EXPECT_EQ(Items(Pg::IDC_AUTH), QStringList({"Open", "Shared", "Both", "WPA-PSK", "WPA2-PSK", "WPA/WPA2"}));
    EXPECT_EQ(Combo(Pg::IDC_AUTH)->currentText(), "WPA2-PSK");
    EXPECT_EQ(Items(Pg::IDC_ENC), QStringList({"TKIP", "AES", "TKIP&AES"}));
    EXPECT_EQ(Combo(Pg::IDC_ENC)->currentText(), "AES");
    EXPECT_EQ(Key(), "passphrase");
    EXPECT_TRUE(Edit(Pg::IDC_KEY)->isEnabled());
    EXPECT_EQ(Edit(Pg::IDC_SSID)->text(), "home");

    // Without authentication capabilities: the fixed four, with their own texts.
    WCopy(s.AuthenticationText, u"00000000");
    // Reopening builds a new page from the changed capability text.
    Open();
    EXPECT_EQ(Items(Pg::IDC_AUTH), QStringList({"Open", "Shard", "WPA_PSK", "WPA2_PSK"}));
}

TEST_F(NewerWirelessTest, WirelessOnTextsAndEnabling)
{
    // Wireless counts as on for "Enabled" in any letter case or for "1". Every other text, the
    // empty one included, means off, and the settings controls follow the radios.
    struct Case {
        const char16_t* Text;
        bool On;
    } cases[] = {{u"Enabled", true}, {u"ENABLED", true}, {u"1", true}, {u"0", false}, {u"Disabled", false},
                 {u"", false}};
    for (const Case& c : cases) {
        WCopy(s.WirelessEnableText, c.Text);
        // Open authentication with WEP keeps the key edit enabled while wireless is on, so its
        // state depends on the radios alone.
        s.AuthType = 0;
        s.EncryptionType = 1;
        Open();
        EXPECT_EQ(Radio(Pg::IDC_WLANON)->isChecked(), c.On) << Utf8(c.Text);
        EXPECT_EQ(Radio(Pg::IDC_WLANOFF)->isChecked(), !c.On) << Utf8(c.Text);
        for (int id : {Pg::IDC_SSID, Pg::IDC_CHANNEL, Pg::IDC_AUTH, Pg::IDC_ENC, Pg::IDC_INFRA, Pg::IDC_ADHOC,
                       Pg::IDC_KEY})
            EXPECT_EQ(page->FindCtrl(id)->isEnabled(), c.On) << Utf8(c.Text) << " id " << id;
    }
    // Switching it on and off by the radios.
    Click(Pg::IDC_WLANON);
    // The loop's last case, the empty text, left wireless off. Clicking the on radio writes "1"
    // into the settings at once.
    EXPECT_EQ(Utf8(s.WirelessEnableText), "1");
    EXPECT_FALSE(Radio(Pg::IDC_WLANOFF)->isChecked());
    EXPECT_TRUE(Edit(Pg::IDC_KEY)->isEnabled());
    // Disabled encryption leaves no key to type, so the edit greys out while wireless stays on.
    Choose(Pg::IDC_ENC, "Disabled");
    EXPECT_FALSE(Edit(Pg::IDC_KEY)->isEnabled());
    Click(Pg::IDC_WLANOFF);
    EXPECT_EQ(Utf8(s.WirelessEnableText), "0");
    EXPECT_FALSE(Edit(Pg::IDC_SSID)->isEnabled());
}

TEST_F(NewerWirelessTest, WepKeyByLengthLandsInTheDefaultSlot)
{
    // An ASCII key of 5 or 13 characters or a hex key of 10 or 26 gives length 0 or 1 and format 0
    // or 1. A bad hex digit shows M31, and any other length shows M32.
    struct Case {
        const char* Key;
        const char* Message;
        int KeyLength, KeyFormat;
    } cases[] = {
        {"abcde", "", 0, 0},
        {"0123456789", "", 0, 1},
        {"abcdefghijklm", "", 1, 0},
        {"0123456789abcdefABCDEF0123", "", 1, 1},
        {"012345678g", "M31", 9, 9},
        {"0123456789abcdefABCDEF012x", "M31", 9, 9},
        {"abcdef", "M32", 9, 9},
        {"", "M32", 9, 9},
    };
    for (const Case& c : cases) {
        s.AuthType = 0;
        s.EncryptionType = 1;
        // DefaultKeyIndex 2 is the third slot, WEPKey3. The 9s mark length and format so that a
        // refused key is seen to leave them untouched.
        s.DefaultKeyIndex = 2;
        s.KeyLength = 9;
        s.KeyFormat = 9;
        WCopy(s.WEPKey3, u"old");
        Open();
        // The edit opens showing the default slot's key.
        EXPECT_EQ(Key(), "old");
        TypeKey(QString::fromLatin1(c.Key));
        EXPECT_EQ(Next(), *c.Message == 0) << c.Key;
        EXPECT_EQ(Shown(), c.Message) << c.Key;
        EXPECT_EQ(s.KeyLength, c.KeyLength) << c.Key;
        EXPECT_EQ(s.KeyFormat, c.KeyFormat) << c.Key;
        // A refused key leaves "old" in the slot and an accepted one replaces it. Slot one stays
        // empty, so only the default slot is written.
        EXPECT_EQ(Utf8(s.WEPKey3), *c.Message ? "old" : c.Key);
        EXPECT_EQ(s.WEPKey1[0], 0);
    }
}

// A 64-character key must be all hex, or M30 is shown. Shorter keys need at least 8 characters
// (M33 for 7), and 63 characters of any kind are accepted.
TEST_F(NewerWirelessTest, PassPhraseChecks)
{
    const std::string hex64 = "0123456789abcdefABCDEF0123456789abcdef0123456789abcdefABCDEF0123";
    // Guards the literal so the 64-character case tests what it claims.
    ASSERT_EQ(hex64.size(), 64u);
    struct Case {
        std::string Key;
        const char* Message;
    } cases[] = {
        {hex64, ""},
        {hex64.substr(0, 63) + "g", "M30"},
        {"1234567", "M33"},
        {"12345678", ""},
        {std::string(63, 'z'), ""},
    };
    for (const Case& c : cases) {
        // WPA-PSK with TKIP, so the key goes to PassKey rather than to a WEP slot.
        s.AuthType = 3;
        s.EncryptionType = 2;
        WCopy(s.PassKey, u"");
        Open();
        TypeKey(QString::fromStdString(c.Key));
        EXPECT_EQ(Next(), *c.Message == 0) << c.Key;
        EXPECT_EQ(Shown(), c.Message) << c.Key;
        EXPECT_EQ(Utf8(s.PassKey), *c.Message ? std::string() : c.Key);
    }
}

TEST_F(NewerWirelessTest, WirelessOffEmptiesWhatDoesNotFit)
{
    // With wireless off, the accented name and a pass phrase too short for WPA go through without
    // a box, and Next empties both.
    WCopy(s.WirelessEnableText, u"0");
    WCopy(s.ESSID, u"Caf\u00e9 \u00fcber");
    s.AuthType = 3;
    s.EncryptionType = 2;
    WCopy(s.PassKey, u"short");
    Open();
    EXPECT_EQ(Edit(Pg::IDC_SSID)->text(), QStringLiteral("Café über"));
    EXPECT_TRUE(Next());
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(s.ESSID[0], 0);
    EXPECT_TRUE(Edit(Pg::IDC_SSID)->text().isEmpty());
    EXPECT_EQ(s.PassKey[0], 0);

    // The same name with wireless on is refused.
    WCopy(s.WirelessEnableText, u"1");
    WCopy(s.ESSID, u"Caf\u00e9");
    // A pass phrase of valid length, so only the name can be refused.
    WCopy(s.PassKey, u"longenough");
    Open();
    EXPECT_FALSE(Next());
    EXPECT_EQ(Shown(), "M20");
    EXPECT_EQ(Utf8(s.ESSID), "Café");
}

TEST_F(NewerWirelessTest, ModeSwitchRestoresTheChoices)
{
    s.AuthType = 3;
    s.EncryptionType = 3;
    WCopy(s.PassKey, u"infra-pass");
    Open();

    // Ad-hoc offers only Open and Shared and starts from Open with no encryption, so the key edit
    // is disabled and empty.
    Click(Pg::IDC_ADHOC);
    EXPECT_EQ(s.WirelessMode, 1);
    EXPECT_FALSE(Radio(Pg::IDC_INFRA)->isChecked());
    EXPECT_EQ(Items(Pg::IDC_AUTH), QStringList({"Open", "Shared"}));
    EXPECT_EQ(s.AuthType, 0); // this mode starts from nothing chosen
    EXPECT_EQ(s.EncryptionType, 0);
    EXPECT_EQ(Combo(Pg::IDC_ENC)->currentText(), "Disabled");
    EXPECT_FALSE(Edit(Pg::IDC_KEY)->isEnabled());
    EXPECT_TRUE(Key().isEmpty());
    // Shared forces WEP, the only encryption left for it.
    Choose(Pg::IDC_AUTH, "Shared");
    EXPECT_EQ(s.AuthType, 1);
    EXPECT_EQ(s.EncryptionType, 1);
    EXPECT_EQ(Items(Pg::IDC_ENC), QStringList({"WEP"}));

    // Back in infrastructure the WPA-PSK/AES pair returns, so each mode keeps its own choices.
    Click(Pg::IDC_INFRA);
    EXPECT_EQ(s.WirelessMode, 0);
    EXPECT_EQ(s.AuthType, 3);
    EXPECT_EQ(s.EncryptionType, 3);
    EXPECT_EQ(Combo(Pg::IDC_AUTH)->currentText(), "WPA-PSK");
    EXPECT_EQ(Combo(Pg::IDC_ENC)->currentText(), "AES");
    EXPECT_EQ(Items(Pg::IDC_CHANNEL), QStringList({"Auto"}));
    // The pass phrase typed for infrastructure outlived the ad-hoc choices.
    EXPECT_EQ(Key(), "infra-pass");

    // Clicking the mode already chosen swaps nothing.
    Click(Pg::IDC_INFRA);
    EXPECT_EQ(s.AuthType, 3);
    EXPECT_EQ(s.EncryptionType, 3);
    EXPECT_TRUE(Radio(Pg::IDC_INFRA)->isChecked());

    // Ad-hoc likewise gets back the Shared/WEP pair it had.
    Click(Pg::IDC_ADHOC);
    EXPECT_EQ(s.AuthType, 1);
    EXPECT_EQ(s.EncryptionType, 1);
    EXPECT_EQ(Combo(Pg::IDC_AUTH)->currentText(), "Shared");
    EXPECT_EQ(Combo(Pg::IDC_ENC)->currentText(), "WEP");
}

TEST_F(NewerWirelessTest, AdhocChannelsAndTheStoredChannel)
{
    s.WirelessMode = 1;
    Open();
    // Ad-hoc lists the eleven channels ChannelRange allows and selects the stored 6.
    EXPECT_EQ(Items(Pg::IDC_CHANNEL).size(), 11);
    EXPECT_EQ(Combo(Pg::IDC_CHANNEL)->currentText(), "6");
    // Choosing writes s.Channel at once, and Next keeps that value.
    Choose(Pg::IDC_CHANNEL, "11");
    EXPECT_EQ(s.Channel, 11);
    EXPECT_TRUE(Next());
    EXPECT_EQ(s.Channel, 11);

    // From infrastructure (channel "Auto", 0) into ad-hoc: a real channel, never 0.
    s.WirelessMode = 0;
    // Channel 0 stands for "Auto", which ad-hoc does not list, so the first listed channel, 1, is
    // taken.
    s.Channel = 0;
    Open();
    Click(Pg::IDC_ADHOC);
    EXPECT_EQ(Combo(Pg::IDC_CHANNEL)->currentText(), "1");
    EXPECT_TRUE(Next());
    EXPECT_EQ(s.Channel, 1);
}

TEST_F(NewerWirelessTest, TypedKeySurvivesTheEncryptionChoices)
{
    s.AuthType = 3;
    s.EncryptionType = 2;
    // WPA-PSK with TKIP. The 30-character key fits a pass phrase but not a WEP key.
    Open();
    const QString typed = QStringLiteral("a-thirty-character-pass-phrase");
    // Longer than 26, so the later cut to a WEP key's length is visible.
    ASSERT_EQ(typed.size(), 30);
    TypeKey(typed);
    // Moving between WPA encryptions keeps the typed text.
    Choose(Pg::IDC_ENC, "AES");
    EXPECT_EQ(Key(), typed);
    EXPECT_EQ(s.EncryptionType, 3);

    // Open keeps no WPA encryption: the first entry ("Disabled") empties the edit.
    Choose(Pg::IDC_AUTH, "Open");
    EXPECT_EQ(s.EncryptionType, 0);
    EXPECT_TRUE(Key().isEmpty());
    EXPECT_FALSE(Edit(Pg::IDC_KEY)->isEnabled());

    // WEP brings the typed key back, cut to a WEP key's 26 characters.
    Choose(Pg::IDC_ENC, "WEP");
    EXPECT_TRUE(Edit(Pg::IDC_KEY)->isEnabled());
    // The edit's limit drops to 26, and the remembered text is cut to that length.
    EXPECT_EQ(Key(), typed.left(26));
    EXPECT_EQ(Edit(Pg::IDC_KEY)->LimitText(), 26);
}

TEST_F(NewerWirelessTest, FirstKeystrokeAfterAnEmptyKeyCounts)
{
    // No encryption and no key: the page empties an edit that is empty already.
    Open();
    ASSERT_EQ(Combo(Pg::IDC_ENC)->currentText(), "Disabled");
    // WEP enables the edit, and "x" is typed after the page last saw an empty key.
    Choose(Pg::IDC_ENC, "WEP");
    QTest::keyClicks(Edit(Pg::IDC_KEY), QStringLiteral("x"));
    // Choosing WEP again runs the encryption handling a second time; the typed "x" must survive
    // it.
    Choose(Pg::IDC_ENC, "WEP");
    EXPECT_EQ(Key(), "x");
}
