// The older wireless pages (the WPS-or-standard choice, the settings page and
// the WEP key page) driven through their real widgets.
#include "ui/support/UiTestMain.h"

#include "wizard/Navigation.h"
#include "pages/DlgWireless.h"
#include "pages/DlgWirelessKey.h"
#include "pages/DlgWirelessSelect.h"
#include "wizard/WirelessLogic.h"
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

// One section per control, each on a row of its own so clicks land on it;
// messages by number so a box tells which one was shown.
std::string PageIni(const char* page, std::initializer_list<const char*> controls)
{
    // Each control gets a section 30 pixels below the last. PageIni("DlgWirelessSele", {"WPS",
    // "Wireless"}) puts WPS at y=10 and Wireless at y=40, each 200 x 22.
    std::string ini = std::string("[") + page + "]\nbackground=bg.png\n";
    int y = 10;
    for (const char* c : controls) {
        ini += std::string("[") + page + "." + c + "]\nx=10\ny=" + std::to_string(y) + "\nw=200\nh=22\n";
        y += 30;
    }
    return ini;
}

// Appended once, after all three pages' sections. M2006 is the box for a default key that has no
// slot.
const char* kMessages = "[Message]\nMessage20=M20\nMessage21=M21\nMessage30=M30\nMessage31=M31\n"
                        "Message32=M32\nMessage33=M33\nMessage2006=M2006\n";

// Offers every security choice the pages know.
constexpr const char16_t* kAllEnc = u"00011111";
constexpr const char16_t* kAllAuth = u"00111111";

// One settings file carries the sections of all three pages, so any of them can be opened in the
// same test.
class OlderWirelessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        skin.WritePicture(QStringLiteral("Image/bg.png"), 640, 480);
        skin.WriteIni(PageIni("DlgWirelessSele", {"WPS", "Wireless"})
                      + PageIni("DlgWireless", {"SSID", "CHANNEL", "WLanON", "WLanOFF", "SecurityMode",
                                                "Infrastructure", "Adhoc", "Open", "Shared", "Both"})
                      + PageIni("DlgWirelessKey", {"KEYLEN", "KEYFORMAT", "DEFKEY", "KEY1", "KEY2", "KEY3", "KEY4",
                                                   "PKEY"})
                      + kMessages);
        // Wireless on, a name set and every capability offered, so each test narrows only what it
        // checks.
        WCopy(s.WirelessEnableText, u"1");
        WCopy(s.ESSID, u"home");
        WCopy(s.EncryptionText, kAllEnc);
        WCopy(s.AuthenticationText, kAllAuth);
    }
    // Builds a page of the given type and keeps it as the base-class pointer the helpers use. The
    // typed reference is taken before the move, because p is empty afterwards.
    template <class Page>
    Page& Open()
    {
        auto p = std::make_unique<Page>(&host);
        p->Create();
        p->InitFromSettings(&s);
        p->show();
        Page& ref = *p;
        page = std::move(p);
        return ref;
    }
    // Clicks near the left edge of the control, inside its 200 x 22 row.
    void Click(int id) { QTest::mouseClick(page->FindCtrl(id), Qt::LeftButton, {}, QPoint(6, 11)); }
    CComboBox* Combo(int id) { return page->FindCtrlAs<CComboBox>(id); }
    CEdit* Edit(int id) { return page->FindCtrlAs<CEdit>(id); }
    CRadioButton* Radio(int id) { return page->FindCtrlAs<CRadioButton>(id); }
    // A user's choice: the entry selected and the list's notification sent.
    void Choose(int id, const QString& text)
    {
        CComboBox* combo = Combo(id);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    QStringList Items(int id)
    {
        QStringList out;
        for (int i = 0; i < Combo(id)->count(); ++i)
            out << Combo(id)->itemText(i);
        return out;
    }
    // Presses Next; true when the page posted Next to its host.
    bool Next()
    {
        // Only the host's record is cleared here, not the box record. Tests that read Shown()
        // after an earlier box clear it themselves first.
        host.messages.clear();
        page->SendCommand(IDC_NEXT); // as the picture button does
        for (const RecordedMessage& m : host.Drain())
            if (m.WParam == kNavNext)
                return true;
        return false;
    }
    std::string Shown()
    {
        std::string out;
        for (const MessageBoxCall& c : boxes.Calls())
            out += (out.empty() ? "" : ",") + Utf8(c.Text);
        return out;
    }

    // First member, so its constructor points the program folder at the temporary skin before any
    // page is built, and it is destroyed last.
    TempSkin skin;
    HostRecorder host;
    WizardSettings s;
    MessageBoxHook boxes;
    // Held as CWizardPage so one member fits every page type. It is declared last, so it is
    // destroyed before the host it was created under.
    std::unique_ptr<CWizardPage> page;
};

using Sel = CDlgWirelessSelect;
using Wl = CDlgWireless;
using Key = CDlgWirelessKey;

} // namespace

TEST_F(OlderWirelessTest, ChoicePageKeepsWpsChosenAndItsRadios)
{
    // WpsChosen 1 checks the WPS radio on entry.
    s.WpsChosen = 1;
    Open<Sel>();
    EXPECT_TRUE(Radio(Sel::IDC_WPS)->isChecked());
    EXPECT_FALSE(Radio(Sel::IDC_STANDARD)->isChecked());

    // Each radio click writes WpsChosen at once and unchecks the other radio.
    Click(Sel::IDC_STANDARD);
    EXPECT_EQ(s.WpsChosen, 0);
    EXPECT_FALSE(Radio(Sel::IDC_WPS)->isChecked());
    EXPECT_TRUE(Radio(Sel::IDC_STANDARD)->isChecked());
    Click(Sel::IDC_WPS);
    EXPECT_EQ(s.WpsChosen, 1);
    EXPECT_FALSE(Radio(Sel::IDC_STANDARD)->isChecked());
    EXPECT_TRUE(Next());
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(OlderWirelessTest, ChoicePageWithoutWpsChosenChecksStandard)
{
    // This test does not set WpsChosen, and the standard radio is the one checked.
    Open<Sel>();
    EXPECT_FALSE(Radio(Sel::IDC_WPS)->isChecked());
    EXPECT_TRUE(Radio(Sel::IDC_STANDARD)->isChecked());
}

TEST_F(OlderWirelessTest, ChannelsFollowTheChannelRange)
{
    const QStringList oneToFourteen = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
    // ChannelRange is read from the right: the last character is channel 1. So "...11" offers 1
    // and 2, and ones third and thirteenth from the right offer 3 and 13. An all-zero or empty
    // range offers 1 to 14.
    struct Case {
        const char16_t* Range;
        int Channel;
        QStringList Offered;
        QString Selected;
    } cases[] = {
        {u"00000000000000000000000000000011", 2, {"1", "2"}, "2"},
        {u"00000000000000000000000000000011", 9, {"1", "2"}, "2"}, // none matches: the last stays
        {u"00000000000000000000000000000000", 6, oneToFourteen, "6"},
        {u"", 1, oneToFourteen, "1"},
        {u"00000000000000000001000000000100", 3, {"3", "13"}, "3"},
    };
    for (const Case& c : cases) {
        WCopy(s.ChannelRange, c.Range);
        s.Channel = c.Channel;
        // Ad-hoc, where the channel list is enabled.
        s.WirelessMode = 1;
        Open<Wl>();
        EXPECT_EQ(Items(Wl::IDC_CHANNEL), c.Offered) << Utf8(c.Range);
        EXPECT_EQ(Combo(Wl::IDC_CHANNEL)->currentText(), c.Selected) << Utf8(c.Range);
        EXPECT_TRUE(Combo(Wl::IDC_CHANNEL)->isEnabled());
        ASSERT_TRUE(Next());
        // Next stores the selected entry, so the unlisted 9 becomes 2.
        EXPECT_EQ(s.Channel, c.Selected.toInt());
    }
}

TEST_F(OlderWirelessTest, AdhocNeverOffersWpa)
{
    // EncryptionType 4 is WPA/WPA2, the third security entry in infrastructure. The channel list
    // stays disabled in that mode.
    s.EncryptionType = 4;
    Open<Wl>();
    EXPECT_EQ(Items(Wl::IDC_SECURITY), QStringList({"None", "WEP", "WPA/WPA2"}));
    EXPECT_EQ(Combo(Wl::IDC_SECURITY)->currentText(), "WPA/WPA2");
    EXPECT_FALSE(Combo(Wl::IDC_CHANNEL)->isEnabled());

    // Ad-hoc drops WPA/WPA2, falls back to None and enables the channel list.
    Click(Wl::IDC_ADHOC);
    EXPECT_EQ(s.WirelessMode, 1);
    EXPECT_FALSE(Radio(Wl::IDC_INFRA)->isChecked());
    EXPECT_TRUE(Combo(Wl::IDC_CHANNEL)->isEnabled());
    EXPECT_EQ(Items(Wl::IDC_SECURITY), QStringList({"None", "WEP"}));
    EXPECT_EQ(Combo(Wl::IDC_SECURITY)->currentText(), "None");

    // Infrastructure gets WPA/WPA2 back and reselects it.
    Click(Wl::IDC_INFRA);
    EXPECT_EQ(s.WirelessMode, 0);
    EXPECT_EQ(Items(Wl::IDC_SECURITY), QStringList({"None", "WEP", "WPA/WPA2"}));
    EXPECT_EQ(Combo(Wl::IDC_SECURITY)->currentText(), "WPA/WPA2");

    // Entered in ad-hoc: the same list, and the camera's own capability rules too.
    s.WirelessMode = 1;
    Open<Wl>();
    EXPECT_EQ(Items(Wl::IDC_SECURITY), QStringList({"None", "WEP"}));
    // With this narrower encryption text, WEP is dropped from the infrastructure list.
    WCopy(s.EncryptionText, u"00000001");
    s.WirelessMode = 0;
    Open<Wl>();
    EXPECT_EQ(Items(Wl::IDC_SECURITY), QStringList({"None", "WPA/WPA2"}));
}

TEST_F(OlderWirelessTest, SecurityChoiceDrivesTheAuthenticationRadios)
{
    // No encryption forces AuthType to 0, so Open is checked but disabled.
    s.EncryptionType = 0;
    s.AuthType = 3;
    Open<Wl>();
    EXPECT_EQ(s.AuthType, 0);
    EXPECT_TRUE(Radio(Wl::IDC_OPEN)->isChecked());
    EXPECT_FALSE(Radio(Wl::IDC_OPEN)->isEnabled());

    // WEP enables the authentication radios. A click writes AuthType and unchecks the others.
    Choose(Wl::IDC_SECURITY, "WEP");
    EXPECT_EQ(s.EncryptionType, 1);
    EXPECT_TRUE(Radio(Wl::IDC_SHARED)->isEnabled());
    Click(Wl::IDC_SHARED);
    EXPECT_EQ(s.AuthType, 1);
    EXPECT_FALSE(Radio(Wl::IDC_OPEN)->isChecked());
    EXPECT_TRUE(Radio(Wl::IDC_SHARED)->isChecked());

    // WPA/WPA2 sets AuthType 5 and leaves every authentication radio unchecked and disabled.
    Choose(Wl::IDC_SECURITY, "WPA/WPA2");
    EXPECT_EQ(s.EncryptionType, 4);
    EXPECT_EQ(s.AuthType, 5);
    for (int id : {Wl::IDC_OPEN, Wl::IDC_SHARED, Wl::IDC_BOTH}) {
        EXPECT_FALSE(Radio(id)->isChecked()) << id;
        EXPECT_FALSE(Radio(id)->isEnabled()) << id;
    }

    // Back to WEP: the authentication last chosen for it returns.
    Choose(Wl::IDC_SECURITY, "WEP");
    EXPECT_EQ(s.AuthType, 1);
    EXPECT_TRUE(Radio(Wl::IDC_SHARED)->isChecked());
    // Next keeps WEP as the stored encryption.
    ASSERT_TRUE(Next());
    EXPECT_EQ(s.EncryptionType, 1);
}

TEST_F(OlderWirelessTest, WirelessOffDisablesAndEmptiesAnAccentedName)
{
    s.EncryptionType = 1;
    Open<Wl>();
    // setText puts the accented name straight in. With wireless on, Next refuses it with M20.
    Edit(Wl::IDC_SSID)->setText(QStringLiteral("Café"));
    EXPECT_FALSE(Next());
    EXPECT_EQ(Shown(), "M20");

    // Wireless off writes '0' and disables every setting. Next then passes without a box and
    // empties the name.
    Click(Wl::IDC_WLANOFF);
    EXPECT_EQ(s.WirelessEnableText[0], u'0');
    EXPECT_FALSE(Radio(Wl::IDC_WLANON)->isChecked());
    for (int id : {Wl::IDC_SSID, Wl::IDC_SECURITY, Wl::IDC_INFRA, Wl::IDC_ADHOC, Wl::IDC_CHANNEL, Wl::IDC_OPEN,
                   Wl::IDC_SHARED, Wl::IDC_BOTH})
        EXPECT_FALSE(page->FindCtrl(id)->isEnabled()) << id;
    // Clears the earlier M20 so the check below sees only this press.
    boxes.Clear();
    EXPECT_TRUE(Next());
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(s.ESSID[0], 0);
    EXPECT_TRUE(Edit(Wl::IDC_SSID)->text().isEmpty());

    // Back on, the SSID is enabled, the channel stays disabled in infrastructure and the Open
    // radio is enabled for WEP. The name that Next emptied is now refused.
    Click(Wl::IDC_WLANON);
    EXPECT_EQ(s.WirelessEnableText[0], u'1');
    EXPECT_TRUE(Edit(Wl::IDC_SSID)->isEnabled());
    EXPECT_FALSE(Combo(Wl::IDC_CHANNEL)->isEnabled()); // infrastructure
    EXPECT_TRUE(Radio(Wl::IDC_OPEN)->isEnabled());     // WEP
    EXPECT_FALSE(Next());
    EXPECT_EQ(Shown(), "M20"); // empty name, wireless on
}

TEST_F(OlderWirelessTest, WirelessOffOnEntryDisablesTheSettings)
{
    // Wireless off on entry disables the settings but keeps the stored name; only Next empties it.
    WCopy(s.WirelessEnableText, u"0");
    s.WirelessMode = 1;
    Open<Wl>();
    EXPECT_TRUE(Radio(Wl::IDC_WLANOFF)->isChecked());
    EXPECT_FALSE(Radio(Wl::IDC_WLANON)->isChecked());
    EXPECT_FALSE(Combo(Wl::IDC_CHANNEL)->isEnabled());
    EXPECT_FALSE(Edit(Wl::IDC_SSID)->isEnabled());
    EXPECT_EQ(Edit(Wl::IDC_SSID)->text(), "home");
}

TEST_F(OlderWirelessTest, KeyListsFollowTheCapabilityTexts)
{
    // Three key lengths are offered. A format text of all zeros still gives ASCII and HEX, and the
    // default-key text offers only Key3 and Key4.
    WCopy(s.WEPKeyLenText, u"00000111");
    WCopy(s.WEPKeyFormatText, u"00000000");
    WCopy(s.WEPdefaultKeyText, u"00001100");
    // KeyLength 1 selects 128bits, and DefaultKeyIndex 1 selects the second offered entry, WEP
    // Key4.
    s.KeyLength = 1;
    s.DefaultKeyIndex = 1;
    s.EncryptionType = 1;
    Open<Key>();
    EXPECT_EQ(Items(Key::IDC_KEYLEN), QStringList({"64bits", "128bits", "256bits"}));
    EXPECT_EQ(Items(Key::IDC_KEYFORMAT), QStringList({"ASCII", "HEX"}));
    EXPECT_EQ(Items(Key::IDC_DEFKEY), QStringList({"WEP Key3", "WEP Key4"}));
    EXPECT_EQ(Combo(Key::IDC_KEYLEN)->currentText(), "128bits");
    EXPECT_EQ(Combo(Key::IDC_DEFKEY)->currentText(), "WEP Key4");
    EXPECT_TRUE(Edit(Key::IDC_KEY1)->isEnabled());
    // With WEP the key edits are enabled and the pass-phrase edit is not.
    EXPECT_FALSE(Edit(Key::IDC_PKEY)->isEnabled());
}

TEST_F(OlderWirelessTest, KeyPageEnablesByWirelessAndEncryption)
{
    // With wireless on, WEP (1) enables the WEP controls and WPA/WPA2 (4) enables the pass phrase.
    // No encryption or wireless off disables both, and type 2 leaves both as created.
    struct Case {
        const char16_t* Enable;
        int Enc;
        bool WepOn, PkeyOn;
    } cases[] = {
        {u"1", 1, true, false}, {u"1", 4, false, true}, {u"1", 0, false, false}, {u"0", 1, false, false},
        {u"0", 4, false, false}, {u"1", 2, true, true}, // a type without keys here: left as created
    };
    for (const Case& c : cases) {
        WCopy(s.WirelessEnableText, c.Enable);
        s.EncryptionType = c.Enc;
        Open<Key>();
        // IDC_KEY1 + 3 is the fourth key edit, since the key ids follow one another.
        for (int id : {Key::IDC_KEYLEN, Key::IDC_KEYFORMAT, Key::IDC_DEFKEY, Key::IDC_KEY1, Key::IDC_KEY1 + 3})
            EXPECT_EQ(page->FindCtrl(id)->isEnabled(), c.WepOn) << Utf8(c.Enable) << c.Enc << " id " << id;
        EXPECT_EQ(Edit(Key::IDC_PKEY)->isEnabled(), c.PkeyOn) << Utf8(c.Enable) << c.Enc;
    }
}

TEST_F(OlderWirelessTest, WepKeyChecksByLengthAndFormat)
{
    // Three key lengths, so 256bits can be chosen.
    WCopy(s.WEPKeyLenText, u"00000111");
    // A 64-bit key takes 5 ASCII or 10 hex characters, and a 128-bit key takes 13 or 26. A wrong
    // ASCII length shows M21 and a wrong hex key M31, while 256 bits accepts no key but shows
    // nothing.
    struct Case {
        const char* Len;
        const char* Format;
        const char* DefKey;
        const char* Key;
        const char* Message; // "" and proceed, or the box shown
        bool Proceeds;
    } cases[] = {
        {"64bits", "ASCII", "WEP Key1", "abcde", "", true},
        {"128bits", "ASCII", "WEP Key3", "abcdefghijklm", "", true},
        {"64bits", "HEX", "WEP Key2", "0123456789", "", true},
        {"128bits", "HEX", "WEP Key4", "0123456789abcdefABCDEF0123", "", true},
        {"64bits", "ASCII", "WEP Key1", "abcd", "M21", false},
        {"128bits", "ASCII", "WEP Key1", "abcde", "M21", false},
        {"64bits", "HEX", "WEP Key1", "012345678g", "M31", false},
        {"128bits", "HEX", "WEP Key1", "0123456789", "M31", false},
        {"256bits", "ASCII", "WEP Key1", "abcde", "", false}, // no key fits: silently stays
    };
    for (const Case& c : cases) {
        // Reset each round, so every case starts from 64-bit ASCII in slot 1.
        s.EncryptionType = 1;
        s.DefaultKeyIndex = 0;
        s.KeyLength = 0;
        s.KeyFormat = 0;
        Open<Key>();
        Choose(Key::IDC_KEYLEN, c.Len);
        Choose(Key::IDC_KEYFORMAT, c.Format);
        Choose(Key::IDC_DEFKEY, c.DefKey);
        // The eighth character of "WEP Key3" is '3', which gives slot 2.
        const int slot = c.DefKey[7] - '1';
        CEdit* edit = Edit(Key::IDC_KEY1 + slot);
        EXPECT_EQ(page->focusWidget(), edit) << c.DefKey; // choosing the key moves there
        edit->setText(QString::fromLatin1(c.Key));
        boxes.Clear();
        EXPECT_EQ(Next(), c.Proceeds) << c.Len << c.Format << c.Key;
        EXPECT_EQ(Shown(), c.Message) << c.Len << c.Format << c.Key;
        if (c.Proceeds) {
            EXPECT_EQ(s.DefaultKeyIndex, slot);
            // 128 bits stores 1 and 64 bits stores 0. HEX stores format 1.
            EXPECT_EQ(s.KeyLength, QString(c.Len).startsWith("128") ? 1 : 0);
            EXPECT_EQ(s.KeyFormat, QString(c.Format) == "HEX" ? 1 : 0);
            EXPECT_EQ(Utf8(WepSlot(s, slot)), c.Key);
        } else if (*c.Message) {
            // A refused key is left fully selected in its edit, and the length stays 0.
            EXPECT_EQ(edit->selectedText(), edit->text()) << c.Key;
            EXPECT_EQ(s.KeyLength, 0);
        }
    }
}

TEST_F(OlderWirelessTest, DefaultKeyBeyondTheFourIsRefused)
{
    // Slot 4 has no name: the camera's text offers it as an empty entry.
    WCopy(s.WEPdefaultKeyText, u"00011111");
    s.EncryptionType = 1;
    Open<Key>();
    // Five ones give five entries, and the fifth has no name.
    ASSERT_EQ(Items(Key::IDC_DEFKEY), QStringList({"WEP Key1", "WEP Key2", "WEP Key3", "WEP Key4", ""}));
    Choose(Key::IDC_DEFKEY, "");
    Edit(Key::IDC_KEY1)->setText("abcde");
    // Next refuses the nameless slot with M2006.
    EXPECT_FALSE(Next());
    EXPECT_EQ(Shown(), "M2006");
}

TEST_F(OlderWirelessTest, PassPhraseChecks)
{
    // Sixty-four 'a' characters are all hex, so this pass phrase is accepted.
    const std::string hex64(64, 'a');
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
        // WPA/WPA2 enables the pass-phrase edit.
        s.EncryptionType = 4;
        WCopy(s.PassKey, u"");
        Open<Key>();
        Edit(Key::IDC_PKEY)->setText(QString::fromStdString(c.Key));
        boxes.Clear();
        EXPECT_EQ(Next(), *c.Message == 0) << c.Key;
        EXPECT_EQ(Shown(), c.Message) << c.Key;
        // A refused phrase leaves PassKey empty.
        EXPECT_EQ(Utf8(s.PassKey), *c.Message ? std::string() : c.Key);
        if (*c.Message) {
            // After a refusal the focus returns to the pass-phrase edit.
            EXPECT_EQ(page->focusWidget(), Edit(Key::IDC_PKEY));
        }
    }
}

TEST_F(OlderWirelessTest, KeyPageWithWirelessOffStoresNothing)
{
    // With wireless off, Next goes on without checking the one-character key and writes neither
    // the slot nor the length.
    WCopy(s.WirelessEnableText, u"0");
    s.EncryptionType = 1;
    s.KeyLength = 1;
    WCopy(s.WEPKey1, u"old");
    Open<Key>();
    Edit(Key::IDC_KEY1)->setText("x");
    EXPECT_TRUE(Next());
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(Utf8(s.WEPKey1), "old");
    EXPECT_EQ(s.KeyLength, 1);
}

// A translation whose word for the default key has no %1 names all four
// entries alike; the key the user picks is still the one that is stored.
TEST_F(OlderWirelessTest, DefaultKeyChosenBySlotWhateverTheWords)
{
    // Rewrites the settings file before opening, with only the key page's sections plus a [Wizard]
    // word for the default key that has no %1.
    skin.WriteIni(PageIni("DlgWirelessKey", {"KEYLEN", "KEYFORMAT", "DEFKEY", "KEY1", "KEY2", "KEY3", "KEY4", "PKEY"})
                  + kMessages + "[Wizard]\nWepKey=Key\n");
    s.EncryptionType = 1;
    s.DefaultKeyIndex = 0;
    Open<Key>();
    ASSERT_EQ(Items(Key::IDC_DEFKEY), QStringList({"Key", "Key", "Key", "Key"}));
    CComboBox* combo = Combo(Key::IDC_DEFKEY);
    // Choose picks by text and cannot tell four equal entries apart, so the index is set and the
    // signal emitted by hand.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(page->focusWidget(), Edit(Key::IDC_KEY1 + 2)); // choosing the key moves there
    Edit(Key::IDC_KEY1 + 2)->setText("abcde");
    EXPECT_TRUE(Next()) << Shown();
    // The stored index and slot follow the entry's position, 2, not its text.
    EXPECT_EQ(s.DefaultKeyIndex, 2);
    EXPECT_EQ(Utf8(WepSlot(s, 2)), "abcde");
}
