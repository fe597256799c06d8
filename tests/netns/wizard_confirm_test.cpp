// After the apply the next list page waits for the changed camera to answer
// again, found by its MAC address: whole wizard runs through the real pages
// against simulated cameras that restart after their settings. The page
// must select the camera's row and say where it is now, or that it did not
// come back, and never give the "no camera found" hint for this wait. A run
// that stops after the password step says the new password is set.
#include "ui/support/UiTestMain.h"
#include "pages/DlgNetWork.h"

#include <QPushButton>

#include "app/OrvantaDlg.h"
#include "pages/DlgIdPwd.h"
#include "pages/DlgListCam.h"
#include "dialog/ListCtrl.h"
#include "dialog/WaitOverlay.h"
#include "dialog/WinDefs.h"
#include "support/WizardLabTest.h"

using namespace orv;
using orvtest::ReadState;
using orvtest::ScopedNetns;
using orvtest::WizardDriver;

namespace {

constexpr const char* kMac = "02.00.00.00.0e.01";

struct Case {
    const char* Name;
    const char* Restart;  // the camera's restart items
    int LimitMs;          // how long the list page waits
    bool Cancel;          // Cancel on the waiting panel
    const char* Box;      // part of the one box expected ("" none)
};

class WizardConfirm : public orvtest::WizardLabTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override
    {
        CDlgListCam::SetConfirmLimit(std::chrono::seconds(kConfirmWaitSeconds));
        WizardLabTest::TearDown();
    }

    // Login -> network page: a fixed address -> summary -> Next.
    static void ApplyAddress(WizardDriver& w, const char* ip, const char* password = "secret")
    {
        LogInToNetworkPage(w, kMac, password);
        ASSERT_TRUE(w.SetCheck(CDlgNetWork::kIdDhcpOff, true));
        ASSERT_TRUE(w.SetText(CDlgNetWork::kIdIpAddr, ip));
        ASSERT_TRUE(w.SetText(CDlgNetWork::kIdSubMask, "255.255.255.0"));
        ASSERT_TRUE(w.SetText(CDlgNetWork::kIdGateway, "198.18.1.254"));
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageNetWorkFinish)) << w.BoxTexts();
        ASSERT_TRUE(w.Click(IDC_NEXT));
    }
};

// The row the list page selected, as its address column shows it.
QString SelectedAddress(WizardDriver& w)
{
    auto* list = dynamic_cast<CListCtrl*>(w.Ctrl(CDlgListCam::kIdList));
    if (!list || list->SelectedRows().empty())
        return {};
    const int row = list->SelectedRows().back();
    for (int c = 0; c < list->columnCount(); ++c)
        if (list->GetItemText(row, c).count(QLatin1Char('.')) == 3 && !list->GetItemText(row, c).startsWith("02."))
            return list->GetItemText(row, c);
    return {};
}

} // namespace

TEST_P(WizardConfirm, ListPageWaitsForTheChangedCamera)
{
    const Case& c = GetParam();
    const std::string state = AddCamera("198.18.1.50", std::string("mac=02:00:00:00:0e:01,model=K81-X,name=Porch,"
        "ip=198.18.1.50,mask=255.255.255.0,wifi=0,id=admin,pwd=secret,") + c.Restart, "confirm");
    // A second camera that never changes: it must be listed too.
    AddCamera("198.18.1.51", "mac=02:00:00:00:0e:02,model=SIM,name=Hall,ip=198.18.1.51");
    ASSERT_LAB_READY();
    CDlgListCam::SetConfirmLimit(std::chrono::milliseconds(c.LimitMs));
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    COrvantaDlg host;
    WizardDriver w(host);
    w.Run([&] {
        ASSERT_NO_FATAL_FAILURE(ApplyAddress(w, "198.18.1.77"));
        ASSERT_TRUE(w.WaitForPage(kPageListCam, 30000)) << w.BoxTexts();
        auto* page = dynamic_cast<CDlgListCam*>(w.Page());
        ASSERT_NE(page, nullptr);
        // The camera restarts: the page shows its countdown panel first.
        ASSERT_TRUE(page->Confirming());
        ASSERT_NE(page->ConfirmPanel(), nullptr);
        EXPECT_TRUE(page->ConfirmPanel()->Text().startsWith("Waiting for Porch to answer at 198.18.1.77"))
            << page->ConfirmPanel()->Text().toStdString();
        if (c.Cancel)
            page->ConfirmPanel()->CancelButton()->click();
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return !page->Searching(); }, c.LimitMs + 15000));
        EXPECT_FALSE(page->Confirming());
        if (*c.Box == 0)
            return;
        ASSERT_EQ(w.Boxes().Calls().size(), 1u) << w.BoxTexts();
        if (std::string(c.Box).find("is now at") != std::string::npos) {
            EXPECT_EQ(SelectedAddress(w), "198.18.1.77");
        }
        // The unchanged camera is listed as after any search.
        EXPECT_TRUE(w.PickCamera("198.18.1.51"));
    });
    if (*c.Box == 0) {
        EXPECT_TRUE(w.Boxes().Calls().empty()) << w.BoxTexts();
    } else {
        ASSERT_EQ(w.Boxes().Calls().size(), 1u) << w.BoxTexts();
        EXPECT_NE(Utf8(w.Boxes().Calls()[0].Text).find(c.Box), std::string::npos) << w.BoxTexts();
    }
    EXPECT_EQ(w.BoxTexts().find("No camera was found"), std::string::npos) << w.BoxTexts();
    EXPECT_EQ(ReadState(state)["ip"], std::string(c.Restart).find("keepip") != std::string::npos ? "198.18.1.50" : "198.18.1.77");
    EXPECT_EQ(ReadState(state)["restarts"], "1");
}

INSTANTIATE_TEST_SUITE_P(Restarts, WizardConfirm,
    ::testing::Values(
        Case{"BackAfterRestart", "restart=2.5", 20000, false, "Porch is now at 198.18.1.77."},
        Case{"StaysAwayLongerThanTheWait", "restart=30", 2500, false,
            "Porch did not answer again within 3 seconds.\r\nIt should now be at 198.18.1.77. A restart can take "
            "longer"},
        Case{"CancelledWait", "restart=30", 20000, true, ""},
        Case{"AnswersWithOtherValues", "restart=2,keepip=1", 20000, false,
            "Porch answers at 198.18.1.50, but not with the values it was given: address 198.18.1.50 instead of "
            "198.18.1.77."}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// The password step went through, the next step got no answer: the box says
// the camera may have taken the settings and that the new password is set,
// and Next on the same page (the camera back) finishes with it.
TEST_F(WizardConfirm, StepAfterNewPasswordFailsThenNextRetriesWithIt)
{
    const std::string state = AddCamera("198.18.1.50", "mac=02:00:00:00:0e:01,model=SIM,name=Porch,ip=198.18.1.50,"
        "mask=255.255.255.0,wifi=0,id=admin,pwd=secret,restart=4,restarton=settings", "password");
    ASSERT_LAB_READY();
    CDlgListCam::SetConfirmLimit(std::chrono::seconds(10));
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    COrvantaDlg host;
    host.m_Engine.Transport().ReplyWaitSeconds = 1;
    WizardDriver w(host);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        ASSERT_TRUE(w.PickCamera(kMac));
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageIdPwd)) << w.BoxTexts();
        ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdAdmId, "admin"));
        ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdAdmPwd, "secret"));
        ASSERT_TRUE(w.SetCheck(CDlgIdPwd::kIdCkbxPwd, true));
        ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdNewPwd, "n3w-Pass"));
        ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdChkPwd, "n3w-Pass"));
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageNetWork)) << w.BoxTexts();
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageNetWorkFinish)) << w.BoxTexts();
        // The camera restarts after the password step: the next one is not
        // answered.
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return !w.Boxes().Calls().empty(); }, 20000));
        EXPECT_EQ(w.PageCode(), kPageNetWorkFinish);
        const std::string box = Utf8(w.Boxes().Calls()[0].Text);
        EXPECT_NE(box.find("it may have taken the settings: search again"), std::string::npos) << box;
        EXPECT_NE(box.find("The new password is already set on the camera."), std::string::npos) << box;
        EXPECT_EQ(box.find("n3w-Pass"), std::string::npos) << "the password was shown";
        // Back after its restart: Next again goes through with the new one.
        WizardDriver::WaitUntil([] { return false; }, 4500);
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageListCam, 30000)) << w.BoxTexts();
        auto* page = dynamic_cast<CDlgListCam*>(w.Page());
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return page && !page->Searching(); }, 30000));
    });
    ASSERT_EQ(w.Boxes().Calls().size(), 2u) << w.BoxTexts();
    EXPECT_NE(Utf8(w.Boxes().Calls()[1].Text).find("Porch is now at 198.18.1.50."), std::string::npos)
        << w.BoxTexts();
    EXPECT_EQ(ReadState(state)["pwd"], "(changed)");
}
