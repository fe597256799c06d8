// The pages' control table and the shared settings keys: lookups, the
// table's shape the pages rely on, the one rule for the main font, and the
// words a screen reader hears when the skin has none.
#include <gtest/gtest.h>

#include "skin/core/AccessibleTexts.h"
#include "skin/core/PageControls.h"
#include "skin/core/SharedKeys.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace orv;

TEST(PageControlTable, RowsOfAPageStayTogetherWithUniqueNamesAndIds)
{
    std::map<std::string, std::size_t> rowsPerPage;
    for (const PageControl& row : AllPageControls())
        ++rowsPerPage[std::string(row.Page)];
    for (const auto& [page, count] : rowsPerPage) {
        SCOPED_TRACE(page);
        const auto rows = PageControlsOf(std::u16string(page.begin(), page.end()));
        // PageControlsOf returns one run of rows: a page split in two would
        // lose its second part.
        EXPECT_EQ(rows.size(), count);
        std::set<std::string> names;
        std::set<int> ids;
        for (const PageControl& row : rows) {
            EXPECT_TRUE(names.insert(std::string(row.Name)).second) << row.Name;
            EXPECT_TRUE(ids.insert(row.Id).second) << row.Name;
        }
    }
}

TEST(PageControlTable, LookupsIgnoreCaseAsTheSettingsFileDoes)
{
    const PageControl* row = FindPageControl(u"dlgwpsset", u"labpbcnote6");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name, "LABPBCNOTE6");
    EXPECT_EQ(row->Type, CtrlType::PicText);
    EXPECT_FALSE(row->Shown);
    EXPECT_EQ(ControlSection(*row), u"DlgWPSSET.LABPBCNOTE6");

    const PageControl* radio = FindPageControl(u"DlgWirelessSele", u"Wireless");
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->DefaultCaption, u"Standard wireless settings");

    const PageControl* list = FindPageControl(u"DlgListCam", u"ListCtrl");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Id, kListCtrlId);
    EXPECT_EQ(ControlSection(*list), kListCtrlSection);

    EXPECT_EQ(FindPageControl(u"DlgWirelessFinish", u"Exit"), nullptr); // that summary has no way out
    EXPECT_EQ(FindPageControl(u"DlgIdPwd", u"Nothing"), nullptr);
    EXPECT_TRUE(PageControlsOf(u"NoSuchPage").empty());
}

TEST(SharedKeys, MissingKeysGiveTheirDefaults)
{
    const auto none = CProfileFile::Parse("");
    EXPECT_EQ(Read(none, keys::kImagePath), u"Image");
    EXPECT_EQ(Read(none, keys::kWpsShow), 0);
    const SkinFont font = ReadMainFont(none);
    EXPECT_EQ(font.Face, u"Arial");
    EXPECT_EQ(font.PixelSize, 14);
    EXPECT_EQ(font.Weight, 400);
    const SkinFont list = ReadListFont(CProfileFile::Parse("[DlgListCam.ListCtrl]\nFont_Style=Mono\n"));
    EXPECT_EQ(list.Face, u"Mono");
    EXPECT_EQ(list.PixelSize, 14);
    EXPECT_EQ(list.Weight, 0);
}

TEST(SharedKeys, MainFontWeightAndSizeFollowOneRule)
{
    struct Case {
        const char* Weight;
        const char* Size;
        int32_t WantWeight;
        int32_t WantSize;
    };
    const Case cases[] = {
        {"0", "14", 0, 14},    // 0: the face's normal weight, not the thinnest
        {"7", "20", 700, 20},  // in hundreds
        {"9", "9", 900, 9},
        {"10", "14", 400, 14}, // out of range: normal
        {"-1", "14", 400, 14},
        {"x", "-12", 0, -12},  // not a number reads as 0; a size below 1 is kept (no size is set)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Weight) + "/" + c.Size);
        const auto ini = CProfileFile::Parse(std::string("[Main.Font]\nFont_Style=Serif Face\nFont_Size=") + c.Size +
                                             "\nFont_Weight=" + c.Weight + "\n");
        const SkinFont font = ReadMainFont(ini);
        EXPECT_EQ(font.Face, u"Serif Face");
        EXPECT_EQ(font.Weight, c.WantWeight);
        EXPECT_EQ(font.PixelSize, c.WantSize);
    }
}

TEST(AccessibleTexts, EveryPageAndControlHasAPersonsWords)
{
    for (const PageControl& row : AllPageControls()) {
        const std::u16string page(row.Page.begin(), row.Page.end());
        const std::u16string name(row.Name.begin(), row.Name.end());
        SCOPED_TRACE(std::string(row.Page) + "." + std::string(row.Name));
        EXPECT_FALSE(BuiltinPageTexts(page).Title.empty());
        EXPECT_FALSE(BuiltinPageTexts(page).Instruction.empty());
        if (row.Type != CtrlType::PicText) {
            EXPECT_FALSE(BuiltinControlName(page, name).empty());
        }
        // Every radio button belongs to a choice of radio buttons on its
        // page, so the arrow keys have somewhere to go.
        if (row.Type == CtrlType::Radio) {
            const std::span<const int> group = RadioGroupOf(row.Id);
            EXPECT_GE(group.size(), 2u);
            int onPage = 0;
            for (const PageControl& other : PageControlsOf(page))
                if (std::find(group.begin(), group.end(), other.Id) != group.end()) {
                    EXPECT_EQ(other.Type, CtrlType::Radio) << other.Name;
                    ++onPage;
                }
            EXPECT_EQ(onPage, static_cast<int>(group.size()));
        }
    }
}

TEST(AccessibleTexts, APagesOwnWordsWinAndTheSkinsKeysWinOverBoth)
{
    struct Case {
        const char16_t* Page;
        const char16_t* Control;
        const char16_t* Name;
    } cases[] = {
        {u"DlgIdPwd", u"Next", u"Next"}, {u"dlgnetworkfinish", u"NEXT", u"Apply"}, {u"DlgAbout", u"Next", u"OK"},
        {u"DlgListCam", u"MAbout", u"About"}, {u"DlgWPSSET", u"ADMID", u"Administrator ID"},
        {u"DlgIdPwd", u"NoSuchControl", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::u16string(BuiltinControlName(c.Page, c.Control)), std::u16string(c.Name));

    const CProfileFile skin = CProfileFile::Parse("[DlgIdPwd]\r\ntitle=Log in\r\ninstruction=\r\n");
    const PageTexts texts = ReadPageTexts(skin, u"DlgIdPwd");
    EXPECT_EQ(texts.Title, u"Log in");
    EXPECT_EQ(texts.Instruction, BuiltinPageTexts(u"DlgIdPwd").Instruction) << "an empty key counts as missing";
    EXPECT_EQ(ReadPageTexts(skin, u"DlgNetWork").Title, u"Network settings");
}
