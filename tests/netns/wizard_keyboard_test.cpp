// The whole wizard without a mouse, against simulated cameras in namespaces:
// every step is a key event to the focused control (arrows in the camera
// list, Tab to move, typing into edits, Space on buttons and radios).
#include "ui/support/UiTestMain.h"
#include "pages/DlgNetWork.h"

#include <unistd.h>

#include <memory>

#include "app/OrvantaDlg.h"
#include "pages/DlgIdPwd.h"
#include "pages/DlgListCam.h"
#include "pages/DlgWirelessNew.h"
#include "dialog/ListCtrl.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "support/WizardLabTest.h"

using namespace orv;

using orvtest::ReadState;
using orvtest::ScopedNetns;
using orvtest::WizardDriver;

namespace {


// Keys go where the keyboard focus is, as they do for a user.
class Keyboard {
public:
    explicit Keyboard(WizardDriver& w) : m_w(w) {}

    // The current page is the active window (the host shows each new page).
    bool PageActive()
    {
        QWidget* page = m_w.Page();
        if (!page)
            return false;
        page->activateWindow();
        return QTest::qWaitForWindowActive(page) && QApplication::focusWidget();
    }
    int FocusedId() const { return GetDlgCtrlID(QApplication::focusWidget()); }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        QCoreApplication::sendPostedEvents();
    }
    // Tab until control `id` has the focus; false when a whole round of the
    // page's controls never reaches it.
    bool TabTo(int id)
    {
        for (int i = 0; i < 40 && FocusedId() != id; ++i)
            Press(Qt::Key_Tab);
        return FocusedId() == id;
    }
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Tab to `id`, replace its text by typing.
    bool TypeInto(int id, const QString& text)
    {
        if (!TabTo(id))
            return false;
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
        Type(text);
        return m_w.Text(id) == text;
    }
    bool Activate(int id)
    {
        if (!TabTo(id))
            return false;
        Press(Qt::Key_Space);
        return true;
    }

private:
    WizardDriver& m_w;
};

class KeyboardRun : public orvtest::WizardLabTest {
protected:
    void SetUp() override
    {
        WizardLabTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = AddCamera("198.18.1.50", "mac=02:00:00:00:0c:01,model=K81-X,name=Porch,ip=198.18.1.50,"
                                         "mask=255.255.255.0,gw=198.18.1.254,dhcp=1,wifi=0,id=admin,pwd=secret", "keys");
        // A second camera, so the pick is made with the arrows.
        AddCamera("198.18.1.51", "mac=02:00:00:00:0c:02,model=K20,name=Garden,ip=198.18.1.51,wifi=0,id=admin,pwd=other");
        ASSERT_LAB_READY();
    }

    std::string state;
};

// One camera with Wi-Fi that takes the one-page wireless form.
class WifiKeyboardRun : public orvtest::WizardLabTest {
protected:
    void SetUp() override
    {
        WizardLabTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = AddCamera("198.18.1.62", "mac=02:00:00:00:0c:02,model=FW-210,name=Attic,ip=198.18.1.62,wifi=1,"
                                         "wlan=1,essid=old,id=admin,pwd=secret,dhcp=1,caps=162:163:164:165:168:169:170",
            "wifi");
        ASSERT_LAB_READY();
    }

    std::string state;
};

} // namespace

TEST_F(KeyboardRun, PickLoginFixedAddressApplyByKeysOnly)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    COrvantaDlg host;
    WizardDriver w(host);
    Keyboard keys(w);
    w.Run([&] {
        ASSERT_TRUE(w.WaitSearchDone());
        ASSERT_TRUE(WizardDriver::WaitUntil([&] {
            auto* list = dynamic_cast<CListCtrl*>(w.Ctrl(CDlgListCam::kIdList));
            return list && list->rowCount() == 2;
        }));
        ASSERT_TRUE(keys.PageActive());
        // The finished search hands the focus to the list, first row chosen;
        // the arrows move the choice to the camera wanted.
        ASSERT_EQ(keys.FocusedId(), CDlgListCam::kIdList);
        auto* list = dynamic_cast<CListCtrl*>(w.Ctrl(CDlgListCam::kIdList));
        for (int guard = 0; guard < 3 && !list->SelectedRows().empty(); ++guard) {
            const int row = list->SelectedRows().front();
            bool ours = false;
            for (int c = 0; c < list->columnCount(); ++c)
                ours = ours || list->GetItemText(row, c) == QStringLiteral("Porch");
            if (ours)
                break;
            keys.Press(Qt::Key_Down);
        }
        ASSERT_TRUE(keys.Activate(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageIdPwd)) << w.BoxTexts();
        EXPECT_EQ(QString::fromStdU16String(host.m_Settings.CameraName), QStringLiteral("Porch"));

        ASSERT_TRUE(keys.PageActive());
        ASSERT_TRUE(keys.TypeInto(CDlgIdPwd::kIdAdmId, QStringLiteral("admin")));
        // Tab from the ID lands on the password, the next in the layout.
        keys.Press(Qt::Key_Tab);
        ASSERT_EQ(keys.FocusedId(), CDlgIdPwd::kIdAdmPwd);
        keys.Type(QStringLiteral("secret"));
        // Escape keeps the page, as on every page; Enter in the password
        // field signs in, as Next does.
        keys.Press(Qt::Key_Escape);
        EXPECT_EQ(w.PageCode(), kPageIdPwd);
        keys.Press(Qt::Key_Return);
        ASSERT_TRUE(w.WaitForPage(kPageNetWork)) << w.BoxTexts();

        ASSERT_TRUE(keys.PageActive());
        ASSERT_TRUE(keys.Activate(CDlgNetWork::kIdDhcpOff)); // Space on the radio
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return w.IsEnabled(CDlgNetWork::kIdIpAddr); }));
        ASSERT_TRUE(keys.TypeInto(CDlgNetWork::kIdIpAddr, QStringLiteral("198.18.1.77")));
        ASSERT_TRUE(keys.TypeInto(CDlgNetWork::kIdSubMask, QStringLiteral("255.255.255.0")));
        ASSERT_TRUE(keys.TypeInto(CDlgNetWork::kIdGateway, QStringLiteral("198.18.1.254")));
        ASSERT_TRUE(keys.Activate(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageNetWorkFinish)) << w.BoxTexts();

        ASSERT_TRUE(keys.PageActive());
        ASSERT_TRUE(keys.Activate(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageListCam, 30000)) << w.BoxTexts();
        ASSERT_TRUE(w.WaitSearchDone());
        ASSERT_TRUE(keys.PageActive());
        ASSERT_TRUE(keys.Activate(IDC_EXIT));
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return host.Ended(); }));
    });
    EXPECT_TRUE(host.Ended());
    // The only box: the camera answers where it was set.
    ASSERT_EQ(w.Boxes().Calls().size(), 1u) << w.BoxTexts();
    EXPECT_EQ(Utf8(w.Boxes().Calls()[0].Text), "Porch is now at 198.18.1.77.");
    auto st = ReadState(state);
    EXPECT_EQ(st["ip"], "198.18.1.77");
    EXPECT_EQ(st["gw"], "198.18.1.254");
    EXPECT_EQ(st["dhcp"], "0");
}

// Every page opens where the user starts on it, so the first key typed or
// pressed on each page lands without a Tab; Enter goes forward everywhere.
TEST_F(WifiKeyboardRun, PickSignInNetworkWpaKeyAndApplyWithNoTabBeforeTyping)
{
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    const QString pass = QStringLiteral("correct horse battery");
    COrvantaDlg host;
    WizardDriver w(host);
    Keyboard keys(w);
    w.Run([&] {
        ASSERT_TRUE(w.WaitSearchDone());
        ASSERT_TRUE(keys.PageActive());
        ASSERT_EQ(keys.FocusedId(), CDlgListCam::kIdList) << "the camera table, its first row chosen";
        keys.Press(Qt::Key_Return);
        ASSERT_TRUE(w.WaitForPage(kPageIdPwd)) << w.BoxTexts();

        ASSERT_TRUE(keys.PageActive());
        ASSERT_EQ(keys.FocusedId(), CDlgIdPwd::kIdAdmId);
        keys.Type(QStringLiteral("admin"));
        keys.Press(Qt::Key_Tab);
        keys.Type(QStringLiteral("secret"));
        keys.Press(Qt::Key_Return);
        ASSERT_TRUE(w.WaitForPage(kPageNetWork)) << w.BoxTexts();

        ASSERT_TRUE(keys.PageActive());
        ASSERT_EQ(keys.FocusedId(), 1203) << "the DHCP choice, as the camera has it";
        keys.Press(Qt::Key_Return);
        ASSERT_TRUE(w.WaitForPage(kPageWirelessNew)) << w.BoxTexts();

        ASSERT_TRUE(keys.PageActive());
        ASSERT_EQ(keys.FocusedId(), CDlgWirelessNew::IDC_WLANON) << "wireless on, its first field";
        ASSERT_TRUE(keys.TypeInto(CDlgWirelessNew::IDC_SSID, QStringLiteral("Attic net")));
        ASSERT_TRUE(keys.TabTo(CDlgWirelessNew::IDC_AUTH));
        auto* auth = dynamic_cast<QComboBox*>(w.Ctrl(CDlgWirelessNew::IDC_AUTH));
        ASSERT_NE(auth, nullptr);
        for (int guard = 0; guard < 8 && auth->currentText() != QStringLiteral("WPA2-PSK"); ++guard)
            keys.Press(Qt::Key_Down);
        ASSERT_EQ(auth->currentText(), QStringLiteral("WPA2-PSK"));
        ASSERT_TRUE(keys.TypeInto(CDlgWirelessNew::IDC_KEY, pass));
        keys.Press(Qt::Key_Return);
        ASSERT_TRUE(w.WaitForPage(kPageWirelessFinishNew)) << w.BoxTexts();

        ASSERT_TRUE(keys.PageActive());
        ASSERT_EQ(keys.FocusedId(), IDC_NEXT) << "Apply";
        keys.Press(Qt::Key_Return);
        ASSERT_TRUE(w.WaitForPage(kPageListCam, 30000)) << w.BoxTexts();
        ASSERT_TRUE(w.WaitSearchDone());
        ASSERT_TRUE(keys.PageActive());
        ASSERT_TRUE(keys.Activate(IDC_EXIT));
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return host.Ended(); }));
    });
    EXPECT_TRUE(host.Ended());
    // The only box: the camera answers again after its settings.
    ASSERT_EQ(w.Boxes().Calls().size(), 1u) << w.BoxTexts();
    EXPECT_NE(Utf8(w.Boxes().Calls()[0].Text).find(" is now at "), std::string::npos) << w.BoxTexts();
    auto st = ReadState(state);
    EXPECT_EQ(st["essid"], "Attic net");
    EXPECT_EQ(st["wlan"], "1");
    EXPECT_EQ(st["passkey"], pass.toStdString());
    EXPECT_EQ(std::stoi(st["keylenauth"]) & 0x0F, 4); // WPA2-PSK
}
