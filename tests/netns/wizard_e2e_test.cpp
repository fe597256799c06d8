// The whole wizard inside the pc namespace, driven through its real widgets:
// search, pick, log in with a new password, a fixed address, apply, and the
// new list; then a second run that must log in with the new password. What
// the simulated camera received is read back from its state file.
#include "ui/support/UiTestMain.h"
#include "pages/DlgNetWork.h"

#include <fstream>
#include <map>
#include <memory>

#include "app/OrvantaDlg.h"
#include "pages/DlgIdPwd.h"
#include "pages/DlgListCam.h"
#include "dialog/WinDefs.h"
#include "support/WizardLabTest.h"

using namespace orv;
using orvtest::ReadState;
using orvtest::ScopedNetns;
using orvtest::WizardDriver;

namespace {

constexpr const char* kMac = "02.00.00.00.0a.01";

class WizardRun : public orvtest::WizardLabTest {
protected:
    void SetUp() override
    {
        WizardLabTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = AddCamera("198.18.1.50", "mac=02:00:00:00:0a:01,model=K81-X,name=Porch,ip=198.18.1.50,mask=255.255.0.0,"
                                         "gw=198.18.0.1,dhcp=1,wifi=0,id=admin,pwd=secret", "wizard");
        ASSERT_LAB_READY();
    }

    std::string state;
};

} // namespace

TEST_F(WizardRun, FixedAddressAndNewPasswordThenLoginWithIt)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    {
        COrvantaDlg host;
        WizardDriver w(host);
        w.Run([&] {
            ASSERT_TRUE(w.WaitForPage(kPageListCam));
            ASSERT_TRUE(w.WaitSearchDone());
            ASSERT_TRUE(w.PickCamera(kMac));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_TRUE(w.WaitForPage(kPageIdPwd)) << w.BoxTexts();
            EXPECT_EQ(Utf8(host.m_Settings.Model), "K81-X");
            EXPECT_EQ(Utf8(host.m_Settings.CameraName), "Porch");

            ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdAdmId, "admin"));
            ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdAdmPwd, "secret"));
            ASSERT_TRUE(w.SetCheck(CDlgIdPwd::kIdCkbxPwd, true));
            ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdNewPwd, "n3w-Pass"));
            ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdChkPwd, "n3w-Pass"));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_TRUE(w.WaitForPage(kPageNetWork)) << w.BoxTexts();

            ASSERT_TRUE(w.SetCheck(CDlgNetWork::kIdDhcpOff, true));
            ASSERT_TRUE(w.SetText(CDlgNetWork::kIdIpAddr, "198.18.1.77"));
            ASSERT_TRUE(w.SetText(CDlgNetWork::kIdSubMask, "255.255.255.0"));
            ASSERT_TRUE(w.SetText(CDlgNetWork::kIdGateway, "198.18.1.254"));
            ASSERT_TRUE(w.SetText(CDlgNetWork::kIdPriDns, "198.18.1.2"));
            ASSERT_TRUE(w.SetText(CDlgNetWork::kIdSecDns, "198.18.1.3"));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_TRUE(w.WaitForPage(kPageNetWorkFinish)) << w.BoxTexts();

            ASSERT_TRUE(w.Click(IDC_NEXT));
            // Applied: a new list page with a new search and fresh settings.
            ASSERT_TRUE(w.WaitForPage(kPageListCam, 30000)) << w.BoxTexts();
            EXPECT_EQ(host.m_Settings.AdminID[0], 0);
            ASSERT_TRUE(w.WaitSearchDone());
            EXPECT_TRUE(w.PickCamera("198.18.1.77")); // the camera lists its new address
            w.Page()->SendCommand(IDC_EXIT);
        });
        EXPECT_TRUE(host.Ended());
        // The only word of the run: the camera answers where it was set.
        ASSERT_EQ(w.Boxes().Calls().size(), 1u) << w.BoxTexts();
        EXPECT_EQ(Utf8(w.Boxes().Calls()[0].Text), "Porch is now at 198.18.1.77.");
    }
    auto st = ReadState(state);
    EXPECT_EQ(st["name"], "Porch");
    EXPECT_EQ(st["ip"], "198.18.1.77");
    EXPECT_EQ(st["mask"], "255.255.255.0");
    EXPECT_EQ(st["gw"], "198.18.1.254");
    EXPECT_EQ(st["dns1"], "198.18.1.2");
    EXPECT_EQ(st["dns2"], "198.18.1.3");
    EXPECT_EQ(st["dhcp"], "0");
    EXPECT_EQ(st["pwd"], "(changed)"); // kept scrambled, as the camera stores it
    EXPECT_EQ(st["resets"], "1");      // a K81 restarts after its settings

    // Second run: the old password is refused, the new one accepted.
    {
        COrvantaDlg host;
        WizardDriver w(host);
        w.Run([&] {
            ASSERT_TRUE(w.WaitSearchDone());
            ASSERT_TRUE(w.PickCamera(kMac));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_TRUE(w.WaitForPage(kPageIdPwd));
            ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdAdmId, "admin"));
            ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdAdmPwd, "secret"));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_TRUE(WizardDriver::WaitUntil([&] { return !w.Boxes().Calls().empty(); }));
            EXPECT_EQ(w.PageCode(), kPageIdPwd);
            ASSERT_TRUE(w.SetText(CDlgIdPwd::kIdAdmPwd, "n3w-Pass"));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_TRUE(w.WaitForPage(kPageNetWork)) << w.BoxTexts();
            EXPECT_EQ(Utf8(host.m_Settings.AdminPwd), "n3w-Pass");
        });
        ASSERT_EQ(w.Boxes().Calls().size(), 1u) << w.BoxTexts();
        EXPECT_NE(Utf8(w.Boxes().Calls()[0].Text).find("not correct"), std::string::npos) << w.BoxTexts();
    }
}
