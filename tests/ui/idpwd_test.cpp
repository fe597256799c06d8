/*
 * Drives the administrator ID and password page (CDlgIdPwd) through its Next command. Each test
 * uses a skin written to a temporary folder and, where the camera must answer, a loopback camera
 * simulator. SetUp writes the skin, links the template folder and fills the shared settings with a
 * MAC and camera IP. Open then builds the page over those same WizardSettings, which the test
 * reads afterwards. Outcomes come from three places: the message box hook (text, icon and cursor),
 * the host recorder (navigation messages the page posts), and the settings fields the page fills
 * once a login is accepted.
 */
#include "ui/support/UiTestMain.h"

#include "core/operations_fixture.h"
#include "pages/DlgIdPwd.h"
#include "dialog/MessageBox.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "support/WizardDriver.h"
#include "ui/support/HostRecorder.h"
#include "ui/support/TempSkin.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace orv;
using namespace orv::test;
using opstest::LoopbackSim;

namespace {

// Base record for the simulated camera. Its id and pwd are the credentials the tests type to log
// in, and tests append further key=value fields (wifi, essid, tstatus, silent and so on) to change
// how the camera answers.
const char* kCam = "mac=02:00:00:00:00:01,id=admin,pwd=secret";

// Messages by number, so a box tells which one was shown.
const char* kIni = "[DlgIdPwd.ADMID]\nw=100\nh=20\n[DlgIdPwd.ADMPWD]\ny=30\nw=100\nh=20\npassword=1\n"
                   "[DlgIdPwd.NEWPWD]\ny=60\nw=100\nh=20\n[DlgIdPwd.CHKPWD]\ny=90\nw=100\nh=20\n"
                   "[DlgIdPwd.CKBXPWD]\ny=120\nw=100\nh=20\ncaption=Change\n"
                   "[Message]\nMessage4=M4\nMessage16=M16\nMessage18=M18\nMessage22=M22\nMessage62=M62\n"
                   "Message2000=M2000\nMessage507=M507\n";

class IdPwdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skin must exist before Open, because Create lays the controls out from these
        // sections. ADMPWD carries password=1, and the first test expects that edit to be in
        // password echo mode.
        skin.WriteIni(kIni);
        // The login looks for its template here. MissingTemplateShowsMessage62WithoutTraffic
        // removes this link to reach the missing-template path.
        QFile::link(QStringLiteral(ORVANTA_BIN_DIR "/tOrvanta"), skin.Path(QStringLiteral("tOrvanta")));
        // The text and byte forms of the MAC are set together and agree with mac=02:00:00:00:00:01
        // in kCam.
        WCopy(settings.MacText, u"02.00.00.00.00.01");
        settings.Mac = {2, 0, 0, 0, 0, 1};
        WCopy(settings.CameraIP, u"192.168.0.20");
        settings.AdapterIndex = -1;
    }
    // Each call replaces any earlier page. Create runs before InitFromSettings because
    // InitFromSettings fills the edits and check box that Create made.
    CDlgIdPwd& Open()
    {
        page = std::make_unique<CDlgIdPwd>(&host);
        page->Create();
        page->SetEngine(&engine);
        page->InitFromSettings(&settings);
        page->show();
        return *page;
    }
    // Sets the text directly, with no key events.
    void Type(int id, const char* text) { page->FindCtrlAs<CEdit>(id)->setText(QString::fromUtf8(text)); }
    // Returns the message box texts in call order as UTF-8, so a whole run compares against one
    // vector. Because kIni maps MessageN to the text MN, each entry names the message number that
    // was shown.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> out;
        for (const auto& c : boxes.Calls())
            out.push_back(Utf8(c.Text));
        return out;
    }

    TempSkin skin;
    HostRecorder host;
    CCamEngine engine;
    WizardSettings settings;
    std::unique_ptr<CDlgIdPwd> page;
    MessageBoxHook boxes;
};

} // namespace

// With ChangePwd set, only the new-password pair is enabled; the ID-change controls stay disabled.
TEST_F(IdPwdTest, InitFromSettingsFillsEditsAndBoxes)
{
    WCopy(settings.AdminID, u"admin");
    WCopy(settings.NewPwd, u"n1");
    WCopy(settings.ConfirmPwd, u"n2");
    settings.ChangePwd = 1;
    Open();
    EXPECT_EQ(page->FindCtrlAs<CEdit>(CDlgIdPwd::kIdAdmId)->text(), "admin");
    EXPECT_EQ(page->FindCtrlAs<CEdit>(CDlgIdPwd::kIdNewPwd)->text(), "n1");
    EXPECT_EQ(page->FindCtrlAs<CEdit>(CDlgIdPwd::kIdChkPwd)->text(), "n2");
    EXPECT_TRUE(page->FindCtrlAs<CCheckBox>(CDlgIdPwd::kIdCkbxPwd)->isChecked());
    EXPECT_TRUE(page->FindCtrl(CDlgIdPwd::kIdNewPwd)->isEnabled());
    EXPECT_FALSE(page->FindCtrl(CDlgIdPwd::kIdCkbxId)->isEnabled());
    EXPECT_FALSE(page->FindCtrl(CDlgIdPwd::kIdNewId)->isEnabled());
    EXPECT_FALSE(page->FindCtrl(CDlgIdPwd::kIdChkId)->isEnabled());
    EXPECT_TRUE(page->FindCtrlAs<CEdit>(CDlgIdPwd::kIdAdmPwd)->echoMode() == QLineEdit::Password);

    // Clicking the box turns the change off and on again.
    QTest::mouseClick(page->FindCtrl(CDlgIdPwd::kIdCkbxPwd), Qt::LeftButton, {}, QPoint(5, 10));
    // The click writes the check box straight into settings, with no Next needed. The point (5,
    // 10) lies inside the 100x20 CKBXPWD box.
    EXPECT_EQ(settings.ChangePwd, 0);
    EXPECT_FALSE(page->FindCtrl(CDlgIdPwd::kIdNewPwd)->isEnabled());
    EXPECT_FALSE(page->FindCtrl(CDlgIdPwd::kIdChkPwd)->isEnabled());
    QTest::mouseClick(page->FindCtrl(CDlgIdPwd::kIdCkbxPwd), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(settings.ChangePwd, 1);
    EXPECT_TRUE(page->FindCtrl(CDlgIdPwd::kIdChkPwd)->isEnabled());
}

// Each case is refused with a warning before any navigation. Nothing is written to NewPwd, and the
// focus lands on the edit to correct.
TEST_F(IdPwdTest, NewPasswordChecksStopBeforeTheCamera)
{
    struct Case {
        const char *Cur, *Fresh, *Confirm;
        const char* Message;
        int Focus;
    } cases[] = {
        {"secret", "abc", "abC", "M18", CDlgIdPwd::kIdChkPwd}, // case counts
        {"secret", "secret", "secret", "M16", CDlgIdPwd::kIdNewPwd},
        {"", "", "", "M16", CDlgIdPwd::kIdNewPwd}, // empty new equals empty current
    };
    for (const Case& c : cases) {
        // Set before Open, because InitFromSettings reads ChangePwd to enable the new-password
        // edits.
        settings.ChangePwd = 1;
        Open();
        Type(CDlgIdPwd::kIdAdmId, "admin");
        Type(CDlgIdPwd::kIdAdmPwd, c.Cur);
        Type(CDlgIdPwd::kIdNewPwd, c.Fresh);
        Type(CDlgIdPwd::kIdChkPwd, c.Confirm);
        // Cleared after typing, so only the message raised by this Next is counted.
        boxes.Clear();
        page->SendCommand(IDC_NEXT);
        ASSERT_EQ(Shown(), std::vector<std::string>{c.Message}) << c.Fresh;
        EXPECT_EQ(boxes.Calls()[0].Type, MB_ICONEXCLAMATION);
        EXPECT_FALSE(boxes.Calls()[0].WaitCursor);
        EXPECT_EQ(page->focusWidget(), page->FindCtrl(c.Focus)) << c.Message;
        EXPECT_TRUE(host.Drain().empty());
        EXPECT_EQ(settings.NewPwd[0], 0); // nothing stored yet
        // Destroys the page so the next case opens a new one.
        page.reset();
    }
}

// A camera stores one byte per character: an entry it cannot hold is refused
// before the first request, with the focus on it.
TEST_F(IdPwdTest, CharactersACameraCannotStoreStopBeforeTheCamera)
{
    struct Case {
        int Edit;
        const char* Text;
        int ChangePwd;
    } cases[] = {
        {CDlgIdPwd::kIdAdmId, "adm\u0456n", 0},        // Cyrillic
        {CDlgIdPwd::kIdAdmPwd, "s\u20accret", 0},      // euro sign
        {CDlgIdPwd::kIdNewPwd, "new\U0001F600", 1},    // emoji
        {CDlgIdPwd::kIdChkPwd, "\u65b0\u3057\u3044", 1}, // CJK, only in the confirmation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // The new-password cases need ChangePwd set; the next test shows those edits are not
        // checked when it is 0.
        settings.ChangePwd = c.ChangePwd;
        Open();
        Type(CDlgIdPwd::kIdAdmId, "admin");
        Type(CDlgIdPwd::kIdAdmPwd, "secret");
        Type(CDlgIdPwd::kIdNewPwd, "fresh1");
        Type(CDlgIdPwd::kIdChkPwd, "fresh1");
        // Every edit first gets valid text, then only the case's edit is overwritten, so that edit
        // alone is at fault.
        Type(c.Edit, c.Text);
        // The focus starts on ADMID, so in all but the ADMID case the focus check shows the page
        // moved it.
        page->FindCtrl(CDlgIdPwd::kIdAdmId)->setFocus();
        boxes.Clear();
        page->SendCommand(IDC_NEXT);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        // The refusal is matched by a phrase, because its text is not one of the MN entries
        // written in kIni.
        EXPECT_NE(Utf8(boxes.Calls()[0].Text).find("cannot store"), std::string::npos) << Shown()[0];
        EXPECT_EQ(boxes.Calls()[0].Type, MB_ICONEXCLAMATION);
        EXPECT_EQ(page->focusWidget(), page->FindCtrl(c.Edit));
        EXPECT_TRUE(host.Drain().empty());
        EXPECT_EQ(settings.AdminID[0], 0);
        page.reset();
    }
}

// Latin-1 letters are camera text like any other; a new password that is not
// to be set is never sent, so it is not checked.
TEST_F(IdPwdTest, LatinLettersLogInAndAnUnusedNewPasswordIsNotChecked)
{
    LoopbackSim sim({"mac=02:00:00:00:00:01,id=admin,pwd=s\xE9" "cret,wifi=0"});
    opstest::AimAtLoopback(engine, sim.Port, 1);
    settings.ChangePwd = 0;
    Open();
    Type(CDlgIdPwd::kIdAdmId, "admin");
    Type(CDlgIdPwd::kIdAdmPwd, "s\u00e9cret");
    // This text holds a euro sign, which CharactersACameraCannotStoreStopBeforeTheCamera shows is
    // refused. Here ChangePwd is 0, so Next ignores it.
    Type(CDlgIdPwd::kIdNewPwd, "unused\u20ac");
    page->SendCommand(IDC_NEXT);
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(host.Drain().size(), 1u);
    EXPECT_EQ(host.messages[0].WParam, kNavNext);
    EXPECT_EQ(Utf8(settings.AdminPwd), "s\u00e9cret");
}

TEST_F(IdPwdTest, AcceptedLoginStoresTextsAndReadsTheCamera)
{
    LoopbackSim sim({std::string(kCam) + ",wifi=1,essid=office,channel=11"});
    opstest::AimAtLoopback(engine, sim.Port, 1);
    // With wireless on, the page reads the camera back after the login.
    // WithoutWirelessTheReadBackIsSkipped shows that at 0 the ESSID stays empty.
    settings.WlanEnabled = 1;
    settings.ChangePwd = 1;
    Open();
    Type(CDlgIdPwd::kIdAdmId, "admin");
    Type(CDlgIdPwd::kIdAdmPwd, "secret");
    Type(CDlgIdPwd::kIdNewPwd, "fresh1");
    Type(CDlgIdPwd::kIdChkPwd, "fresh1");
    page->SendCommand(IDC_NEXT);
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(host.Drain().size(), 1u);
    EXPECT_EQ(host.messages[0].WParam, kNavNext);
    EXPECT_EQ(Utf8(settings.AdminID), "admin");
    EXPECT_EQ(Utf8(settings.AdminPwd), "secret");
    EXPECT_EQ(Utf8(settings.NewPwd), "fresh1");
    EXPECT_EQ(Utf8(settings.ConfirmPwd), "fresh1");
    // These values come only from the simulated record, so they show that the read-back after the
    // login reached settings.
    EXPECT_TRUE(HasCapability(settings, 168));
    EXPECT_EQ(Utf8(settings.ESSID), "office");
    EXPECT_EQ(settings.Channel, 11);
}

TEST_F(IdPwdTest, WithoutWirelessTheReadBackIsSkipped)
{
    LoopbackSim sim({std::string(kCam) + ",wifi=1,essid=office"});
    opstest::AimAtLoopback(engine, sim.Port, 1);
    settings.WlanEnabled = 0;
    Open();
    Type(CDlgIdPwd::kIdAdmId, "admin");
    Type(CDlgIdPwd::kIdAdmPwd, "secret");
    page->SendCommand(IDC_NEXT);
    ASSERT_EQ(host.Drain().size(), 1u);
    EXPECT_EQ(settings.ESSID[0], 0);
}

TEST_F(IdPwdTest, FailuresShowTheirMessageAndStay)
{
    struct Case {
        const char* Camera;
        const char* Pwd;
        const char* Message;
    } cases[] = {
        {"", "wrong", "M4"},
        {",power=0", "secret", "M4"},
        {",tstatus=5,errcode=7", "secret", "M4"}, // Verification: any error is a refusal
        {",tstatus=3", "secret", "M22"},
        {",silent=1", "secret", "M2000"},
    };
    for (const Case& c : cases) {
        // Each case gets its own simulator, destroyed at the end of the iteration. The engine is
        // re-aimed at the new port.
        LoopbackSim sim({std::string(kCam) + c.Camera});
        opstest::AimAtLoopback(engine, sim.Port, 1);
        Open();
        Type(CDlgIdPwd::kIdAdmId, "admin");
        Type(CDlgIdPwd::kIdAdmPwd, c.Pwd);
        boxes.Clear();
        page->SendCommand(IDC_NEXT);
        ASSERT_EQ(Shown(), std::vector<std::string>{c.Message}) << c.Camera;
        // A warning, read with the arrow: the login's wait cursor is gone by
        // the time the box opens.
        EXPECT_EQ(boxes.Calls()[0].Type, MB_ICONEXCLAMATION) << c.Camera;
        EXPECT_FALSE(boxes.Calls()[0].WaitCursor) << c.Camera;
        EXPECT_TRUE(host.Drain().empty());
        // Settings are not reset between cases, so this also shows that no earlier case stored an
        // ID.
        EXPECT_EQ(settings.AdminID[0], 0) << c.Camera;
        page.reset();
    }
}

TEST_F(IdPwdTest, MissingTemplateShowsMessage62WithoutTraffic)
{
    QFile::remove(skin.Path(QStringLiteral("tOrvanta")));
    // The engine points at a port that no simulator serves. The test expects M62 and
    // TemplateMissing without any camera answer.
    opstest::AimAtLoopback(engine, opstest::FreeUdpPort(), 1);
    Open();
    Type(CDlgIdPwd::kIdAdmId, "admin");
    Type(CDlgIdPwd::kIdAdmPwd, "secret");
    page->SendCommand(IDC_NEXT);
    ASSERT_EQ(Shown(), std::vector<std::string>{"M62"});
    EXPECT_EQ(boxes.Calls()[0].Type, MB_ICONEXCLAMATION);
    EXPECT_EQ(page->LastResult(), PageResult::TemplateMissing);
}

// Return and Escape in the ID edit neither navigate nor hide the page, and no box is shown.
TEST_F(IdPwdTest, EnterAndEscapeKeepThePage)
{
    Open();
    for (int key : {Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(page->FindCtrl(CDlgIdPwd::kIdAdmId), static_cast<Qt::Key>(key));
    EXPECT_TRUE(host.Drain().empty());
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(Shown().empty());
}
