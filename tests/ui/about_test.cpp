// The about page: the skin's texts, the version text and its one button.
#include "ui/support/UiTestMain.h"

#include "wizard/Navigation.h"
#include "pages/DlgAbout.h"
#include "dialog/MessageBox.h"
#include "dialog/WinDefs.h"
#include "res/Resources.h"
#include "skin/PicText.h"
#include "ui/support/HostRecorder.h"
#include "ui/support/TempSkin.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace orv;
using namespace orv::test;

namespace {

// Fixture for one about page on a host that records what the page posts, with message boxes caught
// by the hook so each one is recorded.
class AboutTest : public ::testing::Test {
protected:
    CDlgAbout& Make()
    {
        // Replaces any earlier page, so one test can build several pages in turn, each under
        // whatever skin is in effect at that moment.
        page = std::make_unique<CDlgAbout>(&host);
        EXPECT_TRUE(page->Create());
        return *page;
    }
    QString Text(int id) const
    {
        const auto* text = page->FindCtrlAs<CPicText>(id);
        // "<missing>" keeps an absent control from passing the checks for empty text.
        return text ? text->GetText() : QStringLiteral("<missing>");
    }

    HostRecorder host;
    MessageBoxHook boxes;
    std::unique_ptr<CDlgAbout> page;
};

} // namespace

TEST_F(AboutTest, InstalledSkinShowsItsTextsAndTheProgramVersion)
{
    Make(); // the skin installed beside the test program
    EXPECT_FALSE(Text(CDlgAbout::kIdProject).isEmpty());
    EXPECT_FALSE(Text(CDlgAbout::kIdCreat).isEmpty());
    // The version line must match the shared formatter exactly, not merely look like a version.
    EXPECT_EQ(Text(CDlgAbout::kIdVer).toStdU16String(), res::FormatVersionText(res::GetProgramVersion()));
    EXPECT_TRUE(Text(CDlgAbout::kIdVer).startsWith(QStringLiteral("Version:  ")));
    // One button only: no Exit or Back.
    EXPECT_NE(page->FindCtrl(IDC_NEXT), nullptr);
    EXPECT_EQ(page->FindCtrl(IDC_EXIT), nullptr);
    EXPECT_EQ(page->FindCtrl(IDC_BACK), nullptr);
}

TEST_F(AboutTest, VersionTextFromTheFormatOrTheSkinsCaption)
{
    struct Case {
        const char* Ini;
        const char16_t* Expected;
    } cases[] = {
        {"[DlgAbout.Ver]\nx=10\ny=10\nw=300\nh=20\n", u"Version:  1.0.4.2112"},
        {"[DlgAbout.Ver]\nx=10\ny=10\nw=300\nh=20\ncaption=Build of the week\n", u"Build of the week"},
        {"[DlgAbout.Ver]\ncaption=\n", u"Version:  1.0.4.2112"},
    };
    // Each case gets its own skin and page, and the page is reset before that skin leaves scope;
    // the third case shows that an empty caption falls back to the formatted version.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ini);
        TempSkin skin;
        skin.WriteIni(c.Ini);
        Make();
        res::ProgramVersion v;
        // A fixed version string keeps the expected texts independent of the build's own version.
        ASSERT_TRUE(res::ParseVersion("1.0.4.2112", v));
        EXPECT_EQ(page->VersionText(v).toStdU16String(), std::u16string(c.Expected));
        page.reset();
    }
}

TEST_F(AboutTest, PageWorksWithoutTheTextSections)
{
    TempSkin skin;
    skin.WriteIni("[DlgAbout.Ver]\nx=10\ny=10\nw=300\nh=20\n");
    Make();
    for (int id : {CDlgAbout::kIdProject, CDlgAbout::kIdCreat}) {
        EXPECT_TRUE(Text(id).isEmpty()) << id;
        // Missing sections leave those controls present but empty and zero-sized, so FindCtrl is
        // not null here.
        EXPECT_EQ(page->FindCtrl(id)->size(), QSize(0, 0)) << id;
    }
    EXPECT_EQ(Text(CDlgAbout::kIdVer).toStdU16String(), res::FormatVersionText(res::GetProgramVersion()));
}

TEST_F(AboutTest, NextReturnsToTheListAndClosingExits)
{
    Make();
    // Next is sent before the page shows; Escape and Return must post nothing and leave it open,
    // so closing adds only Exit.
    page->SendCommand(IDC_NEXT);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    QTest::keyClick(page.get(), Qt::Key_Escape);
    QTest::keyClick(page.get(), Qt::Key_Return);
    EXPECT_TRUE(page->isVisible());
    page->close();
    const auto& posted = host.Drain();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].WParam, kNavNext);
    EXPECT_EQ(posted[1].WParam, kNavExit);
    // Neither path opens a message box.
    EXPECT_TRUE(boxes.Calls().empty());
}
