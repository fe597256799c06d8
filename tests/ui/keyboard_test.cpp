// A page without a mouse: Tab and Shift+Tab walk the controls in the order
// the layout shows them, a focused picture button shows a mark over its
// picture and Space or Enter presses it, and a screen reader learns each control's
// name and role.
#include "ui/support/UiTestMain.h"

#include "dialog/ListCtrl.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "skin/PicButton.h"
#include "skin/PicDialog.h"
#include "skin/PicText.h"
#include "ui/support/HostRecorder.h"
#include "ui/support/TempSkin.h"

#include <QAccessible>
#include <QTest>

#include <memory>

using namespace orv;
using namespace orv::test;

namespace {

// Records every command id the dialog dispatches to OnCommand, in order. Tests use it to tell
// which control a key, click or accessibility action pressed. The second argument is ignored.
class CommandPage : public CPicDialog {
public:
    using CPicDialog::CPicDialog;
    std::vector<int> commands;

protected:
    void OnCommand(int id, int) override { commands.push_back(id); }
};

// Controls are created out of reading order on purpose.
const char* kIni =
    "[DlgKeys]\nbackground=bg.png\n"
    "[DlgKeys.Next]\nnormalImage=n.png\nx=300\ny=250\nw=80\nh=30\ntip=Go on to the summary\n"
    "[DlgKeys.Exit]\nnormalImage=n.png\nx=20\ny=250\nw=80\nh=30\n"
    "[DlgKeys.Back]\nnormalImage=n.png\nx=200\ny=252\nw=80\nh=30\n"
    "[DlgKeys.Start]\nnormalImage=n.png\nx=300\ny=160\nw=80\nh=30\ntip=Start WPS with the PIN shown\n"
    "[DlgKeys.Title]\nx=20\ny=10\nw=150\nh=20\ncaption=Sign in\n"
    "[DlgKeys.Link]\nx=250\ny=12\nw=120\nh=20\ncaption=Open the web page\n"
    "[DlgKeys.ADMID]\nx=150\ny=50\nw=150\nh=24\n"
    "[DlgKeys.ADMPWD]\nx=150\ny=90\nw=150\nh=24\npassword=1\ntip=Password\n"
    "[DlgKeys.CKBX]\nx=20\ny=125\nw=200\nh=20\ncaption=Change the password\n"
    "[DlgKeys.DHCPOFF]\nx=150\ny=165\nw=100\nh=20\ncaption=Fixed\n"
    "[DlgKeys.DHCPON]\nx=20\ny=162\nw=100\nh=24\ncaption=Automatic\n"
    "[DlgKeys.CHANNEL]\nx=20\ny=205\nw=120\nh=24\n";

// Reading order of the ids below.
const std::vector<int> kReadingOrder = {1305, 1101, 1102, 1202, 1207, 1208, 1250, 1114, 1001, 1002, 1003};

class KeyboardTest : public ::testing::Test {
protected:
    // The pictures are written before the ini that names them. The controls are added in an order
    // unlike their layout, so the tab test shows that focus order comes from positions, not from
    // creation order.
    void SetUp() override
    {
        skin.WritePicture(QStringLiteral("Image/bg.png"), 400, 300, 77);
        skin.WritePicture(QStringLiteral("Image/n.png"), 80, 30, 10);
        skin.WriteIni(kIni);
        page = std::make_unique<CommandPage>(130, &host);
        page->SetupSkinPaths(QStringLiteral("DlgKeys"));
        page->Create();
        page->AddPicButton(IDC_NEXT, QStringLiteral("DlgKeys.Next"));
        page->AddComboBox(QStringLiteral("DlgKeys.CHANNEL"), 1114);
        page->AddEdit(QStringLiteral("DlgKeys.ADMPWD"), 1102);
        page->AddPicButton(IDC_EXIT, QStringLiteral("DlgKeys.Exit"));
        page->AddRadio(QStringLiteral("DlgKeys.DHCPOFF"), 1208, QStringLiteral("disable"));
        page->AddPicText(QStringLiteral("DlgKeys.Title"), 1304, 1, 0);
        page->AddEdit(QStringLiteral("DlgKeys.ADMID"), 1101);
        page->AddPicButton(1250, QStringLiteral("DlgKeys.Start"));
        page->AddCheckBox(QStringLiteral("DlgKeys.CKBX"), 1202);
        page->AddPicText(QStringLiteral("DlgKeys.Link"), 1305, 1, 1);
        page->AddRadio(QStringLiteral("DlgKeys.DHCPON"), 1207, QStringLiteral("enable"));
        page->AddPicButton(IDC_BACK, QStringLiteral("DlgKeys.Back"));
        page->show();
        // QApplication::focusWidget, which Key and FocusedId read, reports only a widget in the
        // active window. So the test waits until the page is active.
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    }

    // GetDlgCtrlID maps the focused widget back to its control id, so focus order compares as a
    // vector of ids.
    int FocusedId() const { return GetDlgCtrlID(QApplication::focusWidget()); }
    // Sends the key to whatever holds the focus now, as a real keyboard would.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    // Posted events are flushed first, so a command delivered through the event queue is counted.
    // The full history is returned, so later expectations include earlier commands.
    std::vector<int> Delivered()
    {
        QCoreApplication::sendPostedEvents();
        return page->commands;
    }

    TempSkin skin;
    HostRecorder host;
    std::unique_ptr<CommandPage> page;
};

} // namespace

// The expected order groups controls whose tops differ by a few pixels into one row and reads each
// row left to right. For example, DHCPON (x 20, y 162), DHCPOFF (150, 165) and Start (300, 160)
// come in that order. The title (20, 10) is skipped because it takes no focus.
TEST_F(KeyboardTest, TabAndShiftTabFollowTheLayout)
{
    page->FindCtrl(kReadingOrder.front())->setFocus(Qt::TabFocusReason);
    std::vector<int> forward{FocusedId()};
    // Starts at 1 because the first id is already recorded from the setFocus above.
    for (std::size_t i = 1; i < kReadingOrder.size(); ++i) {
        Key(Qt::Key_Tab);
        forward.push_back(FocusedId());
    }
    EXPECT_EQ(forward, kReadingOrder);
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusedId(), kReadingOrder.front()) << "Tab wraps round";

    std::vector<int> backward;
    // Focus is back on the first id after the wrap. Eleven Shift+Tabs give the last id, then the
    // one before it, and so on back to the first, so reversing the list must give the reading
    // order.
    for (std::size_t i = 0; i < kReadingOrder.size(); ++i) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.push_back(FocusedId());
    }
    EXPECT_EQ(std::vector<int>(backward.rbegin(), backward.rend()), kReadingOrder);
    // A text that is only printed takes no focus; a mouse click leaves the
    // focus where it was.
    EXPECT_EQ(page->FindCtrl(1304)->focusPolicy(), Qt::NoFocus);
    page->FindCtrl(1101)->setFocus();
    // The point (10, 10) falls inside the 80x30 Next button.
    QTest::mouseClick(page->FindCtrl(IDC_NEXT), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(FocusedId(), 1101);
}

TEST_F(KeyboardTest, SpaceAndEnterPressAFocusedButtonEscapeIsLeftToThePage)
{
    auto* next = page->FindCtrlAs<CPicButton>(IDC_NEXT);
    next->setFocus(Qt::TabFocusReason);
    QTest::keyPress(next, Qt::Key_Space);
    // The command is delivered on release, not on press, so nothing is recorded while Space is
    // held.
    EXPECT_EQ(next->m_pressed, 1) << "shown down while Space is held";
    EXPECT_TRUE(Delivered().empty());
    QTest::keyRelease(next, Qt::Key_Space);
    EXPECT_EQ(Delivered(), std::vector<int>{IDC_NEXT});
    EXPECT_EQ(next->m_pressed, 0);

    // Return and keypad Enter each add one Next to the one from Space, making three. Escape adds
    // nothing, and the page stays shown.
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    Key(Qt::Key_Escape);
    const std::vector<int> threeNexts{IDC_NEXT, IDC_NEXT, IDC_NEXT};
    EXPECT_EQ(Delivered(), threeNexts);
    EXPECT_TRUE(page->isVisible());

    // The flag is set directly and DrawState redraws the button. While disabled, neither Space nor
    // Return delivers a command.
    next->m_disabled = 1;
    next->DrawState();
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
    EXPECT_EQ(Delivered(), threeNexts) << "a disabled button stays silent";
    next->m_disabled = 0;
    next->DrawState();

    // The link text delivers its own id, 1305, as a command.
    page->FindCtrl(1305)->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Space);
    EXPECT_EQ(Delivered(), (std::vector<int>{IDC_NEXT, IDC_NEXT, IDC_NEXT, 1305})) << "a clickable text presses like a button";
}

TEST_F(KeyboardTest, FocusedButtonShowsAMarkOverItsPicture)
{
    auto* back = page->FindCtrlAs<CPicButton>(IDC_BACK);
    // Captured before the button has focus, so the pixels can be compared with it focused and
    // again after the focus leaves.
    const QImage plain = back->grab().toImage();
    back->setFocus(Qt::TabFocusReason);
    const QImage focused = back->grab().toImage();
    // The mark runs round the picture 3 pixels in: light and dark dots that
    // the pattern picture (blue 10 everywhere) never has.
    int marked = 0;
    // Scans the row y = 3 from x = 3 to width - 4. For the 80-pixel button that is 74 pixels, and
    // more than 74 * 3 / 4 = 55 of them must be black or white.
    for (int x = 3; x < back->width() - 3; ++x) {
        const QColor c = focused.pixelColor(x, 3);
        if (c == QColor(Qt::black) || c == QColor(Qt::white))
            ++marked;
    }
    EXPECT_GT(marked, (back->width() - 6) * 3 / 4);
    EXPECT_EQ(focused.pixelColor(back->width() / 2, back->height() / 2),
        plain.pixelColor(back->width() / 2, back->height() / 2))
        << "the picture itself stays";
    page->FindCtrl(1101)->setFocus();
    // The whole image must match the unfocused capture exactly, so the mark leaves nothing behind.
    EXPECT_EQ(back->grab().toImage(), plain) << "gone with the focus";

    // When ORVANTA_SHOTS names a folder, a picture of the whole page with Back focused is saved
    // there. Nothing is asserted about it.
    if (qEnvironmentVariableIsSet("ORVANTA_SHOTS")) {
        back->setFocus(Qt::TabFocusReason);
        page->grab().save(qEnvironmentVariable("ORVANTA_SHOTS") + QStringLiteral("/focused-button.png"));
    }
}

TEST_F(KeyboardTest, ScreenReadersGetNamesAndRoles)
{
    struct Case {
        int Id;
        QAccessible::Role Role;
        const char* Name;
        const char* Description;
    } cases[] = {
        {IDC_NEXT, QAccessible::Button, "Next", "Go on to the summary"}, // the shared word, the tip told
        {IDC_EXIT, QAccessible::Button, "Exit", ""},
        {1250, QAccessible::Button, "Start WPS with the PIN shown", ""}, // no caption: the tip
        {1305, QAccessible::Link, "Open the web page", ""},
        {1304, QAccessible::StaticText, "Sign in", ""},
        {1101, QAccessible::EditableText, "Administrator ID", ""}, // nothing else: the built-in name, never the key
        {1102, QAccessible::EditableText, "Password", ""}, // an edit's tip: the label painted beside it
        {1202, QAccessible::CheckBox, "Change the password", ""},
        {1207, QAccessible::RadioButton, "Automatic", ""},
        {1114, QAccessible::ComboBox, "Channel", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        // Each control must have an accessible interface; the role and both texts are checked
        // against the table above.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(page->FindCtrl(c.Id));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.Role);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.Name));
        EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(c.Description));
    }
    // A printed text is read as it shows now.
    page->FindCtrlAs<CPicText>(1304)->SetText(QStringLiteral("Network settings"));
    // The name follows SetText at once.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page->FindCtrl(1304))->text(QAccessible::Name),
        QStringLiteral("Network settings"));

    // Pressing through the reader is a click; a disabled button says so.
    QAccessibleInterface* next = QAccessible::queryAccessibleInterface(page->FindCtrl(IDC_NEXT));
    ASSERT_NE(next->actionInterface(), nullptr);
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Delivered(), std::vector<int>{IDC_NEXT});
    // Setting the flag is enough for the reader to report the button as disabled. The second press
    // adds nothing, so Delivered still holds only the first Next.
    page->FindCtrlAs<CPicButton>(IDC_NEXT)->m_disabled = 1;
    EXPECT_TRUE(next->state().disabled);
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Delivered(), std::vector<int>{IDC_NEXT});

    // A radio button is announced as one, checked or not, and pressing it
    // through the reader chooses it.
    QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(page->FindCtrl(1208));
    // The radio starts unchecked. Pressing it through the reader checks it and delivers its id
    // 1208 after the earlier Next.
    EXPECT_FALSE(radio->state().checked);
    radio->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(radio->state().checked);
    EXPECT_EQ(Delivered(), (std::vector<int>{IDC_NEXT, 1208}));
}

TEST(KeyboardList, CameraRowsAreReadable)
{
    TempSkin skin;
    skin.WritePicture(QStringLiteral("Image/bg.png"), 400, 300, 77);
    skin.WriteIni("[DlgListCam]\nbackground=bg.png\n[DlgListCam.ListCtrl]\nx=10\ny=10\nw=380\nh=200\n");
    HostRecorder host;
    CommandPage page(129, &host);
    page.SetupSkinPaths(QStringLiteral("DlgListCam"));
    page.Create();
    // The list control is added with single selection and found by kListCtrlId.
    ASSERT_TRUE(page.AddListCtrl(LVS_SINGLESEL));
    auto* list = page.FindCtrlAs<CListCtrl>(kListCtrlId);
    list->InsertColumn(0, QStringLiteral("Model"), 100);
    list->InsertColumn(1, QStringLiteral("IP"), 100);
    list->InsertItem(0, QStringLiteral("K81-X"));
    list->SetItemText(0, 1, QStringLiteral("198.18.1.50"));
    page.show();

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Table);
    // The test sets no name, so "Cameras" comes from the page's list control itself.
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Cameras"));
    QAccessibleTableInterface* table = a->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("K81-X"));
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("198.18.1.50"));
    // The column description is the header title given to InsertColumn.
    EXPECT_EQ(table->columnDescription(1), QStringLiteral("IP"));

    // Tab leaves the list instead of walking its cells (which would move
    // the pick); the arrows choose the row.
    EXPECT_FALSE(list->tabKeyNavigation());
}
