/*
 * Exercises the camera list page (CDlgListCam). It covers how the skin's ListCtrl section defines
 * columns, how rows fill during a search and which camera is then picked, and what Next, WPS,
 * Link, About and Exit hand to the host and the settings. Cameras come from FeedCameras, which
 * gives the engine canned records instead of a search on an adapter. Each test writes its own ini
 * through Open, whose StartListPage starts the first search. SearchDone polls until Searching
 * clears, and most tests wait for it before reading rows or sending commands.
 */
#include "ui/support/UiTestMain.h"

#include "pages/DlgListCam.h"
#include "dialog/ListCtrl.h"
#include "dialog/MessageBox.h"
#include "dialog/Shell.h"
#include "dialog/WinDefs.h"
#include "skin/PicButton.h"
#include "support/WizardDriver.h"
#include "ui/support/HostRecorder.h"
#include "ui/support/TempSkin.h"

#include <QTest>

#include <memory>

using namespace orv;
using namespace orv::test;
using orvtest::FeedCameras;
using orvtest::MakeCameraRecord;
using orvtest::WizardDriver;

namespace {

// Six picture buttons share b.png and sit 50 pixels apart, so each has its own place on the page.
const char* kButtons = "[DlgListCam.Exit]\nnormalImage=b.png\nw=40\nh=20\n"
                       "[DlgListCam.Next]\nnormalImage=b.png\nx=50\nw=40\nh=20\n"
                       "[DlgListCam.Search]\nnormalImage=b.png\nx=100\nw=40\nh=20\n"
                       "[DlgListCam.Link]\nnormalImage=b.png\nx=150\nw=40\nh=20\n"
                       "[DlgListCam.MAbout]\nnormalImage=b.png\nx=200\nw=40\nh=20\n"
                       "[DlgListCam.WPS]\nnormalImage=b.png\nx=250\nw=40\nh=20\n";

// Defines four columns in order, titled Model, Name, IP address and MAC address. Their titles
// choose which camera field each cell shows, which is how
// LiveRowsNewestOnTopAndControlsDuringSearch reads the MAC in column 3. 3.index=-1 keeps that
// definition at its own number, 3.
const char* kColumns = "[DlgListCam.ListCtrl]\ny=40\nw=400\nh=200\nheader_enable=1\ncount=4\n"
                       "0.column=Model\n0.width=80\n"
                       "1.column=Name\n1.width=80\n1.index=1\n"
                       "2.column=IP address\n2.width=80\n2.index=2\n"
                       "3.column=MAC address\n3.width=120\n3.index=-1\n";

class ListCamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The picture size matches the 40x20 buttons in kButtons.
        skin.WritePicture(QStringLiteral("Image/b.png"), 40, 20);
        // A pick is read through the installed discovery template.
        QDir(QString::fromStdString(skin.Folder())).mkpath(QStringLiteral("tOrvanta"));
        // APickWithoutItsTemplateStays removes this copy to show what a pick does without it.
        QFile::copy(QStringLiteral(ORVANTA_BIN_DIR "/tOrvanta/Discovery_temp"),
            skin.Path(QStringLiteral("tOrvanta/Discovery_temp")));
        // Searches find what a test feeds and never touch a real adapter.
        FeedCameras(engine, {});
    }

    // A list page over `engine` with the given settings file, its first
    // search started as the host starts it.
    CDlgListCam& Open(const std::string& ini)
    {
        skin.WriteIni(ini);
        page = std::make_unique<CDlgListCam>(&host);
        page->Create();
        page->SetEngine(&engine);
        page->StartListPage(&settings);
        page->show();
        return *page;
    }
    // Callers ASSERT the result, so a test stops if the page is still searching when WaitUntil
    // returns false.
    bool SearchDone() { return WizardDriver::WaitUntil([&] { return !page->Searching(); }); }
    // Reads the picture button's own m_disabled flag rather than the widget's enabled state. A
    // button that is absent counts as disabled.
    bool ButtonEnabled(int id)
    {
        auto* b = page->FindCtrlAs<CPicButton>(id);
        return b && b->m_disabled == 0;
    }
    QString Cell(int row, int col) { return page->List()->GetItemText(row, col); }

    TempSkin skin;
    HostRecorder host;
    CCamEngine engine;
    WizardSettings settings;
    std::unique_ptr<CDlgListCam> page;
    MessageBoxHook boxes;
};

// These addresses appear in cells in dotted form; for example, kIp2 shows as 192.168.1.21.
const uint8_t kIp1[4] = {192, 168, 1, 20};
const uint8_t kIp2[4] = {192, 168, 1, 21};
const uint8_t kIp3[4] = {10, 0, 0, 3};

} // namespace

TEST_F(ListCamTest, ColumnDefinitionsByIndex)
{
    struct Case {
        const char* Defs;
        std::vector<std::pair<int, std::string>> Titles; // index, title
        int Columns;
    } cases[] = {
        // -1 means the definition's own number; -2 (any other negative) skips it.
        {"count=4\n0.column=A\n0.index=-1\n1.column=B\n1.index=-2\n2.column=C\n2.index=1\n3.column=D\n3.index=-1\n",
            {{0, "A"}, {1, "C"}, {3, "D"}}, 3},
        // An index past the 20 stored titles is still a column, but stores nothing.
        {"count=2\n0.column=A\n1.column=Far\n1.index=25\n", {{0, "A"}}, 2},
        {"count=0\n", {}, 0},
    };
    for (const Case& c : cases) {
        Open(std::string("[DlgListCam.ListCtrl]\n") + c.Defs);
        // Every definition that is not skipped is a column. The first case has four definitions
        // and one skipped, giving 3. The second case gives 2, even though index 25 stores no
        // title.
        EXPECT_EQ(page->List()->columnCount(), c.Columns) << c.Defs;
        for (int i = 0; i < CDlgListCam::kMaxColumns; ++i) {
            std::string want;
            // Titles not listed for index i must be empty. If a list named an index twice, the
            // last title would win.
            for (const auto& [index, title] : c.Titles)
                if (index == i)
                    want = title;
            EXPECT_EQ(Utf8(page->ColumnTitle(i)), want) << c.Defs << " column " << i;
        }
        // Waits out the search that Open started before the page is destroyed.
        ASSERT_TRUE(SearchDone());
        page.reset();
    }
}

TEST_F(ListCamTest, LiveRowsNewestOnTopAndControlsDuringSearch)
{
    FeedCameras(engine, {{MakeCameraRecord(1, "A10", "Hall", kIp1)}, {MakeCameraRecord(2, "B20", "Yard", kIp2)}}, 400);
    Open(std::string(kButtons) + kColumns);
    // While searching: list and buttons disabled, WPS hidden, rows already shown.
    EXPECT_TRUE(page->Searching());
    EXPECT_FALSE(page->List()->isEnabled());
    for (int id : {IDC_EXIT, IDC_NEXT, CDlgListCam::kIdSearch, CDlgListCam::kIdLink, CDlgListCam::kIdAbout})
        EXPECT_FALSE(ButtonEnabled(id)) << id;
    EXPECT_FALSE(page->FindCtrl(CDlgListCam::kIdWps)->isVisible());
    // Rows appear while Searching is still true, before the search ends.
    ASSERT_TRUE(WizardDriver::WaitUntil([&] { return page->List()->GetItemCount() >= 1; }));
    EXPECT_TRUE(page->Searching());
    EXPECT_EQ(Cell(0, 0), "A10");

    ASSERT_TRUE(SearchDone());
    ASSERT_EQ(page->List()->GetItemCount(), 2);
    // The camera found last is on top, and it is picked.
    EXPECT_EQ(Cell(0, 0), "B20");
    EXPECT_EQ(Cell(0, 1), "Yard");
    EXPECT_EQ(Cell(0, 2), "192.168.1.21");
    // The MAC text ends in the first argument of MakeCameraRecord. Record 2 gives
    // 02.00.00.00.00.02, and record 1 gives ...01 in NextAndWpsPrepareThePick.
    EXPECT_EQ(Cell(0, 3), "02.00.00.00.00.02");
    EXPECT_EQ(Cell(1, 0), "A10");
    EXPECT_TRUE(page->List()->isEnabled());
    for (int id : {IDC_EXIT, IDC_NEXT, CDlgListCam::kIdSearch, CDlgListCam::kIdLink, CDlgListCam::kIdAbout})
        EXPECT_TRUE(ButtonEnabled(id)) << id;
    EXPECT_EQ(page->List()->SelectedRows(), std::vector<int>{0});
    EXPECT_EQ(Utf8(page->SelectedIp()), "192.168.1.21");
    // The record number is the order in which the camera was found. B20 came second, so it is 1
    // even though it sits in row 0.
    EXPECT_EQ(page->SelectedRecord(), 1);
    // No wait cursor is left once the search is over.
    EXPECT_FALSE(WaitCursorShown());
}

TEST_F(ListCamTest, TitlesChooseTheText)
{
    FeedCameras(engine, {{MakeCameraRecord(7, "Q47-W", "Porch", kIp3)}});
    Open("[DlgListCam.ListCtrl]\ncount=4\n0.column=Model\n1.column=MAC or IP\n2.column=Remarks\n3.column=Name\n");
    ASSERT_TRUE(SearchDone());
    ASSERT_EQ(page->List()->GetItemCount(), 1);
    EXPECT_EQ(Cell(0, 1), "10.0.0.3"); // "IP" is tested before "MAC"
    EXPECT_EQ(Cell(0, 2), "");         // a title no rule names shows nothing
    EXPECT_EQ(Cell(0, 3), "Porch");
    // The row names its record, so the pick works whatever the columns show
    // (no column here holds the MAC address).
    EXPECT_EQ(Utf8(page->SelectedIp()), "10.0.0.3");
    // The only record found is number 0.
    EXPECT_EQ(page->SelectedRecord(), 0);
}

TEST_F(ListCamTest, NoColumnZeroNoRows)
{
    FeedCameras(engine, {{MakeCameraRecord(1, "A10", "Hall", kIp1)}});
    // The single definition moves the column to index 1, so there is no column at index 0.
    Open("[DlgListCam.ListCtrl]\ncount=1\n0.column=IP\n0.index=1\n");
    ASSERT_TRUE(SearchDone());
    EXPECT_EQ(page->List()->GetItemCount(), 0);
    // The record is still counted, though no row shows it. Next then has no pick to act on and
    // posts nothing.
    EXPECT_EQ(page->ShownRecords(), 1);
    page->SendCommand(IDC_NEXT);
    EXPECT_TRUE(host.Drain().empty());
}

TEST_F(ListCamTest, WpsButtonFollowsTheQ47Pick)
{
    FeedCameras(engine, {{MakeCameraRecord(1, "Q47-N", "Hall", kIp1), MakeCameraRecord(2, "B20", "Yard", kIp2)}});
    Open(std::string(kButtons) + kColumns + "[Main.Page]\nWPS_Show=1\n");
    ASSERT_TRUE(SearchDone());
    QWidget* wps = page->FindCtrl(CDlgListCam::kIdWps);
    // Rows are newest first, so B20 (found second) is in row 0 and the Q47-N is in row 1.
    EXPECT_FALSE(wps->isVisible()); // row 0 is the B20
    // The WPS button is shown only while the Q47 row is the one selected.
    page->List()->SetItemSelected(1, true);
    page->List()->SetItemSelected(0, false);
    EXPECT_TRUE(wps->isVisible());
    page->List()->SetItemSelected(0, true);
    page->List()->SetItemSelected(1, false);
    EXPECT_FALSE(wps->isVisible());
}

TEST_F(ListCamTest, LinkOpensTheCameraPage)
{
    ShellHook shell;
    FeedCameras(engine, {{MakeCameraRecord(1, "A10", "Hall", kIp1, 8080)}});
    Open(std::string(kButtons) + kColumns);
    ASSERT_TRUE(SearchDone());
    page->SendCommand(CDlgListCam::kIdLink);
    // The link address is built from the picked camera's IP and the port given to
    // MakeCameraRecord.
    EXPECT_EQ(shell.urls, std::vector<std::u16string>{u"http://192.168.1.20:8080"});
}

TEST_F(ListCamTest, NextAndWpsPrepareThePick)
{
    FeedCameras(engine, {{MakeCameraRecord(1, "K81-X", "Hall", kIp1, 8080)}});
    Open(std::string(kButtons) + kColumns);
    ASSERT_TRUE(SearchDone());
    WCopy(settings.AdminID, u"admin");
    WCopy(settings.AdminPwd, u"pw");
    page->SendCommand(IDC_NEXT);
    // Drain returns every message recorded so far. After the WPS command it holds two, with the
    // WPS message at index 1.
    ASSERT_EQ(host.Drain().size(), 1u);
    EXPECT_EQ(host.messages[0].WParam, kNavNext);
    EXPECT_EQ(Utf8(settings.Model), "K81-X");
    EXPECT_EQ(Utf8(settings.ListedIP), "192.168.1.20");
    EXPECT_EQ(Utf8(settings.MacText), "02.00.00.00.00.01");
    EXPECT_EQ(Utf8(settings.AdminID), "admin"); // Next keeps them

    page->SendCommand(CDlgListCam::kIdWps);
    ASSERT_EQ(host.Drain().size(), 2u);
    EXPECT_EQ(host.messages[1].WParam, kNavWps);
    // Unlike Next, the WPS command empties the administrator ID and password.
    EXPECT_EQ(settings.AdminID[0], 0);
    EXPECT_EQ(settings.AdminPwd[0], 0);
}

TEST_F(ListCamTest, ANewSearchClearsThePick)
{
    FeedCameras(engine, {{MakeCameraRecord(1, "A10", "Hall", kIp1), MakeCameraRecord(2, "B20", "Yard", kIp2)}});
    Open(std::string(kButtons) + kColumns);
    ASSERT_TRUE(SearchDone());
    page->List()->SetItemSelected(1, true);
    // Row 1 holds A10, found first, so its record is 0.
    ASSERT_EQ(page->SelectedRecord(), 0);
    // The next search finds nothing: the old pick must not survive into it.
    FeedCameras(engine, {});
    page->SendCommand(CDlgListCam::kIdSearch);
    ASSERT_TRUE(SearchDone());
    EXPECT_TRUE(page->SelectedIp().empty());
    page->SendCommand(IDC_NEXT);
    page->SendCommand(CDlgListCam::kIdWps);
    page->SendCommand(CDlgListCam::kIdLink);
    // With no camera picked, none of Next, WPS or Link posts a message.
    EXPECT_TRUE(host.Drain().empty());
}

TEST_F(ListCamTest, SettingsResetFontAndSwitches)
{
    struct Case {
        const char* Weight;
        int32_t Want;
    } cases[] = {{"12", 400}, {"7", 700}, {"0", 0}, {"-1", 400}, {"", 400}};
    for (const Case& c : cases) {
        WizardSettings fresh;
        // Each case starts from default settings and then plants values. Opening the list must
        // clear the IP, new password, capability slot 5 and WPS choice, keep Model, and read the
        // font and page switches from the ini.
        settings = fresh;
        WCopy(settings.CameraIP, u"1.2.3.4");
        WCopy(settings.NewPwd, u"x");
        settings.Capabilities[5] = 168;
        settings.WpsChosen = 1;
        WCopy(settings.Model, u"kept");
        Open(std::string("[Main.Font]\nFont_Style=Serif Face\nFont_Size=17\nFont_Weight=") + c.Weight +
             "\n[Main.Page]\nWPS_Show=1\nONLY_WIRELLESSNEW=3\n");
        // The weight is taken from the table as given: "12", "-1" and an empty value all give 400,
        // "7" gives 700, and "0" gives 0.
        EXPECT_EQ(settings.UiFont.Weight, c.Want) << c.Weight;
        EXPECT_EQ(settings.UiFont.Height, 17);
        EXPECT_EQ(Utf8(settings.UiFont.FaceName), "Serif Face");
        EXPECT_EQ(settings.CameraIP[0], 0);
        EXPECT_EQ(settings.NewPwd[0], 0);
        EXPECT_EQ(settings.Capabilities[5], 0);
        EXPECT_EQ(settings.WpsChosen, 0);
        EXPECT_EQ(Utf8(settings.Model), "kept");
        EXPECT_EQ(settings.WpsShow, 1);
        EXPECT_EQ(settings.OnlyWirelessNew, 3);
        ASSERT_TRUE(SearchDone());
        page.reset();
    }
    // A font once made is kept by later list pages.
    Open("[Main.Font]\nFont_Style=Other\nFont_Size=30\n");
    EXPECT_EQ(Utf8(settings.UiFont.FaceName), "Serif Face");
    // This ini has no Main.Page section, so WpsShow reads as 0 while the face from the first open
    // stays.
    EXPECT_EQ(settings.WpsShow, 0);
    ASSERT_TRUE(SearchDone());
}

TEST_F(ListCamTest, ExitAboutAndKeys)
{
    Open(std::string(kButtons) + kColumns);
    ASSERT_TRUE(SearchDone());
    // The keys are sent to the page itself; none navigates or hides it.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(page.get(), static_cast<Qt::Key>(key));
    EXPECT_TRUE(host.Drain().empty());
    EXPECT_TRUE(page->isVisible());
    page->SendCommand(CDlgListCam::kIdAbout);
    page->SendCommand(CDlgListCam::kIdUnused);
    page->SendCommand(IDC_EXIT);
    // Each of the three commands posts one message, in the order sent, including the unused id.
    const auto& got = host.Drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].WParam, kNavAbout);
    EXPECT_EQ(got[1].WParam, 1527);
    EXPECT_EQ(got[2].WParam, kNavExit);
}

// Without the discovery template the pick cannot be read: the page says so
// and stays, rather than hand the next page values nothing decoded.
TEST_F(ListCamTest, APickWithoutItsTemplateStays)
{
    QFile::remove(skin.Path(QStringLiteral("tOrvanta/Discovery_temp")));
    FeedCameras(engine, {{MakeCameraRecord(1, "K81-X", "Hall", kIp1, 8080)}});
    Open(std::string(kButtons) + kColumns + "[Message]\nMessage62=No template.\n");
    ASSERT_TRUE(SearchDone());
    boxes.Clear();
    // Next and WPS each show message 62 and post nothing, so two boxes are expected.
    for (int id : {IDC_NEXT, int(CDlgListCam::kIdWps)}) {
        page->SendCommand(id);
        EXPECT_TRUE(host.Drain().empty()) << id;
    }
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].Text, u"No template.");
    EXPECT_EQ(boxes.Calls()[1].Text, u"No template.");
}

// A search that finds no camera says once why that may be (message 3002);
// a search that finds one says nothing.
TEST_F(ListCamTest, NoCameraFoundIsSaidOncePerSearch)
{
    Open(std::string(kButtons) + kColumns + "[Message]\nMessage3002=Nothing found.\\\\Run the doctor.\n");
    ASSERT_TRUE(SearchDone());
    // The page's timer had ticks to spare: still one word per search.
    QTest::qWait(300);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].Text, u"Nothing found.\r\nRun the doctor.");

    // A second empty search adds exactly one more box.
    page->SendCommand(CDlgListCam::kIdSearch);
    ASSERT_TRUE(SearchDone());
    QTest::qWait(300);
    EXPECT_EQ(boxes.Calls().size(), 2u);

    FeedCameras(engine, {{MakeCameraRecord(1, "A10", "Hall", kIp1)}});
    page->SendCommand(CDlgListCam::kIdSearch);
    ASSERT_TRUE(SearchDone());
    QTest::qWait(300);
    // A search that found a camera adds no box, so the count stays at two.
    EXPECT_EQ(boxes.Calls().size(), 2u);
}

// A keyboard user goes on from the camera list after every search. The list
// is disabled while it fills, which sends the focus on to another control;
// a search that found nothing must bring it back too.
TEST_F(ListCamTest, TheListHasTheFocusAfterEverySearch)
{
    Open(std::string(kButtons) + kColumns);
    ASSERT_TRUE(SearchDone());
    // Focus is tracked only in the active window, so the page is activated before the focus is
    // read.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    // The order none, found, none also covers an empty search that follows one that filled the
    // list.
    for (const bool found : {false, true, false}) {
        if (found)
            FeedCameras(engine, {{MakeCameraRecord(1, "A10", "Hall", kIp1)}});
        else
            FeedCameras(engine, {});
        // The focus starts on the Search button, so ending on the list shows the page moved it
        // there after the search.
        page->FindCtrl(CDlgListCam::kIdSearch)->setFocus(Qt::TabFocusReason);
        page->SendCommand(CDlgListCam::kIdSearch);
        ASSERT_TRUE(SearchDone());
        EXPECT_EQ(QApplication::focusWidget(), page->List()) << (found ? "found" : "none found");
    }
}
