// Every wizard page with both skins, through its real widgets, as a
// keyboard user and a screen reader meet it: where the focus starts, what
// Enter and the arrow keys do, where the focus is after a message, what
// each page and control is called, and what stays out of the reader's
// list. The screen reader's own view over AT-SPI is in
// tests/x11/atspi_tree_test.cpp.
#include "ui/support/UiTestMain.h"

#include "core/operations_fixture.h"
#include "dialog/MessageBox.h"
#include "dialog/StdControls.h"
#include "dialog/WaitOverlay.h"
#include "dialog/WinDefs.h"
#include "skin/DevicePixelAccessible.h"
#include "ui/support/HostRecorder.h"
#include "ui/support/SkinPages.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <map>

using namespace orv;
using namespace orv::test;

namespace {

// Any focused radio button that is the chosen one of its choice.
constexpr int kCheckedRadio = -1;

class PageA11yTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OverrideScreenSize(QSize(1024, 768));
        FillSettings(settings);
    }
    void TearDown() override { OverrideScreenSize(QSize()); }

    CWizardPage* Open(int32_t code)
    {
        page = MakePage(code, &host, settings);
        if (!page)
            return nullptr;
        page->show();
        page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        return page.get();
    }
    int FocusedId() const { return GetDlgCtrlID(QApplication::focusWidget()); }
    // A key as the user presses it, and what it posts (a button's click, the
    // page's navigation) delivered.
    void Key(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
    std::vector<intptr_t> Navigation()
    {
        std::vector<intptr_t> codes;
        for (const RecordedMessage& m : host.Drain())
            if (m.Msg == WM_PAGE_NAV)
                codes.push_back(m.WParam);
        return codes;
    }

    HostRecorder host;
    WizardSettings settings;
    MessageBoxHook boxes;
    std::unique_ptr<CWizardPage> page;
};

} // namespace

TEST_F(PageA11yTest, EveryPageOpensOnItsFirstFieldNeverOnExit)
{
    const std::map<int32_t, int> expected = {
        {kPageListCam, kListCtrlId}, {kPageIdPwd, 1101}, {kPageNetWork, 1203},
        {kPageWirelessSelect, kCheckedRadio}, {kPageWireless, 1207}, {kPageWirelessKey, 1216},
        {kPageWirelessNew, 1207}, {kPageWpsFollow, 1101}, {kPageNetWorkFinish, IDC_NEXT},
        {kPageWirelessFinish, IDC_NEXT}, {kPageWirelessFinishNew, IDC_NEXT}, {kPageAbout, IDC_NEXT}};
    for (const SkinCase& skin : BothSkins()) {
        UseSkin use(skin);
        for (const PageCase& p : AllPages()) {
            SCOPED_TRACE(std::string(skin.Name) + " " + p.Section);
            ASSERT_NE(Open(p.Code), nullptr);
            // The plain skin puts the WPS page's choice above its sign-in.
            const bool plain = skin.Name == std::string("plain");
            const int want = plain && p.Code == kPageWpsFollow ? kCheckedRadio : expected.at(p.Code);
            if (want == kCheckedRadio) {
                auto* radio = dynamic_cast<CRadioButton*>(QApplication::focusWidget());
                ASSERT_NE(radio, nullptr);
                EXPECT_TRUE(radio->isChecked());
            } else {
                EXPECT_EQ(FocusedId(), want);
            }
            EXPECT_NE(FocusedId(), IDC_EXIT);
            if (qEnvironmentVariableIsSet("ORVANTA_SHOTS"))
                page->grab().save(qEnvironmentVariable("ORVANTA_SHOTS") + QStringLiteral("/") +
                    QLatin1String(skin.Name) + QStringLiteral("-") + QLatin1String(p.Section) + QStringLiteral(".png"));
            page.reset();
        }
        // Sign-in with the ID already filled in: straight to the password.
        WCopy(settings.AdminID, u"admin");
        ASSERT_NE(Open(kPageIdPwd), nullptr);
        EXPECT_EQ(FocusedId(), 1102);
        // Typing goes where the focus is, with no Tab first.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pw"));
        EXPECT_EQ(page->FindCtrlAs<CEdit>(1102)->text(), QStringLiteral("secretpw"));
        page.reset();
        settings.AdminID[0] = 0;
    }
}

TEST_F(PageA11yTest, EnterPressesTheForwardButtonEscapeDoesNothing)
{
    for (const SkinCase& skin : BothSkins()) {
        UseSkin use(skin);
        SCOPED_TRACE(skin.Name);
        settings = WizardSettings{}; // DHCP on again
        FillSettings(settings);
        host.messages.clear();
        // About: Enter is OK, back to the list.
        ASSERT_NE(Open(kPageAbout), nullptr);
        Key(Qt::Key_Escape);
        EXPECT_TRUE(Navigation().empty());
        Key(Qt::Key_Return);
        EXPECT_EQ(Navigation(), std::vector<intptr_t>{kNavNext});
        page.reset();

        // Network with DHCP: Enter on the choice is Next.
        host.messages.clear();
        ASSERT_NE(Open(kPageNetWork), nullptr);
        Key(Qt::Key_Escape);
        EXPECT_TRUE(Navigation().empty());
        Key(Qt::Key_Enter);
        EXPECT_EQ(Navigation(), std::vector<intptr_t>{kNavNext});
        page.reset();

        // A fixed address that is not one: Enter in the field checks it, and
        // the message leaves the focus on the field it is about.
        host.messages.clear();
        boxes.Clear();
        ASSERT_NE(Open(kPageNetWork), nullptr);
        Key(Qt::Key_Down); // the fixed address
        ASSERT_EQ(FocusedId(), 1204);
        auto* address = page->FindCtrlAs<CEdit>(1106);
        ASSERT_TRUE(address->isEnabled()) << "the page heard the choice";
        address->setFocus();
        address->setText(QStringLiteral("198.18.0"));
        Key(Qt::Key_Return);
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_TRUE(Navigation().empty());
        EXPECT_EQ(FocusedId(), 1106);
        page.reset();
    }
}

TEST_F(PageA11yTest, ArrowKeysChooseWithinOneRadioChoice)
{
    for (const SkinCase& skin : BothSkins()) {
        UseSkin use(skin);
        SCOPED_TRACE(skin.Name);
        ASSERT_NE(Open(kPageNetWork), nullptr);
        auto* on = page->FindCtrlAs<CRadioButton>(1203);
        auto* off = page->FindCtrlAs<CRadioButton>(1204);
        struct Step {
            Qt::Key Key;
            int Focused;
        } steps[] = {{Qt::Key_Down, 1204}, {Qt::Key_Down, 1203}, {Qt::Key_Left, 1204}, {Qt::Key_Right, 1203},
                     {Qt::Key_Up, 1204}};
        for (const Step& s : steps) {
            Key(s.Key);
            EXPECT_EQ(FocusedId(), s.Focused);
            EXPECT_EQ(on->isChecked(), s.Focused == 1203);
            EXPECT_EQ(off->isChecked(), s.Focused == 1204);
        }
        page.reset();

        // Infrastructure and Ad-hoc are one choice; the arrows never run on
        // into the next one.
        ASSERT_NE(Open(kPageWireless), nullptr);
        page->FindCtrl(1209)->setFocus();
        Key(Qt::Key_Right);
        EXPECT_EQ(FocusedId(), 1210);
        Key(Qt::Key_Right);
        EXPECT_EQ(FocusedId(), 1209);
        page.reset();
    }
}

TEST_F(PageA11yTest, FocusComesBackAfterTheCameraDidNotAnswer)
{
    // A camera that never answers on loopback: the wait overlay takes the
    // focus for its Cancel, then the message; the password field has it
    // again afterwards.
    UseSkin use(BothSkins().front());
    CCamEngine engine;
    opstest::AimAtLoopback(engine, 9, 1);
    WCopy(settings.AdminID, u"admin");
    page = MakePage(kPageIdPwd, &host, settings);
    ASSERT_NE(page, nullptr);
    page->SetEngine(&engine);
    page->show();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    ASSERT_EQ(FocusedId(), 1102);
    bool overlaySeen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { overlaySeen |= page->findChild<CWaitOverlay*>() != nullptr; });
    watch.start(50);
    Key(Qt::Key_Return);
    EXPECT_TRUE(overlaySeen);
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(FocusedId(), 1102);
    page.reset();
}

TEST_F(PageA11yTest, ScreenReadersHearPageTitlesAndPeoplesNamesNeverKeys)
{
    // Specific names, per skin where the skin changes them.
    struct Name {
        int32_t Page;
        int Id;
        const char* InDefault;
        const char* InPlain;
    } names[] = {
        {kPageListCam, 1009, "About", "About"},
        {kPageListCam, kListCtrlId, "Cameras", "Cameras"},
        {kPageIdPwd, 1101, "Administrator ID", "Administrator ID"},
        {kPageIdPwd, 1102, "Password", "Password"},
        // The plain skin paints this box's words into its background.
        {kPageIdPwd, 1202, "Change the administrator password", "Change the administrator password"},
        {kPageNetWork, 1203, "Obtain an IP address automatically (DHCP)", "Obtain an IP address automatically (DHCP)"},
        {kPageNetWork, 1107, "Subnet mask", "Subnet mask"},
        {kPageNetWorkFinish, IDC_NEXT, "Apply", "Apply"},
        {kPageNetWorkFinish, 1102, "Password", "Password"},
        {kPageNetWorkFinish, 1106, "IP address", "IP address"},
        {kPageWirelessFinish, 1119, "Pass phrase", "WPA pass phrase"}, // the label beside it, or built in
        {kPageWirelessFinishNew, 1401, "Authentication", "Authentication"},
        {kPageAbout, IDC_NEXT, "OK", "OK"},
    };
    const QRegularExpression key(QStringLiteral("^([A-Z0-9]{3,}|MAbout|LAB\\w+|BUT\\w+|OPT\\w+|KEY\\d)$"));
    for (const SkinCase& skin : BothSkins()) {
        UseSkin use(skin);
        for (const PageCase& p : AllPages()) {
            SCOPED_TRACE(std::string(skin.Name) + " " + p.Section);
            ASSERT_NE(Open(p.Code), nullptr);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(page.get());
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), QAccessible::Dialog);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
            EXPECT_FALSE(a->text(QAccessible::Description).isEmpty());
            for (int i = 0; i < a->childCount(); ++i) {
                QAccessibleInterface* c = a->child(i);
                ASSERT_NE(c, nullptr);
                const QString name = c->text(QAccessible::Name);
                SCOPED_TRACE(name.toStdString());
                EXPECT_FALSE(name.trimmed().isEmpty()) << GetDlgCtrlID(static_cast<QWidget*>(c->object()));
                EXPECT_FALSE(key.match(name).hasMatch());
                EXPECT_EQ(a->indexOfChild(c), i);
                auto* w = static_cast<QWidget*>(c->object());
                EXPECT_TRUE(w->isVisible() && w->width() > 0 && w->height() > 0) << "only what a person can meet";
            }
            for (const Name& n : names) {
                if (n.Page != p.Code)
                    continue;
                QWidget* w = page->FindCtrl(n.Id);
                ASSERT_NE(w, nullptr) << n.Id;
                EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                    QString::fromUtf8(skin.Name == std::string("default") ? n.InDefault : n.InPlain)) << n.Id;
            }
            if (p.Code == kPageIdPwd) {
                // The ID is never changed: its controls are not listed.
                for (int unused : {1103, 1106, 1201})
                    EXPECT_EQ(a->indexOfChild(QAccessible::queryAccessibleInterface(page->FindCtrl(unused))), -1);
                EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Sign in to the camera"));
            }
            page.reset();
        }
    }
}

TEST_F(PageA11yTest, SummaryPasswordsShowAsDotsUntilAskedFor)
{
    WCopy(settings.WEPKey1, u"k1");
    for (const SkinCase& skin : BothSkins()) {
        UseSkin use(skin);
        for (int32_t code : {kPageNetWorkFinish, kPageWirelessFinish, kPageWirelessFinishNew}) {
            SCOPED_TRACE(std::string(skin.Name) + " " + std::to_string(code));
            ASSERT_NE(Open(code), nullptr);
            std::vector<CEdit*> secrets;
            for (int id : {1102, 1115, 1116, 1117, 1118, 1119})
                if (auto* e = page->FindCtrlAs<CEdit>(id))
                    secrets.push_back(e);
            ASSERT_FALSE(secrets.empty());
            for (CEdit* e : secrets)
                EXPECT_EQ(e->echoMode(), QLineEdit::Password);
            EXPECT_EQ(page->FindCtrlAs<CEdit>(1102)->text(), QStringLiteral("secret")) << "kept, only hidden";
            auto* reveal = page->FindCtrlAs<CCheckBox>(1403);
            ASSERT_NE(reveal, nullptr);
            EXPECT_TRUE(reveal->isVisible());
            EXPECT_TRUE(page->rect().contains(reveal->geometry())) << "placed on the page";
            EXPECT_GT(reveal->width(), 0);
            QTest::mouseClick(reveal, Qt::LeftButton, {}, QPoint(6, reveal->height() / 2));
            for (CEdit* e : secrets)
                EXPECT_EQ(e->echoMode(), QLineEdit::Normal);
            QTest::mouseClick(reveal, Qt::LeftButton, {}, QPoint(6, reveal->height() / 2));
            for (CEdit* e : secrets)
                EXPECT_EQ(e->echoMode(), QLineEdit::Password);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(reveal)->text(QAccessible::Name),
                QStringLiteral("Show passwords"));
            page.reset();
        }
    }
}

TEST_F(PageA11yTest, TheWaitIsAnnouncedAsAnAlert)
{
    UseSkin use(BothSkins().front());
    ASSERT_NE(Open(kPageIdPwd), nullptr);
    auto* overlay = new CWaitOverlay(page.get(), QStringLiteral("Waiting for the camera to answer..."),
        QStringLiteral("Cancel"), [] {});
    overlay->show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(overlay);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::AlertMessage);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Waiting for the camera to answer..."));
    // A countdown: a reader coming back hears what the panel shows now.
    overlay->SetText(QStringLiteral("Waiting 9 more seconds"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Waiting 9 more seconds"));
    QAccessibleInterface* pageA = QAccessible::queryAccessibleInterface(page.get());
    EXPECT_GE(pageA->indexOfChild(a), 0) << "listed while it shows";
    page.reset();
}

// The screen-position wrapper of a widget's interface and the interface it
// wraps both go with the widget: pages are made and destroyed at every step,
// and nothing of a destroyed page may stay in Qt's accessibility cache.
TEST(DevicePixelAccessibility, WrapperAndWrappedGoWithTheirWidget)
{
    InstallDevicePixelAccessibility();
    auto* edit = new QLineEdit;
    QAccessibleInterface* wrapper = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(wrapper, nullptr);
    const QAccessible::Id wrapperId = QAccessible::uniqueId(wrapper);
    // The wrapped interface was registered just before its wrapper.
    std::vector<QAccessible::Id> wrapped;
    for (QAccessible::Id id = wrapperId - 8; id != wrapperId + 8; ++id) {
        QAccessibleInterface* i = QAccessible::accessibleInterface(id);
        if (i && i != wrapper && i->object() == edit)
            wrapped.push_back(id);
    }
    ASSERT_EQ(wrapped.size(), 1u);
    delete edit;
    EXPECT_EQ(QAccessible::accessibleInterface(wrapperId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(wrapped[0]), nullptr);
}
