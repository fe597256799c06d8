// The three summary pages through their real widgets: what they show, and
// what the camera simulator (on loopback, the engine aimed at it instead of
// the broadcast address) stores when Next applies the settings, with the
// messages of a failed apply.
#include "ui/support/UiTestMain.h"

#include "wizard/Navigation.h"
#include "core/operations_fixture.h"
#include "pages/DlgNetWorkFinish.h"
#include "pages/DlgWirelessFinish.h"
#include "pages/DlgWirelessFinishNew.h"
#include "dialog/MessageBox.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "ui/support/HostRecorder.h"
#include "ui/support/TempSkin.h"
#include "pages/DlgNetWorkChecks.h"
#include "skin/core/LayoutReader.h"
#include "support/WizardCameras.h"

#include <QFile>
#include <QTest>

#include <chrono>
#include <memory>

using namespace orv;
using namespace orv::test;
using opstest::LoopbackSim;

namespace {

// Simulated camera spec: its MAC and the admin credentials that the settings below also hold.
// Tests append options such as tstatus, silent or wait to it.
const char* kCam = "mac=02:00:00:00:00:01,id=admin,pwd=secret";

// Dialog ids of the summary fields. Unnamed members follow on by one, so kSubMask to kSecDns are
// 1107 to 1110 and kKey2 to kPKey are 1116 to 1119. kKey shares 1115 with kKey1, the slot where
// the newer wireless page shows its single key.
enum Id {
    kAdmId = 1101, kAdmPwd = 1102, kIpAddr = 1106, kSubMask, kGateway, kPriDns, kSecDns,
    kSsid = 1113, kChannel = 1114, kKey1 = 1115, kKey2, kKey3, kKey4, kPKey,
    kWireless = 1207, kAuth = 1401, kEncrypt = 1402, kKey = 1115,
};

// Every edit of the three pages in one column; messages by number.
std::string Ini()
{
    std::string ini;
    int y = 0;
    // y restarts for each page, so within a page the rows are 22 px apart: the first edit sits at
    // y=22, the eighteenth at 396, and the three buttons at 418, 440 and 462.
    for (const char* page : {"DlgNetWorkFinish", "DlgWirelessFinish", "DlgWirelessFinishNEW"}) {
        y = 0;
        for (const char* edit : {"ADMID", "ADMPWD", "IPADDR", "SUBMASK", "GATEWAY", "PRIDNS", "SECDNS", "Wireless",
                                 "SSID", "CHANNEL", "KEY1", "KEY2", "KEY3", "KEY4", "PKEY", "AUTH", "ENCRYPT", "KEY"})
            ini += "[" + std::string(page) + "." + edit + "]\ny=" + std::to_string(y += 22) + "\nw=100\nh=20\n";
        for (const char* button : {"Exit", "Back", "Next"})
            ini += "[" + std::string(page) + "." + button + "]\nx=120\ny=" + std::to_string(y += 22) +
                   "\nw=20\nh=20\nnormalImage=btn.png\n";
    }
    // Each message text is M followed by its number, so a test can tell which numbered message a
    // page chose.
    return ini + "[Message]\nMessage4=M4\nMessage22=M22\nMessage62=M62\nMessage507=M507\nMessage500=M500\n"
                 "Message2000=M2000\nMessage2007=M2007\nMessage2008=M2008\nMessage105=M105\nMessage104=M104\n";
}

class SummaryTest : public ::testing::Test {
protected:
    // Some tests re-run this inside their loops, so it must restore everything a pass may change:
    // the ini, the picture, the link and every settings field set here.
    void SetUp() override
    {
        skin.WriteIni(Ini());
        skin.WritePicture(QStringLiteral("Image/btn.png"), 20, 20);
        // Links the tOrvanta folder from the build directory into the skin folder;
        // MissingTemplateShowsMessage62 removes this link.
        QFile::link(QStringLiteral(ORVANTA_BIN_DIR "/tOrvanta"), skin.Path(QStringLiteral("tOrvanta")));
        WCopy(settings.MacText, u"02.00.00.00.00.01");
        settings.Mac = {2, 0, 0, 0, 0, 1};
        WCopy(settings.ListedIP, u"192.168.0.20");
        settings.AdapterIndex = -1;
        WCopy(settings.Model, u"IPC-100");
        WCopy(settings.CameraName, u"Porch");
        WCopy(settings.AdminID, u"admin");
        WCopy(settings.AdminPwd, u"secret");
        WCopy(settings.CameraIP, u"192.168.7.9");
        WCopy(settings.SubnetMask, u"255.255.255.0");
        WCopy(settings.Gateway, u"192.168.7.1");
        WCopy(settings.PrimaryDNS, u"9.9.9.9");
        WCopy(settings.SecondaryDNS, u"1.1.1.1");
        settings.WebPort = 80;
        settings.DhcpEnabled = 0;
    }
    // Builds the page and installs it as the current page, destroying any earlier one. The engine
    // is aimed at the simulator's loopback port only when a port is given. It is then set on the
    // page before the settings are read in, and the page is shown so that key and focus tests
    // work.
    template <class Page>
    Page& Open(int simPort = 0)
    {
        auto made = std::make_unique<Page>(&host);
        Page& p = *made;
        page = std::move(made);
        page->Create();
        if (simPort)
            opstest::AimAtLoopback(engine, simPort, 1);
        page->SetEngine(&engine);
        page->InitFromSettings(&settings);
        page->show();
        return p;
    }
    QString Text(int id) const
    {
        auto* edit = page->FindCtrlAs<CEdit>(id);
        return edit ? edit->text() : QStringLiteral("<none>");
    }
    // Message box texts in the order they were shown, converted to UTF-8 for comparison.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        for (const auto& c : boxes.Calls())
            out.push_back(Utf8(c.Text));
        return out;
    }
    // Drains the recorder, so a later call sees only later posts. Returns true only for exactly
    // one Next from the current page.
    bool PostedNext()
    {
        const auto& m = host.Drain();
        return m.size() == 1 && m[0].WParam == kNavNext && m[0].LParam == reinterpret_cast<intptr_t>(page.get());
    }

    TempSkin skin;
    HostRecorder host;
    CCamEngine engine;
    WizardSettings settings;
    // Held through the common base, so Open can store any of the three page types.
    std::unique_ptr<CSummaryPage> page;
    MessageBoxHook boxes;
};

// Wireless values shared by the wireless tests. DefaultKeyIndex 2 selects the third key, k3, as
// the later expectations show.
void FillWireless(WizardSettings& s)
{
    WCopy(s.ESSID, u"home");
    WCopy(s.WEPKey1, u"k1"), WCopy(s.WEPKey2, u"k2"), WCopy(s.WEPKey3, u"k3"), WCopy(s.WEPKey4, u"k4");
    WCopy(s.PassKey, u"a long pass phrase");
    WCopy(s.WirelessEnableText, u"1");
    s.Channel = 6;
    s.WirelessMode = 0;
    s.EncryptionType = 1;
    s.DefaultKeyIndex = 2;
    s.AuthType = 1;
}

} // namespace

TEST_F(SummaryTest, NetworkSummaryShowsAutoForDhcpAndTheConfirmedPassword)
{
    // With DHCP on, each address field reads Auto; with ChangePwd set, the password field shows
    // ConfirmPwd rather than AdminPwd.
    settings.DhcpEnabled = 1;
    settings.ChangePwd = 1;
    WCopy(settings.ConfirmPwd, u"n3w");
    Open<CDlgNetWorkFinish>();
    for (int id : {kIpAddr, kSubMask, kGateway, kPriDns, kSecDns})
        EXPECT_EQ(Text(id), "Auto") << id;
    EXPECT_EQ(Text(kAdmId), "admin");
    EXPECT_EQ(Text(kAdmPwd), "n3w");
    EXPECT_EQ(Text(kSsid), "<none>"); // no wireless rows on this page
    EXPECT_NE(page->FindCtrl(IDC_EXIT), nullptr);
}

TEST_F(SummaryTest, OlderWirelessSummaryShowsKeysAndNoAddressForDhcp)
{
    // The older page shows empty address fields for DHCP instead of Auto. It keeps AdminPwd
    // because ChangePwd is not set.
    settings.DhcpEnabled = 1;
    FillWireless(settings);
    Open<CDlgWirelessFinish>();
    for (int id : {kIpAddr, kSubMask, kGateway, kPriDns, kSecDns})
        EXPECT_EQ(Text(id), "") << id;
    EXPECT_EQ(Text(kAdmPwd), "secret");
    EXPECT_EQ(Text(kWireless), "Enable");
    EXPECT_EQ(Text(kSsid), "home");
    EXPECT_EQ(Text(kChannel), "6");
    const char* keys[5] = {"k1", "k2", "k3", "k4", "a long pass phrase"};
    // kKey1 to kPKey are consecutive ids, so kKey1 + i walks the four WEP keys and then the pass
    // key.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Text(kKey1 + i).toStdString(), keys[i]);
    EXPECT_EQ(Text(kAuth), "<none>");
    EXPECT_EQ(page->FindCtrl(IDC_EXIT), nullptr); // back or on only
}

TEST_F(SummaryTest, NewerWirelessSummaryNamesTheChoices)
{
    FillWireless(settings);
    WCopy(settings.WirelessEnableText, u"0");
    Open<CDlgWirelessFinishNew>();
    EXPECT_EQ(Text(kIpAddr), "192.168.7.9");
    EXPECT_EQ(Text(kWireless), "Disable");
    // WirelessMode 0 shows Auto for the channel; AuthType 1 and EncryptionType 1 show Shared and
    // WEP.
    EXPECT_EQ(Text(kChannel), "Auto"); // infrastructure mode
    EXPECT_EQ(Text(kAuth), "Shared");
    EXPECT_EQ(Text(kEncrypt), "WEP");
    EXPECT_EQ(Text(kKey), "k3"); // the WEP key DefaultKeyIndex 2 points at
    // Mode 1 shows the channel number, EncryptionType 3 shows AES with the pass key in the key
    // field, and AuthType 9 has no name, so its field is empty. Opening again replaces the first
    // page.
    settings.WirelessMode = 1, settings.EncryptionType = 3, settings.AuthType = 9;
    Open<CDlgWirelessFinishNew>();
    EXPECT_EQ(Text(kChannel), "6");
    EXPECT_EQ(Text(kEncrypt), "AES");
    EXPECT_EQ(Text(kKey), "a long pass phrase");
    EXPECT_EQ(Text(kAuth), "");
}

TEST_F(SummaryTest, NetworkSummarySendsAutoWithDhcp)
{
    LoopbackSim sim({kCam});
    ASSERT_TRUE(sim.Ready);
    settings.DhcpEnabled = 1;
    Open<CDlgNetWorkFinish>(sim.Port);
    // No box and exactly one posted Next together mean the apply went through.
    page->SendCommand(IDC_NEXT);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_TRUE(PostedNext());
    // Copied back from the edits as they stood, and sent so.
    for (const wchar* field : {settings.CameraIP, settings.SubnetMask, settings.Gateway, settings.PrimaryDNS,
                               settings.SecondaryDNS})
        EXPECT_EQ(Utf8(field), "Auto");
    // "Auto" goes out as an address the camera reads as 0.0.0.0.
    auto st = sim.State();
    for (const char* key : {"ip", "mask", "gw", "dns1", "dns2"})
        EXPECT_EQ(st[key], "0.0.0.0") << key;
    EXPECT_EQ(st["dhcp"], "1");
    EXPECT_EQ(st["name"], "Porch");
    EXPECT_EQ(st["resets"], "0");
}

TEST_F(SummaryTest, FixedAddressNewPasswordAndResetReachTheCamera)
{
    LoopbackSim sim({kCam});
    ASSERT_TRUE(sim.Ready);
    // With model K81-PRO and a confirmed new password, the simulator records a reset and the
    // camera takes the new password.
    WCopy(settings.Model, u"K81-PRO");
    settings.ChangePwd = 1;
    WCopy(settings.NewPwd, u"n3w-pass");
    WCopy(settings.ConfirmPwd, u"n3w-pass");
    Open<CDlgNetWorkFinish>(sim.Port);
    // What the user types here is applied as it stands.
    page->FindCtrlAs<CEdit>(kGateway)->setText(QStringLiteral("192.168.7.254"));
    page->SendCommand(IDC_NEXT);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_TRUE(PostedNext());
    // A successful password change is copied into AdminPwd.
    EXPECT_EQ(Utf8(settings.AdminPwd), "n3w-pass");
    auto st = sim.State();
    EXPECT_EQ(st["ip"], "192.168.7.9");
    EXPECT_EQ(st["mask"], "255.255.255.0");
    EXPECT_EQ(st["gw"], "192.168.7.254");
    EXPECT_EQ(st["dns1"], "9.9.9.9");
    EXPECT_EQ(st["dns2"], "1.1.1.1");
    EXPECT_EQ(st["dhcp"], "0");
    EXPECT_EQ(st["resets"], "1");
    // The camera now takes the new password only.
    CameraSession check(engine, settings, std::string(ORVANTA_BIN_DIR) + "/tOrvanta/");
    EXPECT_EQ(check.RunVerification(u"admin", u"n3w-pass").Result, PageResult::Accepted);
    EXPECT_EQ(check.RunVerification(u"admin", u"secret").Result, PageResult::Refused);
}

TEST_F(SummaryTest, WirelessSummariesWriteTheWirelessSettings)
{
    for (bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "newer" : "older");
        LoopbackSim sim({kCam});
        ASSERT_TRUE(sim.Ready);
        // SetUp rewrites the skin and the settings so each pass starts from the fixture state; the
        // recorder has to be cleared by hand.
        SetUp();
        FillWireless(settings);
        WCopy(settings.Model, u"Q47-W");
        settings.DhcpEnabled = 1; // the stored address goes out, not "Auto"
        host.messages.clear();
        if (newer)
            Open<CDlgWirelessFinishNew>(sim.Port);
        else
            Open<CDlgWirelessFinish>(sim.Port);
        page->SendCommand(IDC_NEXT);
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_TRUE(PostedNext());
        auto st = sim.State();
        EXPECT_EQ(st["essid"], "home");
        EXPECT_EQ(st["wepkey3"], "k3");
        // wlan 1 comes from WirelessEnableText 1, and wepkey3 holds k3.
        EXPECT_EQ(st["wlan"], "1");
        EXPECT_EQ(st["channel"], "6");
        EXPECT_EQ(st["dhcp"], "1");
        EXPECT_EQ(st["ip"], "192.168.7.9");
        EXPECT_EQ(st["resets"], "1");
        EXPECT_EQ(Utf8(settings.CameraIP), "192.168.7.9");
    }
}

TEST_F(SummaryTest, FailedApplyShowsThePagesMessageAndStays)
{
    struct Case {
        const char* Camera;
        const char* Network;  // network and older wireless summary
        const char* Newer;    // newer wireless summary
    } cases[] = {
        {"tstatus=5,errcode=7", "M507", "M507"},
        {"tstatus=2", "M4", "M4"},
        {"tstatus=3", "M22", "M22"},
        // No answer: 1500 on the first two pages, which say the camera may
        // have taken the settings; the time-out itself on the newer one.
        {"silent=1", "M105",
         "Some error occured, error number is 3\r\nPlease try it again or contact your vendor."},
    };
    // Every camera answer is tried on all three pages. Each must show exactly one message, post
    // nothing and stay visible.
    for (const Case& c : cases) {
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(std::string(c.Camera) + " page " + std::to_string(kind));
            // The camera spec gets the case's failure option appended.
            LoopbackSim sim({std::string(kCam) + "," + c.Camera});
            ASSERT_TRUE(sim.Ready);
            SetUp();
            boxes.Clear();
            host.messages.clear();
            if (kind == 0)
                Open<CDlgNetWorkFinish>(sim.Port);
            else if (kind == 1)
                Open<CDlgWirelessFinish>(sim.Port);
            else
                Open<CDlgWirelessFinishNew>(sim.Port);
            page->SendCommand(IDC_NEXT);
            EXPECT_EQ(Shown(), std::vector<std::string>{kind == 2 ? c.Newer : c.Network});
            EXPECT_TRUE(host.Drain().empty());
            EXPECT_TRUE(page->isVisible());
            if (std::string(c.Camera) != "silent=1") { // a silent camera applies, only its answer is missing
                // A camera that answered with a failure keeps its default name, so Porch never
                // landed.
                EXPECT_EQ(sim.State()["name"], "Camera");
            }
        }
    }
}

TEST_F(SummaryTest, MissingTemplateShowsMessage62)
{
    QFile::remove(skin.Path(QStringLiteral("tOrvanta")));
    // A free port with no simulator on it. Message 62 is shown rather than the no-answer message,
    // so the missing tOrvanta folder is reported first.
    Open<CDlgNetWorkFinish>(opstest::FreeUdpPort());
    page->SendCommand(IDC_NEXT);
    EXPECT_EQ(Shown(), std::vector<std::string>{"M62"});
    EXPECT_TRUE(host.Drain().empty());
}

TEST_F(SummaryTest, NextAgainAuthenticatesWithTheChangedPassword)
{
    // Once the password step went through, every later step and a repeated
    // sequence sign in with the new password (the password step, done
    // already, is not sent again).
    LoopbackSim sim({kCam});
    ASSERT_TRUE(sim.Ready);
    settings.ChangePwd = 1;
    WCopy(settings.NewPwd, u"n3w-pass");
    Open<CDlgNetWorkFinish>(sim.Port);
    page->FindCtrlAs<CEdit>(kIpAddr)->setText(QStringLiteral("192.168.7.10"));
    page->SendCommand(IDC_NEXT);
    EXPECT_TRUE(PostedNext());
    page->SendCommand(IDC_NEXT);
    EXPECT_TRUE(boxes.Calls().empty());
    // PostedNext drained the first Next's post, so both messages counted here come from the second
    // press.
    EXPECT_EQ(host.Drain().size(), 2u);
}

TEST_F(SummaryTest, CameraAskedWaitIsSleptOnThePage)
{
    // The appended wait option makes the simulator ask the page for the 5000 ms wait that the
    // recorded sleeps below expect.
    LoopbackSim sim({std::string(kCam) + ",wait=2:5000"});
    ASSERT_TRUE(sim.Ready);
    Open<CDlgNetWorkFinish>(sim.Port);
    {
        // While the hook lives, the sleep is recorded instead of taken, so this first Next returns
        // at once.
        ShellHook shell;
        page->SendCommand(IDC_NEXT);
        EXPECT_EQ(shell.sleeps, std::vector<int>{5000});
    }
    EXPECT_TRUE(PostedNext());
    // The wait cursor is gone again once the apply returns.
    EXPECT_FALSE(WaitCursorShown());
    // And for real: the page is busy for the whole wait before Next goes out.
    host.messages.clear();
    const auto start = std::chrono::steady_clock::now();
    page->SendCommand(IDC_NEXT);
    const auto busy = std::chrono::steady_clock::now() - start;
    EXPECT_GE(busy, std::chrono::milliseconds(5000));
    EXPECT_TRUE(PostedNext());
}

TEST_F(SummaryTest, EscapeNeverHidesASummaryPageAndEnterApplies)
{
    LoopbackSim sim({kCam});
    ASSERT_TRUE(sim.Ready);
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        if (kind == 0)
            Open<CDlgNetWorkFinish>(sim.Port);
        else if (kind == 1)
            Open<CDlgWirelessFinish>(sim.Port);
        else
            Open<CDlgWirelessFinishNew>(sim.Port);
        host.messages.clear();
        // The simulator's last request, kept to show below that Escape sent nothing and Enter did.
        const std::string before = sim.State()["request"];
        QWidget* edit = page->FindCtrl(kAdmId);
        edit->setFocus();
        // Escape goes both to the page and to the focused edit.
        for (QWidget* target : {static_cast<QWidget*>(page.get()), edit})
            QTest::keyClick(target, Qt::Key_Escape);
        // Delivers anything Escape might have posted before the checks run.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(page->isVisible());
        EXPECT_TRUE(host.Drain().empty());
        EXPECT_EQ(sim.State()["request"], before) << "Escape sends nothing";

        // Enter in a field is Apply, as the forward button of any wizard.
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(); // the button's posted click
        EXPECT_TRUE(PostedNext());
        EXPECT_NE(sim.State()["request"], before) << "the settings went to the camera";
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

// Whatever the summary pages would send for a fixed address passes the
// network page's checks first: a refused edit gets its message and the
// focus, and the camera hears nothing.
TEST_F(SummaryTest, RefusedAddressesReachNoCamera)
{
    struct Case {
        int Edit;
        const char* Typed;
        int32_t Message;
    };
    const Case cases[] = {
        {kIpAddr, "abc", kMsgBadAddress},
        {kSubMask, "abc", kMsgBadMask},
        {kIpAddr, "192.168.7.0", kMsgAddressIsNetwork},
        {kIpAddr, "192.168.7.255", kMsgAddressIsBroadcast},
        {kIpAddr, "192.168.7.2", kMsgAddressOfThisPc},
        {kGateway, "192.168.7.9", kMsgGatewayIsCamera},
        {kPriDns, "127.0.0.53", kMsgPrimaryDnsUnusable},
        {kSecDns, "224.0.0.1", kMsgSecondaryDnsUnusable},
        {kIpAddr, "192.168.7.30", kMsgAddressOfOtherCamera},
        {kIpAddr, "192.168.7.40", kMsgAddressAnswered},
    };
    LoopbackSim sim({kCam});
    ASSERT_TRUE(sim.Ready);
    // This PC holds 192.168.7.2; "Gate" is listed at .30; some device
    // answers for .40.
    engine.SetAdapterSource([] { return std::vector<AdapterAddresses>{{"eth0", {"192.168.7.2"}, true}}; });
    // A listed camera named Gate at .30; its record id 9 appears in the message as the MAC ending
    // in 09.
    const uint8_t gateIp[4] = {192, 168, 7, 30};
    const CamRecord gate = orvtest::MakeCameraRecord(9, "IPC-100", "Gate", gateIp);
    engine.AddRecords({&gate, 1});
    // Saved so the neighbour probe can be put back once the cases are done.
    const NeighbourProbe saved = PageNeighbourProbe();
    // Answers only for one fixed address, with a made-up hardware address; every other asked
    // address gets no reply.
    PageNeighbourProbe() = [](const std::vector<uint32_t>& asked) {
        std::vector<NeighbourAnswer> out;
        for (uint32_t a : asked)
            if (a == 0xC0A80728u)
                out.push_back({a, {0x0a, 0, 0, 0, 0, 0x28}});
        return out;
    };
    // Each case starts from the fixture settings, so one refused field does not carry over into
    // the next case.
    const WizardSettings accepted = settings;
    for (const Case& c : cases) {
        settings = accepted;
        boxes.Clear();
        Open<CDlgNetWorkFinish>(sim.Port);
        page->FindCtrlAs<CEdit>(c.Edit)->setText(QString::fromUtf8(c.Typed));
        page->SendCommand(IDC_NEXT);
        ASSERT_EQ(boxes.Calls().size(), 1u) << c.Typed;
        std::u16string expected = MessageText(page->Profile(), c.Message);
        // The other-camera message is filled with the listed camera's name and MAC.
        if (c.Message == kMsgAddressOfOtherCamera)
            expected = FillMessage(expected, u"Gate (02:00:00:00:00:09)");
        EXPECT_EQ(Utf8(boxes.Calls()[0].Text), Utf8(expected)) << c.Typed;
        // The refused edit receives the focus.
        EXPECT_EQ(page->focusWidget(), page->FindCtrlAs<CEdit>(c.Edit)) << c.Typed;
        EXPECT_TRUE(host.Drain().empty()) << c.Typed;
    }
    // The wireless summaries send the stored addresses: checked the same.
    WCopy(settings.CameraIP, u"192.168.7.255");
    FillWireless(settings);
    boxes.Clear();
    Open<CDlgWirelessFinishNew>(sim.Port);
    page->SendCommand(IDC_NEXT);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].Text, MessageText(page->Profile(), kMsgAddressIsBroadcast));
    PageNeighbourProbe() = saved;
    // No request key in the simulator state means no case reached the camera at all.
    EXPECT_EQ(sim.State().count("request"), 0u) << sim.State()["request"];
}
