#include "skin/DevicePixelTable.h"

#include <QAccessible>
#include <QHeaderView>
#include <QObject>
#include <QTableView>

#include <unordered_map>
#include <vector>

#include "skin/DevicePixelWidget.h"

namespace orv {

namespace {

class CDevicePixelCell;

// A table widget's interface: places are translated as for every widget, and
// every cell interface it gives out is a wrapper of the cell Qt made.
class CDevicePixelTable final : public CDevicePixelWidget, public QAccessibleTableInterface {
public:
    using CDevicePixelWidget::CDevicePixelWidget;
    ~CDevicePixelTable() override;
    CDevicePixelTable(const CDevicePixelTable&) = delete;
    CDevicePixelTable& operator=(const CDevicePixelTable&) = delete;

    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return CDevicePixelWidget::interface_cast(t);
    }

    // The table interface: rows and columns as Qt's table counts them, cells
    // wrapped.
    QAccessibleInterface* caption() const override { return Wrap(Table()->caption()); }
    QAccessibleInterface* summary() const override { return Wrap(Table()->summary()); }
    QAccessibleInterface* cellAt(int row, int column) const override { return Wrap(Table()->cellAt(row, column)); }
    int selectedCellCount() const override { return Table()->selectedCellCount(); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells = Table()->selectedCells();
        for (QAccessibleInterface*& cell : cells)
            cell = Wrap(cell);
        return cells;
    }
    QString columnDescription(int column) const override { return Table()->columnDescription(column); }
    QString rowDescription(int row) const override { return Table()->rowDescription(row); }
    int selectedColumnCount() const override { return Table()->selectedColumnCount(); }
    int selectedRowCount() const override { return Table()->selectedRowCount(); }
    int columnCount() const override { return Table()->columnCount(); }
    int rowCount() const override { return Table()->rowCount(); }
    QList<int> selectedColumns() const override { return Table()->selectedColumns(); }
    QList<int> selectedRows() const override { return Table()->selectedRows(); }
    bool isColumnSelected(int column) const override { return Table()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return Table()->isRowSelected(row); }
    bool selectRow(int row) override { return Table()->selectRow(row); }
    bool selectColumn(int column) override { return Table()->selectColumn(column); }
    bool unselectRow(int row) override { return Table()->unselectRow(row); }
    bool unselectColumn(int column) override { return Table()->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // Qt's table deletes the cells of removed rows here; their wrappers
        // go once nobody can be holding them any more.
        Table()->modelChange(event);
        RetireOrphans();
    }

    // The interface handed on for `cell`, one of Qt's table's own interfaces.
    QAccessibleInterface* Wrap(QAccessibleInterface* cell) const;
    // The header cell of column (or row) `index`, as a child of this table.
    QList<QAccessibleInterface*> HeaderCells(Qt::Orientation orientation, int index) const;

protected:
    QAccessibleInterface* Handed(QAccessibleInterface* child) const override { return Wrap(child); }

private:
    struct Entry {
        CDevicePixelCell* Wrapper = nullptr;
        QAccessible::Id Id = 0;
    };

    QAccessibleTableInterface* Table() const { return Inner()->tableInterface(); }
    // Whether the cache still holds the wrapper (compares, never reads it).
    static bool Alive(const Entry& e);
    void RetireOrphans() const;
    void Retire(const Entry& e) const;
    void DeleteRetired() const;

    // The cell wrappers, by the id Qt's cache gave the cell each wraps.
    mutable std::unordered_map<QAccessible::Id, Entry> m_cells;
    // Wrappers of deleted cells. A reader may hold one in the middle of a
    // question (its parent is asked for its index), so they are deleted from
    // the event loop, after the question.
    mutable std::vector<Entry> m_retired;
    // Orphans are looked for when the number of wrappers passes this.
    mutable size_t m_sweepAt = kMinSweep;
    static constexpr size_t kMinSweep = 256;
    // Carries the deferred deletion; the deletion is dropped with it.
    mutable QObject m_janitor;
};

// A cell, a header cell or the corner button of a table. The cell interface
// it wraps belongs to Qt's cache and may be deleted at any moment the model
// changes, so it is never used without asking the cache first whether the
// id still names it. Once it is gone the wrapper is an invalid, empty object
// until its table deletes it.
class CDevicePixelCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CDevicePixelCell(QAccessibleInterface* inner, QAccessible::Id innerId, const CDevicePixelTable* table)
        : m_inner(inner), m_innerId(innerId), m_table(table)
    {
    }

    // The wrapped cell while it exists, null after.
    QAccessibleInterface* Inner() const
    {
        return QAccessible::accessibleInterface(m_innerId) == m_inner ? m_inner : nullptr;
    }
    const CDevicePixelTable* Owner() const { return m_table; }

    bool isValid() const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner && inner->isValid();
    }
    QObject* object() const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? inner->object() : nullptr;
    }
    QWindow* window() const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? inner->window() : nullptr;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? inner->relations(match) : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
    }
    QAccessibleInterface* focusChild() const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? m_table->Wrap(inner->focusChild()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QAccessibleInterface* inner = Inner();
        if (!inner)
            return nullptr;
        const QPoint p = FromDevice(QPoint(x, y), m_table->Scale());
        return m_table->Wrap(inner->childAt(p.x(), p.y()));
    }
    // The table's wrapper, which outlives every cell wrapper it made.
    QAccessibleInterface* parent() const override { return const_cast<CDevicePixelTable*>(m_table); }
    QAccessibleInterface* child(int index) const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? m_table->Wrap(inner->child(index)) : nullptr;
    }
    int childCount() const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? inner->childCount() : 0;
    }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? inner->text(t) : QString();
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (QAccessibleInterface* inner = Inner())
            inner->setText(t, text);
    }
    QRect rect() const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? ToDevice(inner->rect(), m_table->Scale()) : QRect();
    }
    QAccessible::Role role() const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? inner->role() : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        const QAccessibleInterface* inner = Inner();
        if (inner)
            return inner->state();
        QAccessible::State gone;
        gone.invisible = true;
        return gone;
    }
    QColor foregroundColor() const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? inner->foregroundColor() : QColor();
    }
    QColor backgroundColor() const override
    {
        const QAccessibleInterface* inner = Inner();
        return inner ? inner->backgroundColor() : QColor();
    }
    void virtual_hook(int id, void* data) override
    {
        if (QAccessibleInterface* inner = Inner())
            inner->virtual_hook(id, data);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        QAccessibleInterface* inner = Inner();
        if (!inner)
            return nullptr;
        if (t == QAccessible::TableCellInterface)
            return inner->tableCellInterface() ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
        return inner->interface_cast(t);
    }

    // The cell interface: where the cell is in its table.
    bool isSelected() const override
    {
        const QAccessibleTableCellInterface* cell = Cell();
        return cell && cell->isSelected();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        const QAccessibleTableCellInterface* cell = Cell();
        return cell ? m_table->HeaderCells(Qt::Horizontal, cell->columnIndex()) : QList<QAccessibleInterface*>();
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        const QAccessibleTableCellInterface* cell = Cell();
        return cell ? m_table->HeaderCells(Qt::Vertical, cell->rowIndex()) : QList<QAccessibleInterface*>();
    }
    int columnIndex() const override
    {
        const QAccessibleTableCellInterface* cell = Cell();
        return cell ? cell->columnIndex() : -1;
    }
    int rowIndex() const override
    {
        const QAccessibleTableCellInterface* cell = Cell();
        return cell ? cell->rowIndex() : -1;
    }
    int columnExtent() const override
    {
        const QAccessibleTableCellInterface* cell = Cell();
        return cell ? cell->columnExtent() : 0;
    }
    int rowExtent() const override
    {
        const QAccessibleTableCellInterface* cell = Cell();
        return cell ? cell->rowExtent() : 0;
    }
    QAccessibleInterface* table() const override { return const_cast<CDevicePixelTable*>(m_table); }

private:
    QAccessibleTableCellInterface* Cell() const
    {
        QAccessibleInterface* inner = Inner();
        return inner ? inner->tableCellInterface() : nullptr;
    }

    // Never read without Inner(): the cache may have deleted it.
    QAccessibleInterface* m_inner;
    QAccessible::Id m_innerId;
    const CDevicePixelTable* m_table;
};

bool CDevicePixelTable::Alive(const Entry& e)
{
    return QAccessible::accessibleInterface(e.Id) == static_cast<QAccessibleInterface*>(e.Wrapper);
}

CDevicePixelTable::~CDevicePixelTable()
{
    // By id only: when the program ends the cache deletes its interfaces in
    // no set order, and a cell wrapper may be gone already.
    for (const auto& [innerId, e] : m_cells)
        if (Alive(e))
            QAccessible::deleteAccessibleInterface(e.Id);
    for (const Entry& e : m_retired)
        if (Alive(e))
            QAccessible::deleteAccessibleInterface(e.Id);
}

int CDevicePixelTable::indexOfChild(const QAccessibleInterface* child) const
{
    // Qt's table reads its own cell class out of the interface it is given,
    // so it must be given its cell, never the wrapper.
    if (const auto* cell = dynamic_cast<const CDevicePixelCell*>(child)) {
        if (cell->Owner() != this)
            return -1;
        const QAccessibleInterface* inner = cell->Inner();
        return inner ? Inner()->indexOfChild(inner) : -1;
    }
    return Inner()->indexOfChild(child);
}

QAccessibleInterface* CDevicePixelTable::Wrap(QAccessibleInterface* cell) const
{
    // An interface with an object is a widget's, wrapped by the factory
    // (and the cache keys it by that object: a second entry would break it).
    if (!cell || cell->object() || dynamic_cast<CDevicePixelCell*>(cell))
        return cell;
    const QAccessible::Id innerId = QAccessible::uniqueId(cell);
    if (const auto found = m_cells.find(innerId); found != m_cells.end()) {
        const Entry e = found->second;
        if (Alive(e) && e.Wrapper->Inner() == cell)
            return e.Wrapper;
        // The id names another interface now: the cell it named is gone.
        m_cells.erase(found);
        Retire(e);
    }
    if (m_cells.size() >= m_sweepAt) {
        RetireOrphans();
        m_sweepAt = std::max(kMinSweep, 2 * m_cells.size());
    }
    auto* wrapper = new CDevicePixelCell(cell, innerId, this);
    m_cells.emplace(innerId, Entry{wrapper, QAccessible::registerAccessibleInterface(wrapper)});
    return wrapper;
}

QList<QAccessibleInterface*> CDevicePixelTable::HeaderCells(Qt::Orientation orientation, int index) const
{
    // Qt's cell makes a new header interface each time it is asked, and a
    // wrapper of each would pile up: a table view's header cells are also its
    // children (the corner button, then the column headers, then each row
    // led by its row header), so the table's own child is handed on.
    const auto* view = qobject_cast<const QTableView*>(Inner()->object());
    if (!view || index < 0)
        return {};
    const int rowHeaders = view->verticalHeader() ? 1 : 0;
    const int columnHeaders = view->horizontalHeader() ? 1 : 0;
    int childIndex = -1;
    QAccessible::Role expected = QAccessible::ColumnHeader;
    if (orientation == Qt::Horizontal && columnHeaders) {
        childIndex = index + rowHeaders;
    } else if (orientation == Qt::Vertical && rowHeaders) {
        childIndex = (index + columnHeaders) * (columnCount() + rowHeaders);
        expected = QAccessible::RowHeader;
    }
    if (childIndex < 0 || childIndex >= Inner()->childCount())
        return {};
    QAccessibleInterface* header = child(childIndex);
    if (!header || header->role() != expected)
        return {};
    return {header};
}

void CDevicePixelTable::RetireOrphans() const
{
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        const Entry e = it->second;
        if (Alive(e) && e.Wrapper->Inner()) {
            ++it;
            continue;
        }
        it = m_cells.erase(it);
        if (Alive(e))
            Retire(e);
    }
}

void CDevicePixelTable::Retire(const Entry& e) const
{
    if (m_retired.empty())
        QMetaObject::invokeMethod(&m_janitor, [this] { DeleteRetired(); }, Qt::QueuedConnection);
    m_retired.push_back(e);
}

void CDevicePixelTable::DeleteRetired() const
{
    std::vector<Entry> retired;
    retired.swap(m_retired);
    for (const Entry& e : retired)
        if (Alive(e))
            QAccessible::deleteAccessibleInterface(e.Id);
}

} // namespace

QAccessibleInterface* WrapTableInDevicePixels(QAccessibleInterface* inner)
{
    return inner ? new CDevicePixelTable(inner) : nullptr;
}

} // namespace orv
