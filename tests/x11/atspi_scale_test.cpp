// Where a screen reader is told the controls are, on a display scaled by two
// (QT_SCALE_FACTOR=2, set for this test in tests/CMakeLists.txt): AT-SPI
// positions are the screen's own pixels, the ones a magnifier zooms to and a
// reader's focus box is drawn at. The page's extents must be the window's
// real X11 geometry (read by another X client), and each control's the
// place it is drawn at inside it, at twice its logical size.
#include "ui/support/UiTestMain.h"

#include <unistd.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>

#include <vector>

#include "app/OrvantaDlg.h"
#include "pages/DlgIdPwd.h"
#include "dialog/ListCtrl.h"
#include "dialog/WinDefs.h"
#include "pages/DlgListCam.h"
#include "support/WizardDriver.h"
#include "support/X11Probe.h"

using namespace orv;
using orvtest::FeedCameras;
using orvtest::WizardDriver;
using orvtest::X11Probe;

namespace {

struct Box {
    int X = 0, Y = 0, W = 0, H = 0;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << b.X << "," << b.Y << " " << b.W << "x" << b.H;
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

// The tree a screen reader reads, with `cells` the tables' cells too; what
// the probe said on standard error goes to `errors`.
QJsonObject ReadTree(bool cells, std::string* errors = nullptr)
{
    X11Probe probe;
    QStringList args{QString::number(getpid())};
    if (cells)
        args << QStringLiteral("cells");
    probe.Start("atspi_probe.py", args);
    const bool ended = probe.Wait(20000);
    if (errors)
        *errors = probe.Errors();
    if (!ended)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(probe.Output())).object();
}

Box Extents(const QJsonObject& node)
{
    const QJsonArray e = node.value(QStringLiteral("extents")).toArray();
    if (e.size() != 4)
        return {-1, -1, -1, -1};
    return {e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt()};
}

// Where `local` (a rectangle in `widget`) is drawn on the screen at scale 2.
Box Drawn(const Box& window, const QWidget* widget, const QRect& local)
{
    const QPoint inWindow = widget->mapTo(widget->window(), local.topLeft());
    return {window.X + inWindow.x() * 2, window.Y + inWindow.y() * 2, local.width() * 2, local.height() * 2};
}

bool Inside(const Box& inner, const Box& outer)
{
    return inner.W > 0 && inner.H > 0 && inner.X >= outer.X && inner.Y >= outer.Y
        && inner.X + inner.W <= outer.X + outer.W && inner.Y + inner.H <= outer.Y + outer.H;
}

// The row and column of the list's cell showing `text`.
bool FindCell(const CListCtrl* list, const QString& text, int& row, int& column)
{
    for (row = 0; row < list->rowCount(); ++row)
        for (column = 0; column < list->columnCount(); ++column)
            if (list->GetItemText(row, column) == text)
                return true;
    return false;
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
        ASSERT_TRUE(w.Click(IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(kPageIdPwd));

        Box window;
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return DesktopWindow(window); }, 5000));
        // The page fills its window; at scale 2 the window is twice the page.
        EXPECT_EQ(window.W, w.Page()->width() * 2);

        std::string errors;
        const QJsonObject tree = ReadTree(false, &errors);
        ASSERT_FALSE(tree.isEmpty()) << errors;

        const QJsonObject page = FindNode(tree, QStringLiteral("panel"), w.Page()->accessibleName());
        ASSERT_FALSE(page.isEmpty()) << "no page named " << w.Page()->accessibleName().toStdString();
        EXPECT_EQ(Extents(page), window) << "the page against the window X11 shows";

        // Qt's own interfaces (a line edit, a password one) and the skin's
        // (its picture button).
        struct Control {
            int Id;
            const char* Role;
        };
        for (const Control& c : {Control{CDlgIdPwd::kIdAdmId, "text"}, Control{CDlgIdPwd::kIdAdmPwd, "password text"},
                                 Control{IDC_NEXT, "push button"}}) {
            QWidget* ctrl = w.Ctrl(c.Id);
            ASSERT_NE(ctrl, nullptr) << c.Id;
            SCOPED_TRACE(ctrl->accessibleName().toStdString());
            const QJsonObject node = FindNode(page, QString::fromLatin1(c.Role), ctrl->accessibleName());
            ASSERT_FALSE(node.isEmpty()) << "no " << c.Role;
            const QPoint inWindow = ctrl->mapTo(ctrl->window(), QPoint(0, 0));
            const Box drawn{window.X + inWindow.x() * 2, window.Y + inWindow.y() * 2, ctrl->width() * 2,
                            ctrl->height() * 2};
            EXPECT_EQ(Extents(node), drawn);
        }
    });
    EXPECT_TRUE(host.Ended());
}

// The camera list's cells are made by Qt's table, not by widgets, and are
// deleted and made anew by every search: a reader must get their places in
// the screen's pixels too, and nothing may reach a cell after a new search
// deleted it.
TEST(AtspiScale, ListCellsAreTheScreensPixelsAcrossSearches)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    COrvantaDlg host;
    FeedCameras(host.m_Engine, {{orvtest::MakeCameraRecord(1, "C1", "Hall", {198, 18, 1, 50}),
                                 orvtest::MakeCameraRecord(2, "C2", "Yard", {198, 18, 1, 51})}});
    WizardDriver w(host);
    w.Run([&] {
        ASSERT_TRUE(w.WaitForPage(kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        auto* list = dynamic_cast<CListCtrl*>(w.Ctrl(CDlgListCam::kIdList));
        ASSERT_NE(list, nullptr);
        Box window;
        ASSERT_TRUE(WizardDriver::WaitUntil([&] { return DesktopWindow(window); }, 5000));

        const QJsonObject tree = ReadTree(true);
        ASSERT_FALSE(tree.isEmpty());
        const QJsonObject table = FindNode(tree, QStringLiteral("table"), list->accessibleName());
        ASSERT_FALSE(table.isEmpty()) << "no table named " << list->accessibleName().toStdString();
        EXPECT_EQ(Extents(table), Drawn(window, list, list->rect()));

        int row = 0, column = 0;
        ASSERT_TRUE(FindCell(list, QStringLiteral("Hall"), row, column));
        const QRect cellRect = list->visualRect(list->model()->index(row, column));
        const Box cellDrawn = Drawn(window, list->viewport(), cellRect);
        const QJsonObject cell = FindNode(table, QStringLiteral("table cell"), QStringLiteral("Hall"));
        ASSERT_FALSE(cell.isEmpty()) << "no cell Hall";
        EXPECT_EQ(Extents(cell), cellDrawn);
        EXPECT_TRUE(Inside(Extents(cell), Extents(table))) << Extents(cell) << " in " << Extents(table);

        const QHeaderView* header = list->horizontalHeader();
        if (header->isVisible()) {
            const QString title = list->model()->headerData(column, Qt::Horizontal).toString();
            const QJsonObject headerCell = FindNode(table, QStringLiteral("table column header"), title);
            ASSERT_FALSE(headerCell.isEmpty()) << "no column header " << title.toStdString() << " in "
                                               << QJsonDocument(table).toJson(QJsonDocument::Compact).left(1500).toStdString();
            const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                                header->height());
            EXPECT_EQ(Extents(headerCell), Drawn(window, header, section));
        }

        // The same cell as the program hands it on: it is found again by
        // its table and leads to its column's header.
        QAccessibleInterface* tableIface = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(tableIface, nullptr);
        ASSERT_NE(tableIface->tableInterface(), nullptr);
        QAccessibleInterface* hall = tableIface->tableInterface()->cellAt(row, column);
        ASSERT_NE(hall, nullptr);
        EXPECT_EQ(hall->text(QAccessible::Name), QStringLiteral("Hall"));
        const int hallIndex = tableIface->indexOfChild(hall);
        ASSERT_GE(hallIndex, 0);
        EXPECT_EQ(tableIface->child(hallIndex), hall);
        EXPECT_EQ(hall->parent(), tableIface);
        ASSERT_NE(hall->tableCellInterface(), nullptr);
        EXPECT_EQ(hall->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(hall->tableCellInterface()->table(), tableIface);
        if (header->isVisible()) {
            const QList<QAccessibleInterface*> headers = hall->tableCellInterface()->columnHeaderCells();
            ASSERT_EQ(headers.size(), 1);
            EXPECT_EQ(headers[0]->text(QAccessible::Name), list->model()->headerData(column, Qt::Horizontal).toString());
            EXPECT_EQ(headers[0]->parent(), tableIface);
        }
        const QAccessible::Id hallId = QAccessible::uniqueId(hall);

        // A new search empties the list at once: the cell Qt made is deleted
        // then, and the interface the reader holds for it must answer as a
        // dead object until it is deleted itself, from the event loop.
        FeedCameras(host.m_Engine, {{orvtest::MakeCameraRecord(3, "C3", "Porch", {198, 18, 1, 52})}});
        ASSERT_TRUE(w.Click(CDlgListCam::kIdSearch));
        EXPECT_EQ(list->rowCount(), 0);
        // A reader may be in the middle of a question about it.
        ASSERT_EQ(QAccessible::accessibleInterface(hallId), hall) << "deleted while a reader may hold it";
        EXPECT_FALSE(hall->isValid());
        EXPECT_TRUE(hall->rect().isNull());
        EXPECT_TRUE(hall->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(hall->tableCellInterface(), nullptr);
        EXPECT_EQ(tableIface->indexOfChild(hall), -1);
        ASSERT_TRUE(w.WaitSearchDone());
        // (Qt may give its id to a new interface.)
        EXPECT_NE(QAccessible::accessibleInterface(hallId), hall) << "the dead cell's interface is still kept";

        // The reader reads the new rows, in the screen's pixels.
        const QJsonObject after = ReadTree(true);
        const QJsonObject tableAfter = FindNode(after, QStringLiteral("table"), list->accessibleName());
        ASSERT_FALSE(tableAfter.isEmpty());
        EXPECT_TRUE(FindNode(tableAfter, QStringLiteral("table cell"), QStringLiteral("Hall")).isEmpty());
        ASSERT_TRUE(FindCell(list, QStringLiteral("Porch"), row, column));
        const QJsonObject porch = FindNode(tableAfter, QStringLiteral("table cell"), QStringLiteral("Porch"));
        ASSERT_FALSE(porch.isEmpty()) << "no cell Porch";
        EXPECT_EQ(Extents(porch),
                  Drawn(window, list->viewport(), list->visualRect(list->model()->index(row, column))));
    });
    EXPECT_TRUE(host.Ended());
}
