/*
 * Tests the skin layout reader: how the image folder is derived from the settings file, how
 * ReadControlDesc turns one control's section into a ControlDesc, and how MessageText picks a
 * message. Each test parses an in-memory profile with CProfileFile::Parse, so no file is touched.
 * Req builds a request, and Read runs ReadControlDesc against the fixed kPaths and checks its
 * success flag.
 */
#include <gtest/gtest.h>

#include "platform/core/WideText.h"
#include "skin/core/LayoutReader.h"

using namespace orv;

namespace {

// Image names in the tests below resolve against the third entry, so n.bmp becomes
// /opt/orv/Skin/n.bmp.
const SkinPaths kPaths{"/opt/orv/", "/opt/orv/Orvanta.ini", "/opt/orv/Skin/", ""};

// Fails the test, labelled with the section in UTF-8, when the return value differs from expectOk;
// d is returned either way, so a failing read still gives a descriptor.
ControlDesc Read(const CProfileFile& f, CtrlRequest req, bool expectOk = true)
{
    ControlDesc d;
    EXPECT_EQ(ReadControlDesc(f, kPaths, req, d), expectOk) << Utf8(req.Section);
    return d;
}

// Fields not set here keep their CtrlRequest defaults, which the tests rely on for Visible,
// Clickable and DefaultCaption.
CtrlRequest Req(CtrlType type, const char16_t* section, int id = 1100)
{
    CtrlRequest r;
    r.Type = type;
    r.Section = section;
    r.Id = id;
    return r;
}

} // namespace

TEST(SkinLayout, ImageFolderDefaultsToImage)
{
    const struct {
        const char* Ini;
        const char* Want;
    } cases[] = {
        {"", "/p/Image/"},
        {"[Image]\npath=\n", "/p/Image/"},
        {"[IMAGE]\nPath=Blue\n", "/p/Blue/"},
        {"[Image]\npath=skins\\dark\n", "/p/skins/dark/"},
    };
    // A missing or empty path gives Image. Section and key match ignoring case, backslashes turn
    // into forward slashes, and a trailing slash is appended. IniFile is always the root plus
    // Orvanta.ini.
    for (const auto& c : cases) {
        const SkinPaths p = MakeSkinPaths("/p/", CProfileFile::Parse(c.Ini));
        EXPECT_EQ(p.ImageDir, c.Want) << c.Ini;
        EXPECT_EQ(p.IniFile, "/p/Orvanta.ini");
    }
}

TEST(SkinLayout, PictureButtonNeedsNormalImage)
{
    const auto f = CProfileFile::Parse(
        "[Dlg.Next]\nnormalImage=n.bmp\ndownImage=d.bmp\nhoverImage=\n"
        "x=10\ny=20\nw=100\nh=30\ntip=Go on\n"
        "[Dlg.NoNormal]\ndownImage=d.bmp\nhoverImage=h.bmp\ndisableImage=x.bmp\nx=1\n");
    const ControlDesc d = Read(f, Req(CtrlType::PicButton, u"Dlg.Next", 1003));
    EXPECT_EQ(d.Kind, kPicButton);
    EXPECT_EQ(d.Id, 1003);
    EXPECT_EQ(d.NormalImage, "/opt/orv/Skin/n.bmp");
    EXPECT_EQ(d.DownImage, "/opt/orv/Skin/d.bmp");
    EXPECT_EQ(d.HoverImage, "");
    EXPECT_EQ(d.DisableImage, "");
    EXPECT_EQ(d.Rect.Left, 10);
    // Bottom is y plus h: 20 + 30 = 50.
    EXPECT_EQ(d.Rect.Bottom, 50);
    EXPECT_EQ(Utf8(d.Tip), "Go on");
    EXPECT_EQ(d.Style, 0x5001018Eu);

    // Without normalImage the read fails even when the other three images are given; a missing
    // section fails too.
    Read(f, Req(CtrlType::PicButton, u"Dlg.NoNormal"), false);
    Read(f, Req(CtrlType::PicButton, u"Dlg.Missing"), false);
}

TEST(SkinLayout, EmptySectionNameFailsMissingSectionIsZeroSize)
{
    const auto f = CProfileFile::Parse("");
    for (CtrlType t : {CtrlType::PicText, CtrlType::Edit, CtrlType::CheckBox, CtrlType::Radio,
                       CtrlType::ComboBox, CtrlType::PushButton, CtrlType::Progress}) {
        // An empty section name fails, but a named section that does not exist succeeds with a
        // zero-sized rectangle.
        Read(f, Req(t, u""), false);
        const ControlDesc d = Read(f, Req(t, u"Dlg.Absent"));
        EXPECT_EQ(d.Rect.Width(), 0);
        EXPECT_EQ(d.Rect.Height(), 0);
    }
}

TEST(SkinLayout, GeometryReadsLeadingDigits)
{
    const auto f = CProfileFile::Parse("[Dlg.T]\nx=120abc\ny=abc\nw=-5\nh=2147483647\n");
    const ControlDesc d = Read(f, Req(CtrlType::PicText, u"Dlg.T"));
    EXPECT_EQ(d.Rect.Left, 120);
    EXPECT_EQ(d.Rect.Top, 0);
    // x=120abc reads 120 and y=abc reads 0. The negative w is kept, so Right is 120 - 5 = 115, and
    // h adds to Top 0 without overflowing.
    EXPECT_EQ(d.Rect.Right, 115);
    EXPECT_EQ(d.Rect.Bottom, INT32_MAX);
}

TEST(SkinLayout, TextEditCheckRadioKeys)
{
    const auto f = CProfileFile::Parse(
        "[P.Lab]\ncaption=Camera IP\npassword=1\n"
        "[P.Edit]\npassword=2\nautohscroll=1\nMaxlen=32\n"
        "[P.Radio]\nx=3\n"
        "[P.Radio2]\nCAPTION=Fixed address\n"
        "[P.Push]\ncaption=lower case is the same key\n");
    CtrlRequest text = Req(CtrlType::PicText, u"P.Lab", 1304);
    text.Visible = false;
    text.Clickable = 2; // only 1 means clickable
    const ControlDesc t = Read(f, text);
    EXPECT_EQ(Utf8(t.Caption), "Camera IP");
    EXPECT_FALSE(t.Visible);
    EXPECT_FALSE(t.Clickable);
    EXPECT_EQ(t.Style, 0x40000020u);

    const ControlDesc e = Read(f, Req(CtrlType::Edit, u"P.Edit"));
    EXPECT_TRUE(e.Password);
    EXPECT_TRUE(e.AutoHScroll);
    EXPECT_EQ(e.MaxLen, 32);
    // password and autohscroll each add one bit to the edit's base style: 0x20 and 0x80.
    EXPECT_EQ(e.Style, 0x50810000u | 0x20u | 0x80u);

    CtrlRequest radio = Req(CtrlType::Radio, u"P.Radio", 1203);
    radio.DefaultCaption = u"enable";
    // With no caption key the radio uses DefaultCaption; the check box below has none and gets an
    // empty caption.
    EXPECT_EQ(Utf8(Read(f, radio).Caption), "enable");
    radio.Section = u"P.Radio2";
    EXPECT_EQ(Utf8(Read(f, radio).Caption), "Fixed address");
    EXPECT_EQ(Read(f, radio).Kind, kRadio);
    EXPECT_EQ(Utf8(Read(f, Req(CtrlType::CheckBox, u"P.Radio")).Caption), "");
    EXPECT_EQ(Utf8(Read(f, Req(CtrlType::PushButton, u"P.Push")).Caption), "lower case is the same key");
}

TEST(SkinLayout, DropDownItemsStopAtFirstGap)
{
    const auto f = CProfileFile::Parse(
        "[P.Ch]\nx=5\ny=6\nw=80\nh=999\ntext0=1\ntext1=2\ntext3=4\ndefault=5\n"
        "[P.Sec]\ntext0=Open\ntext1=\ntext2=WEP\n");
    const ControlDesc d = Read(f, Req(CtrlType::ComboBox, u"P.Ch"));
    EXPECT_EQ(d.Kind, kStandard);
    // text2 is missing, so the list stops after text1 and text3 is never read. default=5 is kept
    // although it lies past the items.
    ASSERT_EQ(d.Items.size(), 2u);
    EXPECT_EQ(Utf8(d.Items[1]), "2");
    EXPECT_EQ(d.DefaultIndex, 5);
    EXPECT_EQ(d.Rect.Height(), 0); // the drop height comes from the font
    // An empty text1 ends the list just as a missing one does.
    EXPECT_EQ(Read(f, Req(CtrlType::ComboBox, u"P.Sec")).Items.size(), 1u);
    EXPECT_EQ(ComboDropHeight(-11), 150);
    EXPECT_EQ(ComboDropHeight(14), 180);
}

TEST(SkinLayout, FixedIdsOfProgressAndList)
{
    const auto f = CProfileFile::Parse("[DlgListCam.ListCtrl]\nx=4\nw=300\nh=200\n");
    // Progress and list controls take their fixed ids whatever id is requested (77 and 5 here).
    const ControlDesc p = Read(f, Req(CtrlType::Progress, u"DlgWPSSET.ProgressCtrl", 77));
    EXPECT_EQ(p.Id, kProgressId);
    CtrlRequest l = Req(CtrlType::ListCtrl, u"", 5);
    l.ListStyle = 0x40004005;
    // The list reads the fixed DlgListCam.ListCtrl section although Section is empty; its style
    // gains 0x10000000, and Right is 4 + 300.
    const ControlDesc d = Read(f, l);
    EXPECT_EQ(d.Id, kListCtrlId);
    EXPECT_EQ(d.Style, 0x50004005u);
    EXPECT_EQ(d.Rect.Right, 304);
}

TEST(SkinLayout, MessagesJoinLinesOrFallBack)
{
    const auto f = CProfileFile::Parse(
        "[Message]\nMessage7=First line\\\\Second line\nMessage8=0\nMessage9=a\\\\\\b\nMessage10=00\n");
    // Each doubled backslash in the file becomes CRLF. Value 0 and a missing key fall back to the
    // numbered generic text, while 00 is kept as written. With three backslashes, the first two
    // join and the third stays.
    EXPECT_EQ(Utf8(MessageText(f, 7)), "First line\r\nSecond line");
    EXPECT_EQ(Utf8(MessageText(f, 8)), "Some error occurred, error number is 8.");
    EXPECT_EQ(Utf8(MessageText(f, 2001)), "Some error occurred, error number is 2001.");
    EXPECT_EQ(Utf8(MessageText(f, 9)), "a\r\n\\b");
    EXPECT_EQ(Utf8(MessageText(f, 10)), "00");
    EXPECT_EQ(Utf8(MessageText(CProfileFile::Parse(""), -3)), "Some error occurred, error number is -3.");
}

// Messages the program brings itself: the skin's own text wins; without one
// (missing, empty or "0") the built-in text shows, its line breaks joined the
// same way.
TEST(SkinLayout, BuiltInMessagesFillGapsOfOlderSkins)
{
    const std::string builtIn = Utf8(MessageText(CProfileFile::Parse(""), 3001));
    EXPECT_NE(builtIn.find("cannot store.\r\nPlease"), std::string::npos) << builtIn;
    EXPECT_EQ(MessageText(CProfileFile::Parse("[Message]\nMessage3001=0\n"), 3001), U16(builtIn));
    EXPECT_EQ(Utf8(MessageText(CProfileFile::Parse("[Message]\nMessage3001=Own\\\\text\n"), 3001)), "Own\r\ntext");
    EXPECT_EQ(MessageText(CProfileFile::Parse("[Message]\nMessage3001=\n"), 3001), U16(builtIn));
}
