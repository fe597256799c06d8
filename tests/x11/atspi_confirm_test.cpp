// The panel the list page shows after an apply while it waits for the
// changed camera, met on a real X server with a screen reader's bus: a whole
// run to Apply against a simulated camera that restarts. The panel sits
// inside the wizard's window, a screen reader hears it as an alert carrying
// its text with Cancel focused, keys typed through the X server (Escape, or
// Enter on the focused Cancel) end the wait, and afterwards the keyboard is
// back on the camera list, also after the box that says the camera is back.
#include "ui/support/UiTestMain.h"
#include "pages/DlgNetWork.h"

#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/OrvantaDlg.h"
#include "pages/DlgListCam.h"
#include "dialog/ListCtrl.h"
#include "dialog/StdControls.h"
#include "dialog/WaitOverlay.h"
#include "dialog/WinDefs.h"
#include "support/WizardLabTest.h"
#include "support/X11Probe.h"

using namespace orv;
using orvtest::ScopedNetns;
using orvtest::WizardDriver;
using orvtest::X11Probe;

namespace {

constexpr const char* kMac = "02.00.00.00.0e.01";

std::string Described(const QWidget* w)
{
    if (w == nullptr)
        return "no control";
    return std::string(w->metaObject()->className()) + " " + std::to_string(GetDlgCtrlID(w)) + " "
        + w->accessibleName().toStdString();
}

// Keys typed into `window` through the X server.
void TypeKeys(const QWidget* window, const QStringList& keys)
{
    X11Probe probe;
    probe.Start("keys_probe.py", QStringList{QString::number(window->winId())} + keys);
    EXPECT_TRUE(probe.Wait()) << probe.Errors();
    EXPECT_TRUE(probe.Errors().empty()) << probe.Errors();
}

// The screen as the X server shows it, for a person to look at.
void SaveScreen(const char* name)
{
    const QString folder = qEnvironmentVariable("ORVANTA_SHOTS_OUT");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    shot.save(folder + QLatin1Char('/') + QLatin1String(name));
}

QJsonObject ReadTree()
{
    X11Probe probe;
    probe.Start("atspi_probe.py", {QString::number(getpid())});
    EXPECT_TRUE(probe.Wait(20000));
    return QJsonDocument::fromJson(QByteArray::fromStdString(probe.Output())).object();
}

// The first showing node of `role` (null when absent).
QJsonObject FindRole(const QJsonObject& node, const QString& role)
{
    if (node.value(QStringLiteral("role")).toString() == role && node.value(QStringLiteral("showing")).toBool())
        return node;
    for (const QJsonValue& child : node.value(QStringLiteral("children")).toArray()) {
        const QJsonObject found = FindRole(child.toObject(), role);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

class ConfirmPanel : public orvtest::WizardLabTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override
    {
        CDlgListCam::SetConfirmLimit(std::chrono::seconds(kConfirmWaitSeconds));
        WizardLabTest::TearDown();
    }

    // A camera that restarts for `restart` seconds after its settings; the
    // run applies a fixed address and comes back to the list page, which
    // shows its panel. Returns that page.
    CDlgListCam* ApplyAndWait(WizardDriver& w)
    {
        LogInToNetworkPage(w, kMac);
        if (HasFatalFailure())
            return nullptr;
        EXPECT_TRUE(w.SetCheck(CDlgNetWork::kIdDhcpOff, true));
        EXPECT_TRUE(w.SetText(CDlgNetWork::kIdIpAddr, "198.18.1.77"));
        EXPECT_TRUE(w.SetText(CDlgNetWork::kIdSubMask, "255.255.255.0"));
        EXPECT_TRUE(w.SetText(CDlgNetWork::kIdGateway, "198.18.1.254"));
        EXPECT_TRUE(w.Click(IDC_NEXT));
        if (!w.WaitForPage(kPageNetWorkFinish))
            return nullptr;
        EXPECT_TRUE(w.Click(IDC_NEXT));
        if (!w.WaitForPage(kPageListCam, 30000))
            return nullptr;
        auto* page = dynamic_cast<CDlgListCam*>(w.Page());
        if (!page || !page->Confirming() || !page->ConfirmPanel())
            return nullptr;
        return page;
    }

    static QWidget* List(WizardDriver& w) { return w.Ctrl(CDlgListCam::kIdList); }
};

} // namespace

// The panel in the window, heard and focused; a key typed on the desktop
// ends the wait and the keyboard is back on the list.
TEST_P(ConfirmPanel, HeardAsAnAlertAndLeftByKey)
{
    AddCamera("198.18.1.50", "mac=02:00:00:00:0e:01,model=K81-X,name=Porch,ip=198.18.1.50,mask=255.255.255.0,"
        "wifi=0,id=admin,pwd=secret,restart=30", "panel");
    AddCamera("198.18.1.51", "mac=02:00:00:00:0e:02,model=SIM,name=Hall,ip=198.18.1.51");
    ASSERT_LAB_READY();
    CDlgListCam::SetConfirmLimit(std::chrono::seconds(20));
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    COrvantaDlg host;
    WizardDriver w(host);
    w.Run([&] {
        CDlgListCam* page = ApplyAndWait(w);
        ASSERT_NE(page, nullptr) << w.BoxTexts();
        CWaitOverlay* panel = page->ConfirmPanel();
        QWidget* window = page->window();
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return panel->isVisible(); }, 2000));
        EXPECT_TRUE(window->rect().contains(QRect(panel->mapTo(window, QPoint(0, 0)), panel->size())))
            << "the panel leaves the window";
        SaveScreen("confirm-panel.png");
        EXPECT_EQ(QApplication::focusWidget(), panel->CancelButton()) << Described(QApplication::focusWidget());

        // The countdown moves on first: the reader must hear today's words,
        // not the ones the panel opened with.
        const QString opened = panel->Text();
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return panel->Text() != opened; }, 3000));
        const QString before = panel->Text();
        const QJsonObject tree = ReadTree();
        const QString after = panel->Text();
        const QJsonObject alert = FindRole(tree, QStringLiteral("alert"));
        ASSERT_FALSE(alert.isEmpty()) << "no alert in the tree";
        const QString heard = alert.value(QStringLiteral("name")).toString();
        EXPECT_TRUE(heard == before || heard == after) << heard.toStdString() << " / " << after.toStdString();
        const QJsonObject cancel = FindRole(alert, QStringLiteral("push button"));
        EXPECT_EQ(cancel.value(QStringLiteral("name")).toString().toStdString(),
            panel->CancelButton()->text().toStdString());
        EXPECT_TRUE(cancel.value(QStringLiteral("focused")).toBool()) << "Cancel is not focused for the reader";

        TypeKeys(window, {QString::fromLatin1(GetParam())});
        EXPECT_TRUE(WizardDriver::WaitUntil([&] { return !page->Confirming(); }, 3000)) << "the key did not cancel";
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return !page->Searching(); }, 15000));
        EXPECT_EQ(page->ConfirmPanel(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), List(w)) << Described(QApplication::focusWidget());
    });
    EXPECT_TRUE(w.Boxes().Calls().empty()) << w.BoxTexts();
}

INSTANTIATE_TEST_SUITE_P(Keys, ConfirmPanel, ::testing::Values("Escape", "Return"));

// The camera comes back: the panel closes, the box says where it is now and
// takes Enter, and the keyboard is on the list with the camera's row chosen.
TEST_F(ConfirmPanel, CameraBackThenTheBoxThenTheList)
{
    AddCamera("198.18.1.50", "mac=02:00:00:00:0e:01,model=K81-X,name=Porch,ip=198.18.1.50,mask=255.255.255.0,"
        "wifi=0,id=admin,pwd=secret,restart=2.5", "back");
    ASSERT_LAB_READY();
    CDlgListCam::SetConfirmLimit(std::chrono::seconds(20));
    ScopedNetns inside(lab->PcNamespace());
    ASSERT_TRUE(inside.Entered());
    COrvantaDlg host;
    WizardDriver w(host, orvtest::BoxMode::Real);
    QString boxText;
    w.Run([&] {
        CDlgListCam* page = ApplyAndWait(w);
        ASSERT_NE(page, nullptr);
        // The box is modal: it is answered from a timer inside its own loop.
        bool answered = false;
        QTimer looker;
        looker.setInterval(100);
        QObject::connect(&looker, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (answered || !box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            answered = true;
            boxText = box->text();
            QTest::qWait(200); // drawn on the screen
            SaveScreen("confirm-box.png");
            TypeKeys(box, {QStringLiteral("Return")});
        });
        looker.start();
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return answered && !QApplication::activeModalWidget(); }, 30000));
        looker.stop();
        EXPECT_FALSE(page->Confirming());
        // The box was a window of its own: a window manager gives the
        // wizard's window the input focus again when it closes.
        TypeKeys(page->window(), {});
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return QApplication::focusWidget() != nullptr; }, 2000));
        EXPECT_EQ(QApplication::focusWidget(), List(w)) << Described(QApplication::focusWidget());
        auto* list = dynamic_cast<CListCtrl*>(List(w));
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(list->SelectedRows().empty());
        QStringList row;
        for (int c = 0; c < list->columnCount(); ++c)
            row << list->GetItemText(list->SelectedRows().back(), c);
        EXPECT_TRUE(row.contains(QStringLiteral("198.18.1.77"))) << row.join(QLatin1Char('|')).toStdString();
    });
    EXPECT_TRUE(boxText.contains(QStringLiteral("Porch is now at 198.18.1.77."))) << boxText.toStdString();
}
