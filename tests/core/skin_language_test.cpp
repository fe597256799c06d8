// The wizard's language: which translation the desktop's locale picks, and
// how a translation's texts lie over the settings file without touching
// its layout, a maker's skin or the camera list's columns.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/WideText.h"
#include "skin/core/AccessibleTexts.h"
#include "skin/core/LayoutReader.h"
#include "skin/core/ProfileFile.h"
#include "skin/core/SkinWords.h"
#include "skin/core/TextOverlay.h"
#include "skin/core/UiLanguage.h"
#include "support/WizardCameras.h"
#include "wizard/ChangeConfirm.h"
#include "wizard/SummaryText.h"
#include "wizard/WirelessChecks.h"
#include "wizard/WirelessLogic.h"

using namespace orv;

namespace {

const std::vector<std::string> kShipped = {"de", "es", "fr", "ja", "zh_CN"};

struct LocaleCase {
    const char* Language;
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    const char* Expected;
};

TEST(UiLanguage, ChoosesAsGettextDoes)
{
    const LocaleCase cases[] = {
        // No locale at all, or exactly C / POSIX: English, LANGUAGE or not.
        {"", "", "", "", ""},
        {"de", "", "", "", ""},
        {"de", "C", "", "de_DE.UTF-8", ""},
        {"de", "", "", "POSIX", ""},
        // C.UTF-8 (a container's locale) keeps LANGUAGE, and alone is English.
        {"de", "C.UTF-8", "", "", "de"},
        {"", "C.UTF-8", "", "de_DE.UTF-8", ""},
        // The locale: LC_ALL before LC_MESSAGES before LANG; codeset and
        // modifier do not matter; a territory falls back to its language.
        {"", "", "", "de_DE.UTF-8", "de"},
        {"", "", "", "de_AT.UTF-8@euro", "de"},
        {"", "fr_CA.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8", "fr"},
        {"", "", "ja_JP.eucJP", "de_DE.UTF-8", "ja"},
        {"", "", "es_MX", "de_DE.UTF-8", "es"},
        // LANGUAGE: the first entry the skin has wins; English ends the list.
        {"pt_BR:fr:de", "", "", "pt_BR.UTF-8", "fr"},
        {"::de:", "", "", "sv_SE.UTF-8", "de"},
        {"en_GB:de", "", "", "de_DE.UTF-8", ""},
        {"sv", "", "", "de_DE.UTF-8", ""},
        {"", "", "", "sv_SE.UTF-8", ""},
        // Chinese: only the simplified script is Simplified Chinese.
        {"", "", "", "zh_CN.UTF-8", "zh_CN"},
        {"", "", "", "zh_SG.UTF-8", "zh_CN"},
        {"zh_Hans", "", "", "en_US.UTF-8", "zh_CN"},
        {"zh-Hans-CN", "", "", "en_US.UTF-8", "zh_CN"},
        {"", "", "", "zh_TW.UTF-8", ""},
        {"", "", "", "zh_HK.UTF-8", ""},
        {"zh", "", "", "zh_TW.UTF-8", ""},
        {"zh_TW:ja", "", "", "zh_TW.UTF-8", "ja"},
    };
    for (const LocaleCase& c : cases) {
        const LocaleEnvironment env{c.Language, c.LcAll, c.LcMessages, c.Lang};
        EXPECT_EQ(ChooseLanguage(env, kShipped), c.Expected)
            << "LANGUAGE=" << c.Language << " LC_ALL=" << c.LcAll << " LC_MESSAGES=" << c.LcMessages
            << " LANG=" << c.Lang;
    }
    // A translation of traditional Chinese is taken by its own name only;
    // without any translation everything is English.
    EXPECT_EQ(ChooseLanguage({"", "", "", "zh_TW.UTF-8"}, {"zh_CN", "zh_TW"}), "zh_TW");
    EXPECT_EQ(ChooseLanguage({"", "", "", "de_DE.UTF-8"}, {}), "");
    // An entry too long to be a language's name is skipped, not matched.
    EXPECT_EQ(ChooseLanguage({std::string(300, 'd') + ":fr", "", "", "fr_FR.UTF-8"}, kShipped), "fr");
}

// A program folder with a settings file, written and removed by the test.
class SkinFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/orv-lang-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = std::string(tmpl) + "/";
        SetUiLanguage("");
    }
    void TearDown() override
    {
        SetUiLanguage("");
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }
    void Write(const std::string& rel, const std::string& text)
    {
        const std::string path = m_dir + rel;
        std::system(("mkdir -p '" + path.substr(0, path.rfind('/')) + "'").c_str());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string m_dir;
};

constexpr char kEnglish[] = "[Image]\r\npath=Image\r\n"
                            "[DlgListCam]\r\nbackground=bg_list.png\r\ntitle=Select a camera\r\n"
                            "[DlgListCam.Next]\r\nx=512\r\nnormalImage=btn_next.png\r\ntip=Set up the camera\r\n"
                            "[DlgListCam.ListCtrl]\r\ncount=2\r\n0.column=Model\r\n1.column=IP address\r\n1.role=IP\r\n"
                            "[DlgNetWork.LABIPADDR]\r\ncaption=IP address\r\n"
                            "[Message]\r\nMessage54=Please enter a valid IP address.\r\n";

TEST_F(SkinFolder, TranslationReplacesTextsOnlyAndKeepsTheRestEnglish)
{
    Write("Orvanta.ini", kEnglish);
    // A translation that also tries layout, pictures and paths: only its
    // texts count.
    const std::string longMessage(400, 'x');
    Write("lang/de/Orvanta.ini", "[Image]\r\npath=Elsewhere\r\n"
                                 "[DlgListCam]\r\nbackground=evil.png\r\ntitle=Kamera w\xC3\xA4hlen\r\n"
                                 "[DlgListCam.Next]\r\nx=1\r\nnormalImage=evil.png\r\n"
                                 "[DlgListCam.ListCtrl]\r\ncount=9\r\n0.column=Modell\r\n1.column=IP-Adresse\r\n"
                                 "[Message]\r\nMessage54=" + longMessage + "\r\nMessageX=no\r\n"
                                 "[ControlName]\r\nAny.Next=Weiter\r\n");
    SetUiLanguage("de");
    const auto p = LoadSkinProfile(m_dir);
    EXPECT_EQ(Utf8(p->GetString(u"DlgListCam", u"title", u"")), "Kamera w\xC3\xA4hlen");
    EXPECT_EQ(Utf8(p->GetString(u"DlgListCam.Next", u"tip", u"")), "Set up the camera"); // not translated
    EXPECT_EQ(Utf8(p->GetString(u"Image", u"path", u"")), "Image");
    EXPECT_EQ(Utf8(p->GetString(u"DlgListCam", u"background", u"")), "bg_list.png");
    EXPECT_EQ(p->GetInt(u"DlgListCam.Next", u"x", 0), 512);
    EXPECT_EQ(Utf8(p->GetString(u"DlgListCam.Next", u"normalImage", u"")), "btn_next.png");
    EXPECT_EQ(p->GetInt(u"DlgListCam.ListCtrl", u"count", 0), 2);
    EXPECT_FALSE(p->HasSection(u"DlgListCam.MessageX"));
    // Longer than the settings file's 259: a translation's own limit.
    EXPECT_EQ(Utf8(MessageText(*p, 54)), longMessage);
    EXPECT_EQ(Utf8(ControlName(*p, u"DlgIdPwd", u"Next")), "Weiter");

    // The columns show titles in German but are filled by the English ones
    // (a role the skin gave itself stays).
    EXPECT_EQ(Utf8(p->GetString(u"DlgListCam.ListCtrl", u"0.column", u"")), "Modell");
    EXPECT_EQ(Utf8(ListColumnRole(*p, u"DlgListCam.ListCtrl", 0)), "Model");
    EXPECT_EQ(Utf8(ListColumnRole(*p, u"DlgListCam.ListCtrl", 1)), "IP");

    // English, or a language this folder has no translation of: the file alone.
    for (const char* code : {"", "fr"}) {
        SetUiLanguage(code);
        const auto plain = LoadSkinProfile(m_dir);
        EXPECT_EQ(Utf8(plain->GetString(u"DlgListCam", u"title", u"")), "Select a camera") << code;
        EXPECT_EQ(Utf8(ListColumnRole(*plain, u"DlgListCam.ListCtrl", 0)), "Model") << code;
        EXPECT_EQ(LanguageImageDir(m_dir), "") << code;
    }
}

TEST_F(SkinFolder, MakersSkinWithoutLangFolderIsUntouched)
{
    // A maker's skin (or a user's own settings file beside the program) has
    // no lang folder of its own: it shows exactly as written in any language.
    Write("Orvanta.ini", kEnglish);
    SetUiLanguage("de");
    const auto p = LoadSkinProfile(m_dir);
    EXPECT_EQ(p, LoadProfile(SettingsFileIn(m_dir)));
    const SkinPaths paths = MakeSkinPaths(m_dir, *p);
    EXPECT_EQ(paths.LanguageImageDir, "");
    EXPECT_EQ(SkinImagePath(paths, u"btn_next.png"), m_dir + "Image/btn_next.png");
}

TEST_F(SkinFolder, LanguagePicturesReplaceEnglishOnesOneByOne)
{
    Write("Orvanta.ini", kEnglish);
    Write("lang/ja/Orvanta.ini", "[DlgListCam]\r\ntitle=\xE3\x82\xAB\xE3\x83\xA1\xE3\x83\xA9\r\n");
    Write("lang/ja/Image/btn_next.png", "png");
    Write("lang/fr/Image/btn_next.png", "png"); // pictures without texts: no translation
    Write("lang/en.template.ini", "[Message]\r\n");
    EXPECT_EQ(LanguagesIn(m_dir), std::vector<std::string>{"ja"});

    SetUiLanguage("ja");
    const SkinPaths paths = MakeSkinPaths(m_dir, *LoadSkinProfile(m_dir));
    EXPECT_EQ(paths.LanguageImageDir, m_dir + "lang/ja/Image/");
    EXPECT_EQ(SkinImagePath(paths, u"btn_next.png"), m_dir + "lang/ja/Image/btn_next.png");
    EXPECT_EQ(SkinImagePath(paths, u"bg_list.png"), m_dir + "Image/bg_list.png");
}

TEST_F(SkinFolder, ChangedTranslationIsReadAgain)
{
    Write("Orvanta.ini", kEnglish);
    Write("lang/de/Orvanta.ini", "[DlgListCam]\r\ntitle=Eins\r\n");
    SetUiLanguage("de");
    EXPECT_EQ(Utf8(LoadSkinProfile(m_dir)->GetString(u"DlgListCam", u"title", u"")), "Eins");
    Write("lang/de/Orvanta.ini", "[DlgListCam]\r\ntitle=Zwei und mehr\r\n");
    EXPECT_EQ(Utf8(LoadSkinProfile(m_dir)->GetString(u"DlgListCam", u"title", u"")), "Zwei und mehr");
}

TEST(TextOverlay, TranslatableKeys)
{
    struct Case {
        const char16_t* Section;
        const char16_t* Key;
        bool Translatable;
    } const cases[] = {
        {u"DlgIdPwd", u"title", true},        {u"DlgIdPwd", u"INSTRUCTION", true},
        {u"DlgIdPwd", u"background", false},  {u"DlgIdPwd.Next", u"tip", true},
        {u"DlgIdPwd.CKBXPWD", u"caption", true}, {u"DlgWPSSET.BUTPINCOPY", u"Caption", true},
        {u"DlgIdPwd.Next", u"normalImage", false}, {u"DlgIdPwd.ADMID", u"Maxlen", false},
        {u"DlgListCam.ListCtrl", u"3.column", true}, {u"DlgListCam.ListCtrl", u"3.width", false},
        {u"DlgListCam.ListCtrl", u".column", false}, {u"DlgListCam.ListCtrl", u"x.column", false},
        {u"DlgListCam.ListCtrl", u"3.role", false},  {u"DlgWireless.CHANNEL", u"text12", true},
        {u"DlgWireless.CHANNEL", u"default", false}, {u"Message", u"Message3002", true},
        {u"Message", u"Message", false},             {u"Message", u"Message3x", false},
        {u"Main.Font", u"Font_Style", false},        {u"Image", u"path", false},
        {u"ControlName", u"Any.Next", true},         {u"Wizard", u"UnknownError", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsTranslatableKey(c.Section, c.Key), c.Translatable) << Utf8(c.Section) << " " << Utf8(c.Key);
}

TEST(TextOverlay, NamesAndUnknownErrorsComeFromTheFile)
{
    const CProfileFile none;
    const CProfileFile de = CProfileFile::Parse("[ControlName]\r\nAny.Next=Weiter\r\nDlgAbout.Next=OK!\r\n"
                                                "Any.SHOWPWD=Passw\xC3\xB6rter anzeigen\r\n"
                                                "[Wizard]\r\nUnknownError=Fehler Nummer %1.\r\n");
    // The page's own translated row, then the page's own built-in row
    // (Apply is no Next), then the shared translated one, then built-in.
    EXPECT_EQ(Utf8(ControlName(de, u"DlgAbout", u"Next")), "OK!");
    EXPECT_EQ(Utf8(ControlName(de, u"DlgNetWorkFinish", u"Next")), "Apply");
    EXPECT_EQ(Utf8(ControlName(de, u"DlgNetWork", u"Next")), "Weiter");
    EXPECT_EQ(Utf8(ControlName(de, u"DlgWirelessFinish", u"SHOWPWD")), "Passw\xC3\xB6rter anzeigen");
    EXPECT_EQ(Utf8(ControlName(de, u"DlgNetWork", u"Back")), "Back");
    EXPECT_EQ(Utf8(ControlName(none, u"DlgNetWork", u"Next")), "Next");

    EXPECT_EQ(Utf8(MessageText(de, 3999)), "Fehler Nummer 3999.");
    EXPECT_EQ(Utf8(MessageText(none, 3999)), "Some error occurred, error number is 3999.");
}

// The shipped translations over the shipped settings file: each changes
// the texts the user reads first and leaves every picture name as it is.
TEST(TextOverlay, ShippedTranslationsOverTheDefaultSkin)
{
    const std::string data = std::string(ORVANTA_SOURCE_DIR) + "/data/";
    const auto english = LoadProfile(SettingsFileIn(data));
    const std::vector<std::string> codes = LanguagesIn(data);
    EXPECT_EQ(codes, kShipped);
    for (const std::string& code : codes) {
        const auto texts = LoadProfile(SettingsFileIn(LanguageFolder(data, code)), kMaxTranslatedValue);
        const CProfileFile merged = OverlayTexts(*english, *texts);
        for (const char16_t* message : {u"Message4", u"Message54", u"Message70", u"Message3002", u"Message3003"})
            EXPECT_NE(merged.GetString(u"Message", message, u""), english->GetString(u"Message", message, u""))
                << code << " " << Utf8(message);
        EXPECT_NE(merged.GetString(u"DlgListCam", u"title", u""), english->GetString(u"DlgListCam", u"title", u""))
            << code;
        for (const std::u16string& section : english->SectionNames())
            for (const char16_t* key : {u"background", u"normalImage", u"x", u"w"})
                EXPECT_EQ(merged.GetString(section, key, u""), english->GetString(section, key, u"")) << code;
        EXPECT_EQ(Utf8(ListColumnRole(merged, u"DlgListCam.ListCtrl", 2)), "IP address") << code;
        // Every word of the pages' values is translated and keeps its places.
        const ChoiceWords words = ReadChoiceWords(merged);
        const ChoiceWords& en = EnglishChoiceWords();
        EXPECT_NE(words.Automatic, en.Automatic) << code;
        EXPECT_NE(words.Enable, en.Enable) << code;
        EXPECT_NE(words.None, en.None) << code;
        EXPECT_NE(words.Open, en.Open) << code;
        EXPECT_NE(words.Disabled, en.Disabled) << code;
        EXPECT_NE(PageErrorText(42, words).find(u"42"), std::u16string::npos) << code;
        const ConfirmWords confirm = ReadConfirmWords(merged);
        for (const std::u16string* pattern : {&confirm.NameDiffers, &confirm.AddressDiffers, &confirm.WebPortDiffers}) {
            const std::u16string filled = FillTwo(*pattern, u"<now>", u"<given>");
            EXPECT_NE(filled.find(u"<now>"), std::u16string::npos) << code;
            EXPECT_NE(filled.find(u"<given>"), std::u16string::npos) << code;
        }
        EXPECT_NE(VersionLineText(merged, u"1.2.3.4").find(u"1.2.3.4"), std::u16string::npos) << code;
    }
}

// The words the wizard's logic shows (summary values, list items, the
// page error, the differences of a camera that came back) come from the
// translation; what the camera names itself (WPA-PSK, TKIP) stays, and the
// check behind a translated list still knows its entry.
TEST(SkinWords, TranslatedWordsReachValuesListsAndDifferences)
{
    const CProfileFile de = CProfileFile::Parse(
        "[Wizard]\r\nAuto=Automatisch\r\nNone=Keine\r\nOpen=Offen\r\nShared=Shared Key\r\nBoth=Beide\r\n"
        "Enable=Ein\r\nDisable=Aus\r\nDisabled=\r\nPageError=Fehler %1.\r\n"
        "NameDiffers=Name %1 statt %2\r\nAddressDiffers=%2 erwartet, %1 erhalten\r\nDhcpAddress=per DHCP\r\n"
        "Version=Version:  %1\r\nWepKey=WEP-Schl\xC3\xBCssel %1\r\n");
    const ChoiceWords words = ReadChoiceWords(de);
    WizardSettings s{};
    s.DhcpEnabled = 1;
    WCopy(s.WirelessEnableText, u"1");
    s.AuthType = 3;
    s.EncryptionType = 0;
    EXPECT_EQ(Utf8(SummaryAddressTexts(s, SummaryPage::NetWork, words)[2]), "Automatisch");
    EXPECT_EQ(Utf8(SummaryWirelessText(s, words)), "Ein");
    EXPECT_EQ(Utf8(SummaryAuthText(s.AuthType, words)), "WPA-PSK");
    EXPECT_EQ(Utf8(SummaryEncryptText(s.EncryptionType, words)), "Aus");
    // An empty translation keeps the English word.
    EXPECT_EQ(Utf8(FillEncList(0, u"11111111", words).at(0).Text), "Disabled");
    EXPECT_EQ(Utf8(PageErrorText(29, words)), "Fehler 29.\r\nPlease try it again or contact your vendor.");

    // Authentication slots 0-3 offered: the words for 0-2, the camera's name for 3.
    const ItemList auth = FillAuthList(false, u"00001111", words);
    ASSERT_EQ(auth.size(), 4u);
    EXPECT_EQ(Utf8(auth[0].Text + u"|" + auth[1].Text + u"|" + auth[2].Text + u"|" + auth[3].Text),
              "Offen|Shared Key|Beide|WPA-PSK");

    // The older page's security list in German: Next still applies the
    // entry chosen, whichever words it shows.
    const ItemList security = FillSecurityList(false, u"0000001", u"001", words);
    ASSERT_EQ(security.size(), 3u);
    EXPECT_EQ(Utf8(security[0].Text), "Keine");
    for (int32_t entry : {0, 1, 2}) {
        WizardSettings w{};
        WCopy(w.WirelessEnableText, u"0");
        WirelessEntries e;
        e.ChannelText = u"6";
        e.SecurityText = SecurityNameOfItem(security[static_cast<std::size_t>(entry)].Data);
        EXPECT_TRUE(ApplyWirelessNext(e, w).Proceed) << entry;
        EXPECT_EQ(w.EncryptionType, entry == 2 ? 4 : entry) << entry;
    }

    // The WEP key page's default key list in German; each entry carries its
    // slot, by which the page reads the choice back.
    const ItemList defKeys = FillDefKeyList(u"00001111", words);
    ASSERT_EQ(defKeys.size(), 4u);
    EXPECT_EQ(Utf8(defKeys[2].Text), "WEP-Schl\xC3\xBCssel 3");
    EXPECT_EQ(defKeys[2].Data, 2);

    // Differences in the translation's order of words; camera text as it is.
    AppliedChange change{};
    WCopy(change.Name, 64, u"Gate");
    WCopy(change.Ip, 64, u"198.18.1.60");
    const uint8_t at61[4] = {198, 18, 1, 61};
    const ConfirmFinding f =
        JudgeAnswer(change, FoundCamera(orvtest::MakeCameraRecord(1, "M", "Yard", at61)), 0, ReadConfirmWords(de));
    EXPECT_EQ(Utf8(JoinDifferences(f.Differences)),
              "Name Yard statt Gate, 198.18.1.60 erwartet, 198.18.1.61 erhalten");
    change.Dhcp = 1;
    EXPECT_EQ(Utf8(ConfirmAddress(change, ConfirmFinding{}, ReadConfirmWords(de))), "per DHCP");
    EXPECT_EQ(Utf8(VersionLineText(de, u"1.0.4.2112")), "Version:  1.0.4.2112");
}

// Without a translation every word is the wizard's English, character for
// character (its spelling included), as the command line prints it too.
TEST(SkinWords, EnglishSkinKeepsTheEnglishWords)
{
    const auto english = LoadProfile(SettingsFileIn(std::string(ORVANTA_SOURCE_DIR) + "/data/"));
    const ChoiceWords words = ReadChoiceWords(*english);
    EXPECT_EQ(Utf8(PageErrorText(7, words)),
              "Some error occured, error number is 7\r\nPlease try it again or contact your vendor.");
    EXPECT_EQ(Utf8(SummaryAuthText(2, words) + u"|" + SummaryEncryptText(0, words) + u"|" + words.Shard),
              "Open & Shared|Disable|Shard");
    EXPECT_EQ(Utf8(VersionLineText(*english, u"1.0.4.2112")), "Version:  1.0.4.2112");
    EXPECT_EQ(Utf8(SocketsFailedText(*english)), "Windows sockets initialization failed.");
    EXPECT_EQ(Utf8(ReadConfirmWords(*english).SomeCamera), "The camera");
}

} // namespace
