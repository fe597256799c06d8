#include "dialog/ListCtrl.h"

#include "dialog/PageWindow.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include <algorithm>

namespace orv {

CListCtrl::CListCtrl(QWidget* page, int id, uint32_t style) : QTableWidget(page)
{
    SetDlgCtrlID(this, id);
    verticalHeader()->hide();
    horizontalHeader()->setVisible((style & LVS_NOCOLUMNHEADER) == 0);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(false);
    setWordWrap(false);
    // Tab leaves the list for the page's next control; the arrows move
    // between rows (Tab walking the cells would change the pick on the way).
    setTabKeyNavigation(false);
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (auto* p = dynamic_cast<CPageWindow*>(parentWidget()))
            p->SendNotify(GetDlgCtrlID(this), LVN_ITEMCHANGED);
    });
}

bool CListCtrl::event(QEvent* e)
{
    const bool done = QTableWidget::event(e);
    if (e->type() == QEvent::Paint)
        DrawWholeFrame();
    return done;
}

// On a display scaled by a fraction (1.5) the style's one-pixel frame is
// one and a half screen pixels wide and lands half on the list's last
// screen pixel column and row, where the list's contents paint over it:
// the right and bottom edges vanish. The frame is drawn again on the
// outermost screen pixels, which nothing else covers.
void CListCtrl::DrawWholeFrame()
{
    const qreal ratio = devicePixelRatioF();
    if (frameShape() == QFrame::NoFrame || std::abs(ratio - std::round(ratio)) < 0.01)
        return;
    QPainter p(this);
    QPen pen(palette().color(QPalette::Window).darker(140));
    pen.setCosmetic(true);
    pen.setWidth(1);
    p.setPen(pen);
    const qreal px = 1.0 / ratio; // one screen pixel in page pixels
    p.drawRect(QRectF(px / 2, px / 2, width() - px, height() - px));
}

void CListCtrl::SetExtendedStyle(uint32_t exStyle)
{
    setShowGrid((exStyle & LVS_EX_GRIDLINES) != 0);
    setSelectionBehavior((exStyle & LVS_EX_FULLROWSELECT) ? QAbstractItemView::SelectRows
                                                          : QAbstractItemView::SelectItems);
}

int CListCtrl::InsertColumn(int index, const QString& title, int width)
{
    const int at = std::clamp(index, 0, columnCount());
    insertColumn(at);
    setHorizontalHeaderItem(at, new QTableWidgetItem(title));
    setColumnWidth(at, std::max(0, width));
    return at;
}

int CListCtrl::InsertItem(int row, const QString& text)
{
    const int at = std::clamp(row, 0, rowCount());
    insertRow(at);
    // Without columns the row exists but has nothing to show.
    if (columnCount() > 0)
        setItem(at, 0, new QTableWidgetItem(text));
    return at;
}

bool CListCtrl::SetItemText(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return false;
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
    return true;
}

QString CListCtrl::GetItemText(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void CListCtrl::SetItemData(int row, qint64 data)
{
    // The row's first item keeps it: one value a row, not one a cell (each
    // costs an allocation, and a search may list thousands of rows).
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem* it = item(row, c)) {
            it->setData(Qt::UserRole, data);
            return;
        }
    }
}

qint64 CListCtrl::GetItemData(int row) const
{
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem* it = item(row, c);
        if (it && it->data(Qt::UserRole).isValid())
            return it->data(Qt::UserRole).toLongLong();
    }
    return -1;
}

void CListCtrl::SetItemSelected(int row, bool selected)
{
    if (row < 0 || row >= rowCount())
        return;
    const QItemSelectionModel::SelectionFlags how =
        (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows;
    selectionModel()->select(model()->index(row, 0), how);
}

std::vector<int> CListCtrl::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace orv
