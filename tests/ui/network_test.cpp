// The network page through its real widgets: the DHCP/fixed choice, the
// address, mask, gateway and DNS checks with their messages and focus, and
// what reaches the settings block.
#include "ui/support/UiTestMain.h"

#include "wizard/Navigation.h"
#include "pages/DlgNetWork.h"
#include "dialog/MessageBox.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "skin/PicButton.h"
#include "ui/support/HostRecorder.h"
#include "ui/support/TempSkin.h"
#include "pages/DlgNetWorkChecks.h"
#include "skin/core/LayoutReader.h"
#include "support/WizardCameras.h"

#include <QTest>

#include <memory>

using namespace orv;
using namespace orv::test;

namespace {

// Messages by number, so a box tells which one was shown.
const char* kIni = "[DlgNetWork.Exit]\nw=20\nh=20\nnormalImage=btn.png\n"
                   "[DlgNetWork.Back]\nx=30\nw=20\nh=20\nnormalImage=btn.png\n"
                   "[DlgNetWork.Next]\nx=60\nw=20\nh=20\nnormalImage=btn.png\n"
                   "[DlgNetWork.LABIPADDR]\ny=30\nw=60\nh=20\ncaption=IP\n"
                   "[DlgNetWork.IPADDR]\nx=70\ny=30\nw=100\nh=20\n"
                   "[DlgNetWork.SUBMASK]\nx=70\ny=60\nw=100\nh=20\n"
                   "[DlgNetWork.GATEWAY]\nx=70\ny=90\nw=100\nh=20\n"
                   "[DlgNetWork.PRIDNS]\nx=70\ny=120\nw=100\nh=20\n"
                   "[DlgNetWork.SECDNS]\nx=70\ny=150\nw=100\nh=20\n"
                   "[DlgNetWork.DHCPON]\ny=180\nw=80\nh=20\n[DlgNetWork.DHCPOFF]\nx=90\ny=180\nw=80\nh=20\n"
                   "[Message]\nMessage54=M54\nMessage55=M55\nMessage56=M56\nMessage57=M57\nMessage58=M58\n";

// The five edits in the order Type fills them and the cases list them. Index i is also the message
// number minus 54 in FieldChecksOnNext, so M54 puts the focus on the address edit and M58 on the
// secondary DNS.
constexpr int kEdits[5] = {CDlgNetWork::kIdIpAddr, CDlgNetWork::kIdSubMask, CDlgNetWork::kIdGateway,
                           CDlgNetWork::kIdPriDns, CDlgNetWork::kIdSecDns};

// SetUp writes the skin and re-copies the five stored addresses, but it leaves DhcpEnabled, the
// recorded host messages and the message boxes alone. The looping tests call SetUp again for each
// case and clear those by hand.
class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skin files are written before any page exists, because pages are only created later
        // in Open.
        skin.WriteIni(kIni);
        skin.WritePicture(QStringLiteral("Image/btn.png"), 20, 20);
        // These five values are what a fixed-address page shows on opening. They are also what the
        // old array in FieldChecksOnNext expects when a case leaves a field unstored.
        WCopy(settings.CameraIP, u"10.0.0.5");
        WCopy(settings.SubnetMask, u"255.0.0.0");
        WCopy(settings.Gateway, u"10.0.0.1");
        WCopy(settings.PrimaryDNS, u"10.0.0.2");
        WCopy(settings.SecondaryDNS, u"10.0.0.3");
    }
    // Each call replaces the previous page, so a test can open twice and see the settings as they
    // stand now. Create comes before InitFromSettings, which sets the radios and edits that Create
    // made.
    CDlgNetWork& Open()
    {
        // The page posts to the recorder as its host, so its navigation lands in host.messages.
        page = std::make_unique<CDlgNetWork>(&host);
        page->Create();
        page->InitFromSettings(&settings);
        page->show();
        return *page;
    }
    // Edit takes an index into kEdits, while Radio takes a control id directly.
    CEdit* Edit(int i) const { return page->FindCtrlAs<CEdit>(kEdits[i]); }
    CRadioButton* Radio(int id) const { return page->FindCtrlAs<CRadioButton>(id); }
    // A reference to a five-element array, so a case with the wrong number of strings does not
    // compile. An empty string clears its edit.
    void Type(const char* const (&texts)[5])
    {
        for (int i = 0; i < 5; ++i)
            Edit(i)->setText(QString::fromUtf8(texts[i]));
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        for (const auto& c : boxes.Calls())
            out.push_back(Utf8(c.Text));
        return out;
    }
    // True only when Drain returns something and the last recorded message carries kNavNext as its
    // WParam.
    bool PostedNext() { return !host.Drain().empty() && host.messages.back().WParam == kNavNext; }

    TempSkin skin;
    HostRecorder host;
    WizardSettings settings;
    // Declared after host and settings, so it is destroyed before them; the page keeps a pointer
    // to host.
    std::unique_ptr<CDlgNetWork> page;
    MessageBoxHook boxes;
};

} // namespace

// With DHCP on, the edits are disabled and blank even though settings still hold five addresses.
// With DHCP off, they are enabled and show those addresses.
TEST_F(NetworkTest, InitFromSettingsShowsTheCameraChoice)
{
    settings.DhcpEnabled = 1;
    Open();
    EXPECT_TRUE(Radio(CDlgNetWork::kIdDhcpOn)->isChecked());
    EXPECT_FALSE(Radio(CDlgNetWork::kIdDhcpOff)->isChecked());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Edit(i)->isEnabled());
        EXPECT_TRUE(Edit(i)->text().isEmpty());
    }
    settings.DhcpEnabled = 0;
    Open();
    EXPECT_FALSE(Radio(CDlgNetWork::kIdDhcpOn)->isChecked());
    EXPECT_TRUE(Radio(CDlgNetWork::kIdDhcpOff)->isChecked());
    const char* values[5] = {"10.0.0.5", "255.0.0.0", "10.0.0.1", "10.0.0.2", "10.0.0.3"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Edit(i)->isEnabled());
        EXPECT_EQ(Edit(i)->text().toStdString(), values[i]);
    }
}

TEST_F(NetworkTest, RadioClicksSwitchTheEdits)
{
    settings.DhcpEnabled = 1;
    Open();
    QTest::mouseClick(Radio(CDlgNetWork::kIdDhcpOff), Qt::LeftButton);
    EXPECT_TRUE(Radio(CDlgNetWork::kIdDhcpOff)->isChecked());
    EXPECT_FALSE(Radio(CDlgNetWork::kIdDhcpOn)->isChecked());
    EXPECT_TRUE(Edit(0)->isEnabled());
    EXPECT_EQ(Edit(0)->text(), "10.0.0.5");
    EXPECT_EQ(Edit(4)->text(), "10.0.0.3");
    // This text must not survive the round trip through DHCP; the check after the second switch
    // expects the stored address instead.
    Edit(0)->setText(QStringLiteral("typed"));
    QTest::mouseClick(Radio(CDlgNetWork::kIdDhcpOn), Qt::LeftButton);
    EXPECT_TRUE(Radio(CDlgNetWork::kIdDhcpOn)->isChecked());
    EXPECT_FALSE(Radio(CDlgNetWork::kIdDhcpOff)->isChecked());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Edit(i)->isEnabled());
        EXPECT_TRUE(Edit(i)->text().isEmpty());
    }
    // Back to a fixed address: the stored values again, not what was typed.
    QTest::mouseClick(Radio(CDlgNetWork::kIdDhcpOff), Qt::LeftButton);
    EXPECT_EQ(Edit(0)->text(), "10.0.0.5");
}

TEST_F(NetworkTest, FieldChecksOnNext)
{
    struct Case {
        const char* Typed[5];
        int Message; // 0: accepted
        const char* Stored[5]; // after Next (nullptr: the old value stays)
    } cases[] = {
        {{"192.168.001.010", "255.255.255.0", "", "", ""}, 0, {"192.168.1.10", "255.255.255.0", "", "", ""}},
        {{" 192 . 168 . 1 . 10 ", " 255.255.255.0", "192.168.1.1 ", "8.8.8.8", "1.1.1.1"}, 0,
         {"192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8", "1.1.1.1"}},
        {{"1..2.3.4", "255.0.0.0", "0.0.0.0", "", "9.9.9.9"}, 0, {"1.2.3.4", "255.0.0.0", "0.0.0.0", "", "9.9.9.9"}},
        {{"192.168.1.10", "255.255.255.252", "192.168.1.9", "", ""}, 0,
         {"192.168.1.10", "255.255.255.252", "192.168.1.9", "", ""}},
        // The address.
        {{"", "255.255.255.0", "", "", ""}, 54, {}},
        {{"1.2.3", "255.255.255.0", "", "", ""}, 54, {}},
        {{"1.2.3.4.5", "255.255.255.0", "", "", ""}, 54, {}},
        {{"1.2.3.a", "255.255.255.0", "", "", ""}, 54, {}},
        {{"256.1.1.1", "255.255.255.0", "", "", ""}, 54, {}},
        {{"0.0.0.0", "255.255.255.0", "", "", ""}, 54, {}},
        {{"255.255.255.255", "255.255.255.0", "", "", ""}, 54, {}},
        // The mask; the address before it stays stored.
        {{"192.168.1.10", "255.255.255.254", "", "", ""}, 55, {"192.168.1.10"}},
        {{"192.168.1.10", "255.0.255.0", "", "", ""}, 55, {"192.168.1.10"}},
        {{"192.168.1.10", "", "", "", ""}, 55, {"192.168.1.10"}},
        {{"192.168.1.10", "0.0.0.0", "", "", ""}, 55, {"192.168.1.10"}},
        // The gateway must lie strictly inside the subnet.
        {{"192.168.1.10", "255.255.255.0", "192.168.1.0", "", ""}, 56, {"192.168.1.10", "255.255.255.0"}},
        {{"192.168.1.10", "255.255.255.0", "192.168.1.255", "", ""}, 56, {"192.168.1.10", "255.255.255.0"}},
        {{"192.168.1.10", "255.255.255.0", "192.168.2.1", "", ""}, 56, {"192.168.1.10", "255.255.255.0"}},
        {{"192.168.1.10", "255.255.255.0", "gw", "", ""}, 56, {"192.168.1.10", "255.255.255.0"}},
        // The DNS servers: empty is fine, malformed is not.
        {{"192.168.1.10", "255.255.255.0", "192.168.1.1", "1.2.3", ""}, 57,
         {"192.168.1.10", "255.255.255.0", "192.168.1.1"}},
        {{"192.168.1.10", "255.255.255.0", "", "8.8.8.8", "8.8.4"}, 58,
         {"192.168.1.10", "255.255.255.0", "", "8.8.8.8"}},
    };
    const char* old[5] = {"10.0.0.5", "255.0.0.0", "10.0.0.1", "10.0.0.2", "10.0.0.3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Typed[0]) + " / " + c.Typed[1] + " / " + c.Typed[2] + " / " + c.Typed[3] +
                     " / " + c.Typed[4]);
        // Restores the five stored values so each case starts from the same old array. Messages
        // and boxes are cleared separately, since SetUp leaves them.
        SetUp();
        host.messages.clear();
        boxes.Clear();
        Open();
        // Every case is typed under a fixed address; this click is what makes DhcpEnabled 0
        // afterwards.
        QTest::mouseClick(Radio(CDlgNetWork::kIdDhcpOff), Qt::LeftButton);
        Type(c.Typed);
        page->SendCommand(IDC_NEXT);
        const wchar* fields[5] = {settings.CameraIP, settings.SubnetMask, settings.Gateway, settings.PrimaryDNS,
                                  settings.SecondaryDNS};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Utf8(fields[i]), c.Stored[i] ? c.Stored[i] : old[i]) << "field " << i;
        EXPECT_EQ(settings.DhcpEnabled, 0);
        if (c.Message == 0) {
            EXPECT_TRUE(boxes.Calls().empty());
            EXPECT_TRUE(PostedNext());
            continue;
        }
        // An ASSERT, so a wrong number of boxes ends the case before Calls()[0] is read.
        ASSERT_EQ(Shown(), std::vector<std::string>{"M" + std::to_string(c.Message)});
        EXPECT_EQ(boxes.Calls()[0].Type & MB_ICONMASK, MB_ICONEXCLAMATION);
        // Message 56 (the gateway) leaves the focus on Edit(2), the gateway edit.
        EXPECT_EQ(page->focusWidget(), Edit(c.Message - 54));
        // A failed check posts no navigation, and the page stays shown.
        EXPECT_TRUE(host.Drain().empty());
        EXPECT_TRUE(page->isVisible());
    }
}

TEST_F(NetworkTest, AcceptedEntriesPostNextOnceWithTheButtonsDisabled)
{
    Open();
    QTest::mouseClick(Radio(CDlgNetWork::kIdDhcpOff), Qt::LeftButton);
    const char* typed[5] = {"192.168.1.10", "255.255.255.0", "192.168.1.1", "", ""};
    Type(typed);
    auto* next = page->FindCtrlAs<CPicButton>(IDC_NEXT);
    // Next handled, its navigation still queued for the host: the buttons
    // are off, so a second press posts nothing.
    page->SendCommand(IDC_NEXT);
    // Right after the handled Next, before the host has drained anything, all three buttons report
    // m_disabled as 1.
    for (int id : {IDC_EXIT, IDC_BACK, IDC_NEXT})
        EXPECT_EQ(page->FindCtrlAs<CPicButton>(id)->m_disabled, 1) << id;
    // A real mouse click on the disabled Next must add no second navigation.
    QTest::mouseClick(next, Qt::LeftButton);
    host.Drain();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].Msg, static_cast<unsigned>(kNavMessage));
    EXPECT_EQ(host.messages[0].WParam, kNavNext);
    // LParam carries the page pointer, telling the host which page posted.
    EXPECT_EQ(host.messages[0].LParam, reinterpret_cast<intptr_t>(page.get()));
}

// A host that keeps the page after Next (a wireless camera reporting no
// wireless settings has no next page) must not leave it without buttons.
TEST_F(NetworkTest, ButtonsComeBackWhenTheHostKeepsThePage)
{
    Open();
    QTest::mouseClick(Radio(CDlgNetWork::kIdDhcpOn), Qt::LeftButton);
    QTest::mouseClick(page->FindCtrlAs<CPicButton>(IDC_NEXT), Qt::LeftButton);
    // Events posted while others are delivered wait for the next round.
    for (int round = 0; round < 4; ++round)
        host.Drain();
    // Four rounds later there is still one message, so bringing the buttons back posts no second
    // navigation.
    EXPECT_EQ(host.messages.size(), 1u);
    for (int id : {IDC_EXIT, IDC_BACK, IDC_NEXT})
        EXPECT_EQ(page->FindCtrlAs<CPicButton>(id)->m_disabled, 0) << id;
    EXPECT_TRUE(page->isVisible());
}

// With DHCP chosen, Next stores only DhcpEnabled. A CameraIP that would fail the address check
// stays as it was, and no box appears.
TEST_F(NetworkTest, DhcpChecksAndStoresNothingElse)
{
    WCopy(settings.CameraIP, u"not an address");
    settings.DhcpEnabled = 0;
    Open();
    QTest::mouseClick(Radio(CDlgNetWork::kIdDhcpOn), Qt::LeftButton);
    page->SendCommand(IDC_NEXT);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(settings.DhcpEnabled, 1);
    EXPECT_EQ(Utf8(settings.CameraIP), "not an address");
    EXPECT_EQ(Utf8(settings.SecondaryDNS), "10.0.0.3");
    EXPECT_TRUE(PostedNext());
}

TEST_F(NetworkTest, EnterAndEscapeKeepThePage)
{
    settings.DhcpEnabled = 0;
    Open();
    Edit(0)->setFocus();
    // Return, Enter and Escape go to both the page and the focused address edit. Although the
    // edits hold valid stored values, none of these keys posts navigation or shows a message.
    for (QWidget* target : {static_cast<QWidget*>(page.get()), static_cast<QWidget*>(Edit(0))}) {
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(host.Drain().empty());
    EXPECT_TRUE(boxes.Calls().empty());
}

// On top of the field checks: addresses that would lose the camera, another
// listed camera's address and one another device answers for, each with its
// message and the focus on its edit; nothing goes on to the next page.
TEST_F(NetworkTest, AddressRulesAndConflictsKeepThePage)
{
    // Message is a code passed to MessageText, not one of the 54 to 58 numbers. Focus indexes
    // kEdits and is -1 only for the accepted case, where it is unused.
    struct Case {
        const char* Typed[5];
        int32_t Message;
        int Focus;
    };
    const Case cases[] = {
        {{"127.0.0.1", "255.0.0.0", "", "", ""}, kMsgAddressLoopback, 0},
        {{"224.0.0.5", "255.255.255.0", "", "", ""}, kMsgAddressMulticast, 0},
        {{"192.168.1.0", "255.255.255.0", "", "", ""}, kMsgAddressIsNetwork, 0},
        {{"192.168.1.255", "255.255.255.0", "", "", ""}, kMsgAddressIsBroadcast, 0},
        {{"192.168.1.2", "255.255.255.0", "", "", ""}, kMsgAddressOfThisPc, 0},
        {{"192.168.1.10", "255.255.255.0", "192.168.1.10", "", ""}, kMsgGatewayIsCamera, 2},
        {{"192.168.1.10", "255.255.255.0", "", "0.0.0.7", ""}, kMsgPrimaryDnsUnusable, 3},
        {{"192.168.1.10", "255.255.255.0", "", "", "127.0.0.53"}, kMsgSecondaryDnsUnusable, 4},
        {{"192.168.1.30", "255.255.255.0", "", "", ""}, kMsgAddressOfOtherCamera, 0},
        {{"192.168.1.40", "255.255.255.0", "", "", ""}, kMsgAddressAnswered, 0},
        {{"169.254.7.8", "255.255.0.0", "", "", ""}, 0, -1},
    };
    CCamEngine engine;
    engine.SetAdapterSource([] { return std::vector<AdapterAddresses>{{"eth0", {"192.168.1.2"}, true}}; });
    const CamRecord gate = orvtest::MakeCameraRecord(9, "IPC", "Gate", {192, 168, 1, 30});
    engine.AddRecords({&gate, 1});
    // PageNeighbourProbe returns a shared, assignable probe. It is saved here and put back after
    // the loop.
    const NeighbourProbe saved = PageNeighbourProbe();
    // Answers only for one address, so that case gives kMsgAddressAnswered while every other
    // address gets no answer.
    PageNeighbourProbe() = [](const std::vector<uint32_t>& asked) {
        std::vector<NeighbourAnswer> out;
        for (uint32_t a : asked)
            if (a == 0xC0A80128u) // 192.168.1.40
                out.push_back({a, {0x0a, 0, 0, 0, 0, 0x28}});
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed[0]);
        SetUp();
        host.messages.clear();
        boxes.Clear();
        // Opened by hand rather than through Open, so that SetEngine runs before InitFromSettings
        // and show.
        page = std::make_unique<CDlgNetWork>(&host);
        page->Create();
        page->SetEngine(&engine);
        page->InitFromSettings(&settings);
        page->show();
        QTest::mouseClick(Radio(CDlgNetWork::kIdDhcpOff), Qt::LeftButton);
        Type(c.Typed);
        page->SendCommand(IDC_NEXT);
        if (c.Message == 0) {
            EXPECT_TRUE(boxes.Calls().empty()) << (boxes.Calls().empty() ? "" : Utf8(boxes.Calls()[0].Text));
            EXPECT_TRUE(PostedNext());
            continue;
        }
        ASSERT_EQ(boxes.Calls().size(), 1u);
        // The expected text is taken from the page's own profile by message code. Only the
        // other-camera message has the camera's name filled in.
        std::u16string expected = MessageText(page->Profile(), c.Message);
        if (c.Message == kMsgAddressOfOtherCamera)
            expected = FillMessage(expected, u"Gate (02:00:00:00:00:09)");
        EXPECT_EQ(Utf8(boxes.Calls()[0].Text), Utf8(expected));
        EXPECT_EQ(page->focusWidget(), Edit(c.Focus));
        EXPECT_TRUE(host.Drain().empty());
    }
    PageNeighbourProbe() = saved;
}
