// Where a screen reader is told the controls are, on a display scaled by two
// (QT_SCALE_FACTOR=2, set for this test in tests/CMakeLists.txt): AT-SPI
// positions are the screen's own pixels, the ones a magnifier zooms to and a
// reader's focus box is drawn at. The page's extents must be the window's
// real X11 geometry (read by another X client), and each control's the
// place it is drawn at inside it, at twice its logical size.
#include "ui/support/UiTestMain.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>

#include <vector>

#include "app/OrvantaDlg.h"
#include "pages/DlgIdPwd.h"
#include "dialog/WinDefs.h"
#include "support/WizardDriver.h"
#include "support/X11Probe.h"

using namespace orv;
using orvtest::FeedCameras;
using orvtest::WizardDriver;
using orvtest::X11Probe;

namespace {

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << b.x << "," << b.y << " " << b.w << "x" << b.h;
}

// The one top-level window the desktop shows, as X11 has it.
bool DesktopWindow(Box& out)
{
    X11Probe probe;
    probe.Start("windows_probe.py", {QStringLiteral("list")});
    if (!probe.Wait())
        return false;
    const QStringList lines = QString::fromStdString(probe.Output()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() != 1)
        return false;
    const QStringList f = lines[0].split(QLatin1Char(' '));
    if (f.size() != 5)
        return false;
    out = {f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()};
    return true;
}

// The first showing node of `role` named `name` in the tree (null when absent).
QJsonObject FindNode(const QJsonObject& node, const QString& role, const QString& name)
{
    if (node.value(QStringLiteral("role")).toString() == role && node.value(QStringLiteral("name")).toString() == name
        && node.value(QStringLiteral("showing")).toBool())
        return node;
    for (const QJsonValue& child : node.value(QStringLiteral("children")).toArray()) {
        const QJsonObject found = FindNode(child.toObject(), role, name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

Box Extents(const QJsonObject& node)
{
    const QJsonArray e = node.value(QStringLiteral("extents")).toArray();
    if (e.size() != 4)
        return {-1, -1, -1, -1};
    return {e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt()};
}

} // namespace

TEST(AtspiScale, ExtentsAreTheScreensPixels)
{
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    ASSERT_EQ(scale, 2.0) << "run with QT_SCALE_FACTOR=2";
    COrvantaDlg host;
    FeedCameras(host.m_Engine, {{orvtest::MakeCameraRecord(1, "C1", "Hall", {198, 18, 1, 50})}});
    WizardDriver w(host);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        ASSERT_TRUE(w.PickCamera(QStringLiteral("Hall")));
        w.Click(IDC_NEXT);
        ASSERT_TRUE(w.WaitForPage(kPageIdPwd));

        Box window;
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return DesktopWindow(window); }, 5000));
        // The page fills its window; at scale 2 the window is twice the page.
        EXPECT_EQ(window.w, w.Page()->width() * 2);

        X11Probe probe;
        probe.Start("atspi_probe.py", {QString::number(getpid())});
        ASSERT_TRUE(probe.Wait(20000));
        const std::string errors = probe.Errors();
        const QJsonObject tree = QJsonDocument::fromJson(QByteArray::fromStdString(probe.Output())).object();
        ASSERT_FALSE(tree.isEmpty()) << errors;

        const QJsonObject page = FindNode(tree, QStringLiteral("panel"), w.Page()->accessibleName());
        ASSERT_FALSE(page.isEmpty()) << "no page named " << w.Page()->accessibleName().toStdString();
        EXPECT_EQ(Extents(page), window) << "the page against the window X11 shows";

        // Qt's own interfaces (a line edit, a password one) and the skin's
        // (its picture button).
        struct Control {
            int id;
            const char* role;
        };
        for (const Control& c : {Control{CDlgIdPwd::kIdAdmId, "text"}, Control{CDlgIdPwd::kIdAdmPwd, "password text"},
                                 Control{IDC_NEXT, "push button"}}) {
            QWidget* ctrl = w.Ctrl(c.id);
            ASSERT_NE(ctrl, nullptr) << c.id;
            SCOPED_TRACE(ctrl->accessibleName().toStdString());
            const QJsonObject node = FindNode(page, QString::fromLatin1(c.role), ctrl->accessibleName());
            ASSERT_FALSE(node.isEmpty()) << "no " << c.role;
            const QPoint inWindow = ctrl->mapTo(ctrl->window(), QPoint(0, 0));
            const Box drawn{window.x + inWindow.x() * 2, window.y + inWindow.y() * 2, ctrl->width() * 2,
                            ctrl->height() * 2};
            EXPECT_EQ(Extents(node), drawn);
        }
    });
    EXPECT_TRUE(host.Ended());
}
