#pragma once
// What every device-pixel wrapper of a widget's interface shares: each
// question passes on to the interface Qt (or the skin) made for the widget,
// and places are translated between Qt's logical pixels and the screen's.
#include <QAccessible>
#include <QList>
#include <QPair>

#include "skin/DevicePixelGeometry.h"

namespace orv {

class CDevicePixelWidget : public QAccessibleInterface {
public:
    explicit CDevicePixelWidget(QAccessibleInterface* inner) : m_inner(inner) {}

    bool isValid() const override { return m_inner->isValid(); }
    QObject* object() const override { return m_inner->object(); }
    QWindow* window() const override { return m_inner->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_inner->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return Handed(m_inner->focusChild()); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = FromDevice(QPoint(x, y), Scale());
        return Handed(m_inner->childAt(p.x(), p.y()));
    }
    QAccessibleInterface* parent() const override { return m_inner->parent(); }
    QAccessibleInterface* child(int index) const override { return Handed(m_inner->child(index)); }
    int childCount() const override { return m_inner->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_inner->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return m_inner->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { m_inner->setText(t, text); }
    QRect rect() const override { return ToDevice(m_inner->rect(), Scale()); }
    QAccessible::Role role() const override { return m_inner->role(); }
    QAccessible::State state() const override { return m_inner->state(); }
    QColor foregroundColor() const override { return m_inner->foregroundColor(); }
    QColor backgroundColor() const override { return m_inner->backgroundColor(); }
    void virtual_hook(int id, void* data) override { m_inner->virtual_hook(id, data); }
    void* interface_cast(QAccessible::InterfaceType t) override { return m_inner->interface_cast(t); }

    // The screen's scale where the widget is shown.
    ScreenScale Scale() const { return ScaleOf(m_inner->object()); }

protected:
    QAccessibleInterface* Inner() const { return m_inner; }
    // A child's interface as it is handed on: unchanged, unless the wrapper
    // makes its children's wrappers itself (a table's cells).
    virtual QAccessibleInterface* Handed(QAccessibleInterface* child) const { return child; }

private:
    // Qt's cache owns it, as it owns the wrapper: both are kept under the
    // same widget and deleted with it.
    QAccessibleInterface* m_inner;
};

} // namespace orv
