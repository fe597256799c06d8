// Every wizard page creates exactly the controls of its rows in the control
// table (skin/core/PageControls.def), with the rows' ids, kinds and first
// state: a row no page creates, or a control a page creates past the table,
// fails here. The skin gives every row a section of its own.
#include "ui/support/UiTestMain.h"

#include "app/PageFactory.h"
#include "wizard/Navigation.h"
#include "pages/WizardPage.h"
#include "dialog/MessageBox.h"
#include "skin/core/PageControls.h"
#include "ui/support/TempSkin.h"

#include <QString>

#include <map>
#include <memory>
#include <set>
#include <string>

using namespace orv;
using namespace orv::test;

namespace {

// The kind number the page keeps for a control of that factory.
int KindNumber(CtrlType type)
{
    switch (type) {
    case CtrlType::PicButton: return kPicButton;
    case CtrlType::PicText: return kText;
    case CtrlType::Edit: return kEdit;
    case CtrlType::CheckBox: return kCheckBox;
    case CtrlType::Radio: return kRadio;
    case CtrlType::ComboBox:
    case CtrlType::Progress: return kStandard;
    case CtrlType::PushButton: return kPushButton;
    case CtrlType::ListCtrl: return kListCtrl;
    }
    return -1;
}

// A background for every page and a small section for every row.
std::string SkinForEveryRow()
{
    std::string ini;
    std::set<std::string> pages;
    for (const PageControl& row : AllPageControls()) {
        if (pages.insert(std::string(row.Page)).second)
            ini += "[" + std::string(row.Page) + "]\nbackground=bg.png\n";
        ini += "[" + std::string(row.Page) + "." + std::string(row.Name) + "]\nx=10\ny=10\nw=40\nh=20\n";
        if (row.Type == CtrlType::PicButton)
            ini += "normalImage=btn.png\n";
        if (row.Type == CtrlType::ComboBox)
            ini += "text0=one\n";
    }
    return ini + "[DlgListCam.ListCtrl]\ncount=1\n0.column=Model\n0.width=40\n";
}

TEST(PageControlsTest, EveryPageCreatesExactlyItsRows)
{
    MessageBoxHook boxes; // setting a page up asks nothing
    TempSkin skin;
    skin.WritePicture(QStringLiteral("Image/bg.png"), 300, 200);
    skin.WritePicture(QStringLiteral("Image/btn.png"), 40, 20);
    skin.WriteIni(SkinForEveryRow());
    QWidget host;
    std::set<std::string> pagesSeen;
    for (const int32_t code : {kPageListCam, kPageIdPwd, kPageNetWork, kPageWireless, kPageNetWorkFinish,
                               kPageWirelessKey, kPageWirelessFinish, kPageAbout, kPageWpsDirect, kPageWpsFollow,
                               kPageWirelessSelect, kPageWirelessNew, kPageWirelessFinishNew}) {
        std::unique_ptr<CWizardPage> page(NewPage(code, &host));
        ASSERT_TRUE(page && page->Create()) << code;
        const std::u16string name = page->PageName().toStdU16String();
        pagesSeen.insert(page->PageName().toStdString());
        const auto rows = PageControlsOf(name);
        SCOPED_TRACE(page->PageName().toStdString());
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(page->CtrlList().size(), rows.size());
        for (const PageControl& row : rows) {
            SCOPED_TRACE(std::string(row.Name));
            const CCtrlItem* item = nullptr;
            for (const auto& it : page->CtrlList())
                if (it->m_pWnd == page->FindCtrl(row.Id))
                    item = it.get();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->m_nCtrlKind, KindNumber(row.Type));
            if (!row.Shown) {
                EXPECT_TRUE(item->m_pWnd->isHidden());
            }
        }
    }
    std::set<std::string> tablePages;
    for (const PageControl& row : AllPageControls())
        tablePages.insert(std::string(row.Page));
    EXPECT_EQ(pagesSeen, tablePages);
    EXPECT_TRUE(boxes.Calls().empty());
}

} // namespace
