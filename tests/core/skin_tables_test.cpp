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
        ++rowsPerPage[std::string(row.page)];
    for (const auto& [page, count] : rowsPerPage) {
        SCOPED_TRACE(page);
        const auto rows = PageControlsOf(std::u16string(page.begin(), page.end()));
        // PageControlsOf returns one run of rows: a page split in two would
        // lose its second part.
        EXPECT_EQ(rows.size(), count);
        std::set<std::string> names;
        std::set<int> ids;
        for (const PageControl& row : rows) {
            EXPECT_TRUE(names.insert(std::string(row.name)).second) << row.name;
            EXPECT_TRUE(ids.insert(row.id).second) << row.name;
        }
    }
}

TEST(PageControlTable, LookupsIgnoreCaseAsTheSettingsFileDoes)
{
    const PageControl* row = FindPageControl(u"dlgwpsset", u"labpbcnote6");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "LABPBCNOTE6");
    EXPECT_EQ(row->type, CtrlType::PicText);
    EXPECT_FALSE(row->shown);
    EXPECT_EQ(ControlSection(*row), u"DlgWPSSET.LABPBCNOTE6");

    const PageControl* radio = FindPageControl(u"DlgWirelessSele", u"Wireless");
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->defaultCaption, u"Standard wireless settings");

    const PageControl* list = FindPageControl(u"DlgListCam", u"ListCtrl");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->id, kListCtrlId);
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
    EXPECT_EQ(font.face, u"Arial");
    EXPECT_EQ(font.pixelSize, 14);
    EXPECT_EQ(font.weight, 400);
    const SkinFont list = ReadListFont(CProfileFile::Parse("[DlgListCam.ListCtrl]\nFont_Style=Mono\n"));
    EXPECT_EQ(list.face, u"Mono");
    EXPECT_EQ(list.pixelSize, 14);
    EXPECT_EQ(list.weight, 0);
}

TEST(SharedKeys, MainFontWeightAndSizeFollowOneRule)
{
    struct Case {
        const char* weight;
        const char* size;
        int32_t wantWeight;
        int32_t wantSize;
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
        SCOPED_TRACE(std::string(c.weight) + "/" + c.size);
        const auto ini = CProfileFile::Parse(std::string("[Main.Font]\nFont_Style=Serif Face\nFont_Size=") + c.size +
                                             "\nFont_Weight=" + c.weight + "\n");
        const SkinFont font = ReadMainFont(ini);
        EXPECT_EQ(font.face, u"Serif Face");
        EXPECT_EQ(font.weight, c.wantWeight);
        EXPECT_EQ(font.pixelSize, c.wantSize);
    }
}

TEST(AccessibleTexts, EveryPageAndControlHasAPersonsWords)
{
    for (const PageControl& row : AllPageControls()) {
        const std::u16string page(row.page.begin(), row.page.end());
        const std::u16string name(row.name.begin(), row.name.end());
        SCOPED_TRACE(std::string(row.page) + "." + std::string(row.name));
        EXPECT_FALSE(BuiltinPageTexts(page).title.empty());
        EXPECT_FALSE(BuiltinPageTexts(page).instruction.empty());
        if (row.type != CtrlType::PicText) {
            EXPECT_FALSE(BuiltinControlName(page, name).empty());
        }
        // Every radio button belongs to a choice of radio buttons on its
        // page, so the arrow keys have somewhere to go.
        if (row.type == CtrlType::Radio) {
            const std::span<const int> group = RadioGroupOf(row.id);
            EXPECT_GE(group.size(), 2u);
            int onPage = 0;
            for (const PageControl& other : PageControlsOf(page))
                if (std::find(group.begin(), group.end(), other.id) != group.end()) {
                    EXPECT_EQ(other.type, CtrlType::Radio) << other.name;
                    ++onPage;
                }
            EXPECT_EQ(onPage, static_cast<int>(group.size()));
        }
    }
}

TEST(AccessibleTexts, APagesOwnWordsWinAndTheSkinsKeysWinOverBoth)
{
    struct Case {
        const char16_t* page;
        const char16_t* control;
        const char16_t* name;
    } cases[] = {
        {u"DlgIdPwd", u"Next", u"Next"}, {u"dlgnetworkfinish", u"NEXT", u"Apply"}, {u"DlgAbout", u"Next", u"OK"},
        {u"DlgListCam", u"MAbout", u"About"}, {u"DlgWPSSET", u"ADMID", u"Administrator ID"},
        {u"DlgIdPwd", u"NoSuchControl", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::u16string(BuiltinControlName(c.page, c.control)), std::u16string(c.name));

    const CProfileFile skin = CProfileFile::Parse("[DlgIdPwd]\r\ntitle=Log in\r\ninstruction=\r\n");
    const PageTexts texts = ReadPageTexts(skin, u"DlgIdPwd");
    EXPECT_EQ(texts.title, u"Log in");
    EXPECT_EQ(texts.instruction, BuiltinPageTexts(u"DlgIdPwd").instruction) << "an empty key counts as missing";
    EXPECT_EQ(ReadPageTexts(skin, u"DlgNetWork").title, u"Network settings");
}
