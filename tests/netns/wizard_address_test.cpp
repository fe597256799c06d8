// Whole wizard runs in the pc namespace, through the real pages, where an
// address would lose the camera: the network page refuses another listed
// camera's address, one another device answers for and the rules' ranges;
// the network summary page checks its edits again and sends nothing when
// one is refused; a camera on another subnet than its adapter is offered a
// free address there, which one click puts into the page and the apply
// sends. What the cameras received is read from their state files.
#include "ui/support/UiTestMain.h"
#include "pages/DlgNetWork.h"

#include <memory>
#include <string>

#include "app/OrvantaDlg.h"
#include "pages/DlgIdPwd.h"
#include "platform/core/WideText.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "wizard/AddressRules.h"
#include "support/WizardLabTest.h"

using namespace orv;
using orvtest::ReadState;
using orvtest::ScopedNetns;
using orvtest::SeenRequests;
using orvtest::WizardDriver;

namespace {

constexpr const char* kPorch = "02.00.00.00.22.01";
constexpr const char* kAway = "02.00.00.00.22.03";

class WizardAddress : public orvtest::WizardLabTest {
protected:
    void SetUp() override
    {
        WizardLabTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        porch = AddCamera("198.18.1.50", "mac=02:00:00:00:22:01,name=Porch,ip=198.18.1.50,mask=255.255.255.0,"
                                         "gw=198.18.1.254,wifi=0,id=admin,pwd=secret", "porch");
        AddCamera("198.18.1.51", "mac=02:00:00:00:22:02,name=Gate,ip=198.18.1.51,wifi=0,id=admin,pwd=secret");
        // On another subnet than the PC's adapter: reachable only through
        // the protocol's broadcasts.
        away = AddCamera("198.18.1.40", "mac=02:00:00:00:22:03,name=Away,ip=10.1.2.3,mask=255.255.255.0,"
                                        "gw=10.1.2.1,wifi=0,id=admin,pwd=secret", "away");
        // Hosts that are no camera: their kernels answer for .2 and .70.
        lab->AddPlainHost(seg, "198.18.1.2/24");
        lab->AddPlainHost(seg, "198.18.1.70/24");
        ASSERT_LAB_READY();
    }

    // The text of message `number` as the default skin says it.
    static std::string Message(WizardDriver& w, int number, const std::u16string& value = u"")
    {
        return Utf8(FillMessage(MessageText(w.Page()->Profile(), number), value));
    }
    // SetBasic requests (opcode 162) a camera received.
    static std::size_t SetBasicCount(const std::string& state)
    {
        std::size_t n = 0;
        for (const std::string& r : SeenRequests(state))
            n += r.rfind("162:", 0) == 0;
        return n;
    }

    std::string porch, away;
};

TEST_F(WizardAddress, RefusedOnTheNetworkAndSummaryPagesNothingSent)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    COrvantaDlg host;
    WizardDriver w(host);
    w.Run([&] {
        LogInToNetworkPage(w, kPorch);
        // Porch is on its adapter's subnet with an address of its own:
        // nothing is offered.
        WizardDriver::WaitUntil([] { return false; }, 300);
        EXPECT_TRUE(w.Boxes().Calls().empty()) << w.BoxTexts();
        ASSERT_TRUE(w.SetCheck(CDlgNetWork::kIdDhcpOff, true));
        ASSERT_TRUE(w.SetText(CDlgNetWork::kIdSubMask, "255.255.255.0"));
        ASSERT_TRUE(w.SetText(CDlgNetWork::kIdGateway, "198.18.1.254"));
        struct Case {
            const char* Ip;
            std::string Says;
            int Focus;
        };
        const Case cases[] = {
            {"198.18.1.51", Message(w, kMsgAddressOfOtherCamera, u"Gate (02:00:00:00:22:02)"), CDlgNetWork::kIdIpAddr},
            {"198.18.1.70", Message(w, kMsgAddressAnswered), CDlgNetWork::kIdIpAddr},
            {"198.18.1.255", Message(w, kMsgAddressIsBroadcast), CDlgNetWork::kIdIpAddr},
            {"198.18.1.1", Message(w, kMsgAddressOfThisPc), CDlgNetWork::kIdIpAddr},
            {"127.0.0.1", Message(w, kMsgBadGateway), CDlgNetWork::kIdGateway}, // the gateway is off its subnet first
        };
        for (const Case& c : cases) {
            w.Boxes().Clear();
            ASSERT_TRUE(w.SetText(CDlgNetWork::kIdIpAddr, c.Ip));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_FALSE(w.WaitForPage(kPageNetWorkFinish, 300)) << c.Ip;
            ASSERT_EQ(w.Boxes().Calls().size(), 1u) << c.Ip << w.BoxTexts();
            EXPECT_EQ(Utf8(w.Boxes().Calls()[0].Text), c.Says) << c.Ip;
            EXPECT_EQ(w.Page()->focusWidget(), w.Page()->FindCtrl(c.Focus)) << c.Ip;
        }
        ASSERT_TRUE(w.SetText(CDlgNetWork::kIdIpAddr, "198.18.1.60"));
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageNetWorkFinish)) << w.BoxTexts();

        // The summary's own edits, changed there, are checked the same way.
        const std::pair<int, const char*> bad[] = {{CDlgNetWork::kIdSubMask, "abc"}, {CDlgNetWork::kIdIpAddr, "198.18.1.51"},
                                                   {CDlgNetWork::kIdIpAddr, "198.18.1.0"}, {CDlgNetWork::kIdGateway, "198.18.1.60"}};
        for (const auto& [edit, typed] : bad) {
            w.Boxes().Clear();
            ASSERT_TRUE(w.SetText(CDlgNetWork::kIdIpAddr, "198.18.1.60"));
            ASSERT_TRUE(w.SetText(CDlgNetWork::kIdSubMask, "255.255.255.0"));
            ASSERT_TRUE(w.SetText(CDlgNetWork::kIdGateway, "198.18.1.254"));
            ASSERT_TRUE(w.SetText(edit, typed));
            ASSERT_TRUE(w.Click(IDC_NEXT));
            ASSERT_FALSE(w.WaitForPage(kPageListCam, 300)) << typed;
            ASSERT_EQ(w.Boxes().Calls().size(), 1u) << typed << w.BoxTexts();
            EXPECT_EQ(w.Page()->focusWidget(), w.Page()->FindCtrl(edit)) << typed;
            EXPECT_EQ(SetBasicCount(porch), 0u) << typed;
        }
        EXPECT_EQ(ReadState(porch)["ip"], "198.18.1.50");
        ASSERT_TRUE(w.SetText(CDlgNetWork::kIdGateway, "198.18.1.254"));
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageListCam, 30000)) << w.BoxTexts();
        w.Page()->SendCommand(IDC_EXIT);
    });
    EXPECT_EQ(ReadState(porch)["ip"], "198.18.1.60");
    EXPECT_EQ(SetBasicCount(porch), 1u);
}

TEST_F(WizardAddress, CameraOnAnotherSubnetIsOfferedAFreeAddress)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    COrvantaDlg host;
    WizardDriver w(host);
    w.Run([&] {
        LogInToNetworkPage(w, kAway);
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return !w.Boxes().Calls().empty(); }, 5000));
        // .1 is the PC, .2 answers the probe: .3 is the first free one.
        EXPECT_EQ(Utf8(w.Boxes().Calls()[0].Text), Message(w, kMsgOfferForeignSubnet, u"198.18.1.3"));
        EXPECT_EQ(w.Boxes().Calls()[0].Type & MB_TYPEMASK, MB_YESNO);
        // The hook answered Yes, the box's first button: one click.
        EXPECT_EQ(w.Text(CDlgNetWork::kIdIpAddr), QStringLiteral("198.18.1.3"));
        EXPECT_EQ(w.Text(CDlgNetWork::kIdSubMask), QStringLiteral("255.255.255.0"));
        EXPECT_EQ(w.Text(CDlgNetWork::kIdGateway), QString()); // 10.1.2.1 is off the new subnet
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageNetWorkFinish)) << w.BoxTexts();
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageListCam, 30000)) << w.BoxTexts();
        w.Page()->SendCommand(IDC_EXIT);
    });
    const auto st = ReadState(away);
    EXPECT_EQ(st.at("ip"), "198.18.1.3");
    EXPECT_EQ(st.at("mask"), "255.255.255.0");
    EXPECT_EQ(st.at("dhcp"), "0");
}

TEST_F(WizardAddress, CameraSharingItsAddressIsOfferedAFreeAddress)
{
    // Twin reports Gate's address: one of them cannot be reached.
    const std::string twin = AddCamera("198.18.1.52", "mac=02:00:00:00:22:04,name=Twin,ip=198.18.1.51,"
                                                      "mask=255.255.255.0,wifi=0,id=admin,pwd=secret", "twin");
    ASSERT_LAB_READY();
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    COrvantaDlg host;
    WizardDriver w(host);
    // No: the page keeps what the camera has, and nothing is sent.
    w.Boxes().Answer(IDNO);
    w.Run([&] {
        LogInToNetworkPage(w, "02.00.00.00.22.04");
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return !w.Boxes().Calls().empty(); }, 5000));
        EXPECT_EQ(Utf8(w.Boxes().Calls()[0].Text), Message(w, kMsgOfferSharedAddress, u"198.18.1.3"));
        EXPECT_EQ(w.Text(CDlgNetWork::kIdIpAddr), QStringLiteral("198.18.1.51")); // as the camera reported it
        w.Page()->SendCommand(IDC_EXIT);
    });
    EXPECT_EQ(SetBasicCount(twin), 0u);
    EXPECT_EQ(ReadState(twin)["ip"], "198.18.1.51");
}

} // namespace
