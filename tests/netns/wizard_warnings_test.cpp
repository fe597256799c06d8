// The camera list as a user meets clashing cameras, through the real pages
// against simulated cameras in the pc namespace: rows of cameras that report
// one address, of a MAC two cameras answer with (two simulators), and of a
// camera on a foreign subnet carry a warning mark, a tooltip and an
// accessible description naming the others; Next on the shared MAC is
// refused before either camera hears anything; the foreign camera's web
// link offers the network page instead of a page that cannot load; a PC
// without a browser says so; and a Wi-Fi camera without the wireless
// read-back goes on to the network summary and is set up.
#include "ui/support/UiTestMain.h"

#include <QAccessible>

#include <string>

#include "app/OrvantaDlg.h"
#include "pages/DlgIdPwd.h"
#include "pages/DlgListCam.h"
#include "dialog/Shell.h"
#include "dialog/WinDefs.h"
#include "support/WizardLabTest.h"

using namespace orv;

using orvtest::ScopedNetns;
using orvtest::WizardDriver;

namespace {

class WizardWarnings : public orvtest::WizardLabTest {
protected:
    void SetUp() override
    {
        WizardLabTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const std::string login = ",id=admin,pwd=secret";
        AddCamera("198.18.1.50", "mac=02:00:00:00:0a:01,name=Alpha,ip=198.18.1.50" + login);
        AddCamera("198.18.1.51", "mac=02:00:00:00:0a:02,name=Bravo,ip=198.18.1.50" + login); // reports Alpha's
        twin1 = AddCamera("198.18.1.60", "mac=02:00:00:00:0b:0b,name=Twin,ip=198.18.1.60" + login, "twin1");
        twin2 = AddCamera("198.18.1.61", "mac=02:00:00:00:0b:0b,name=Twin,ip=198.18.1.61" + login, "twin2");
        AddCamera("198.19.77.5", "mac=02:00:00:00:07:07,name=Far,ip=198.19.77.5,reply=broadcast" + login);
        attic = AddCamera("198.18.1.72",
            "mac=02:00:00:00:0d:02,model=FW-210,name=Attic,ip=198.18.1.72,wifi=1,wlan=1,essid=old,"
            "caps=162:163:164:165:169:170" + login,
            "attic");
        ASSERT_LAB_READY();
    }

    std::string twin1, twin2, attic;
};

CListCtrl* List(WizardDriver& w)
{
    return dynamic_cast<CListCtrl*>(w.Ctrl(CDlgListCam::kIdList));
}

int RowOf(CListCtrl* list, const QString& mac)
{
    for (int r = 0; list && r < list->rowCount(); ++r)
        for (int c = 0; c < list->columnCount(); ++c)
            if (list->GetItemText(r, c) == mac)
                return r;
    return -1;
}

// What a screen reader reads as the description of a row's first cell.
std::string AccessibleDescription(CListCtrl* list, int row)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    if (!table || !table->tableInterface())
        return "(no table)";
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, 0);
    return cell ? cell->text(QAccessible::Description).toStdString() : "(no cell)";
}

std::string LastBox(WizardDriver& w)
{
    return w.Boxes().Calls().empty() ? "" : Utf8(w.Boxes().Calls().back().Text);
}

} // namespace

TEST_F(WizardWarnings, MarkedRowsRefusedMacForeignLinkAndNoBrowser)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    ShellHook shell;
    COrvantaDlg host;
    WizardDriver w(host);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        CListCtrl* list = List(w);
        ASSERT_TRUE(list);
        const struct {
            const char* Mac;
            std::vector<const char*> Says; // in the tooltip and the accessible description
        } rows[] = {
            {"02.00.00.00.0a.01", {"Another camera reports the same address", "Bravo (02.00.00.00.0a.02)"}},
            {"02.00.00.00.0a.02", {"Another camera reports the same address", "Alpha (02.00.00.00.0a.01)"}},
            {"02.00.00.00.0b.0b", {"Two or more cameras answer with this MAC address", "198.18.1.60", "198.18.1.61"}},
            {"02.00.00.00.07.07", {"is not on the network of the adapter", "198.18.1.1/24"}},
            {"02.00.00.00.0d.02", {}},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.Mac);
            const int row = RowOf(list, r.Mac);
            ASSERT_GE(row, 0);
            QTableWidgetItem* first = list->item(row, 0);
            ASSERT_TRUE(first);
            EXPECT_EQ(first->icon().isNull(), r.Says.empty()) << "the warning mark";
            const std::string tip = first->toolTip().toStdString();
            const std::string described = AccessibleDescription(list, row);
            for (const char* text : r.Says) {
                EXPECT_NE(tip.find(text), std::string::npos) << tip;
                EXPECT_NE(described.find(text), std::string::npos) << described;
            }
            if (r.Says.empty()) {
                EXPECT_TRUE(tip.empty()) << tip;
            }
        }
        // Camera names reach the tooltip as text, never as markup.
        EXPECT_EQ(list->item(RowOf(list, "02.00.00.00.0a.01"), 1)->toolTip().startsWith("<p"), true);

        // Next on the shared MAC: said why, nothing sent, still the list.
        ASSERT_TRUE(w.PickCamera("02.00.00.00.0b.0b"));
        w.Boxes().Clear();
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return !w.Boxes().Calls().empty(); }, 3000));
        EXPECT_NE(LastBox(w).find("Unplug all but one of them and search again"), std::string::npos) << LastBox(w);
        WizardDriver::WaitUntil([] { return false; }, 300);
        EXPECT_EQ(w.PageCode(), kPageListCam);
        EXPECT_TRUE(orvtest::SeenRequests(twin1).empty());
        EXPECT_TRUE(orvtest::SeenRequests(twin2).empty());

        // The foreign camera's web link: No stays, Yes goes towards the
        // network page; no browser was asked either time.
        ASSERT_TRUE(w.PickCamera("02.00.00.00.07.07"));
        w.Boxes().Clear();
        w.Boxes().Answer(IDNO);
        ASSERT_TRUE(w.Click(CDlgListCam::kIdLink));
        ASSERT_EQ(w.Boxes().Calls().size(), 1u);
        EXPECT_NE(LastBox(w).find("cannot be reached from this PC until it has an address"), std::string::npos)
            << LastBox(w);
        EXPECT_NE(LastBox(w).find("198.19.77.5"), std::string::npos) << LastBox(w);
        EXPECT_EQ(w.Boxes().Calls()[0].Type & 0xF, MB_YESNO);
        EXPECT_EQ(w.PageCode(), kPageListCam);
        w.Boxes().Answer(IDYES);
        ASSERT_TRUE(w.Click(CDlgListCam::kIdLink));
        ASSERT_TRUE(w.WaitForPage(kPageIdPwd)) << w.BoxTexts();
        EXPECT_TRUE(shell.urls.empty());

        // Back on the list: a PC without a browser says so.
        ASSERT_TRUE(w.Click(IDC_BACK));
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        ASSERT_TRUE(w.PickCamera("02.00.00.00.0a.01"));
        shell.noBrowser = true;
        w.Boxes().Clear();
        ASSERT_TRUE(w.Click(CDlgListCam::kIdLink));
        ASSERT_EQ(shell.urls.size(), 1u);
        EXPECT_EQ(Utf8(shell.urls[0]), "http://198.18.1.50:80");
        ASSERT_EQ(w.Boxes().Calls().size(), 1u);
        EXPECT_NE(LastBox(w).find("No web browser could be started on this PC."), std::string::npos) << LastBox(w);
        EXPECT_NE(LastBox(w).find("http://198.18.1.50:80"), std::string::npos) << LastBox(w);
        shell.noBrowser = false;
    });
}

// A Wi-Fi camera whose capability list lacks the wireless read-back: Next on
// the network page goes on to the network summary, which sets it up.
TEST_F(WizardWarnings, WifiWithoutReadBackGoesOnToTheNetworkSummary)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    ShellHook shell;
    COrvantaDlg host;
    WizardDriver w(host);
    w.Run([&] {
        LogInToNetworkPage(w, "02.00.00.00.0d.02");
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageNetWorkFinish)) << w.BoxTexts();
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageListCam, 20000)) << w.BoxTexts();
    });
    const std::vector<std::string> seen = orvtest::SeenRequests(attic);
    ASSERT_FALSE(seen.empty());
    // The settings went to the camera (SetBasic), wireless left alone.
    bool setBasic = false;
    for (const std::string& s : seen)
        setBasic = setBasic || s.rfind("162:", 0) == 0;
    EXPECT_TRUE(setBasic) << ::testing::PrintToString(seen);
}
