#include "skin/DevicePixelAccessible.h"

#include <QAccessible>
#include <QList>

#include "skin/DevicePixelTable.h"
#include "skin/DevicePixelWidget.h"

namespace orv {

namespace {

// Passes every question on to the interface it wraps; only places are
// translated. The text interface is wrapped too, because it answers with
// character boxes on the screen and finds characters at screen points.
class CDevicePixelInterface final : public CDevicePixelWidget, public QAccessibleTextInterface {
public:
    using CDevicePixelWidget::CDevicePixelWidget;
    using CDevicePixelWidget::text;

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return Text() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        return CDevicePixelWidget::interface_cast(t);
    }

    // The text interface, for the controls whose own interface has one.
    void selection(int index, int* start, int* end) const override { Text()->selection(index, start, end); }
    int selectionCount() const override { return Text()->selectionCount(); }
    void addSelection(int start, int end) override { Text()->addSelection(start, end); }
    void removeSelection(int index) override { Text()->removeSelection(index); }
    void setSelection(int index, int start, int end) override { Text()->setSelection(index, start, end); }
    int cursorPosition() const override { return Text()->cursorPosition(); }
    void setCursorPosition(int position) override { Text()->setCursorPosition(position); }
    QString text(int start, int end) const override { return Text()->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return Text()->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return Text()->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return Text()->textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return Text()->characterCount(); }
    QRect characterRect(int offset) const override { return ToDevice(Text()->characterRect(offset), Scale()); }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Text()->offsetAtPoint(FromDevice(point, Scale()));
    }
    void scrollToSubstring(int start, int end) override { Text()->scrollToSubstring(start, end); }
    QString attributes(int offset, int* start, int* end) const override
    {
        return Text()->attributes(offset, start, end);
    }

private:
    QAccessibleTextInterface* Text() const { return Inner()->textInterface(); }
};

// The widgets whose interface the other factories are being asked for, from
// inside this factory (they must not be wrapped a second time).
QList<const QObject*>& BeingWrapped()
{
    static QList<const QObject*> objects;
    return objects;
}

// Qt has no public way to call its own widget factory, so this one asks for
// the widget's interface once more while it stands aside: Qt's factories
// (or the skin's) make and cache the real interface, and the wrapper made
// here is cached after it. Qt's cache answers every later question about
// the widget with the entry made last, the wrapper.
QAccessibleInterface* WrapInDevicePixels(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType() || BeingWrapped().contains(object))
        return nullptr;
    BeingWrapped().push_back(object);
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    BeingWrapped().removeOne(object);
    if (!inner)
        return nullptr;
    // A table's cells are interfaces of the table's own, not of widgets.
    if (inner->tableInterface())
        return WrapTableInDevicePixels(inner);
    return new CDevicePixelInterface(inner);
}

} // namespace

void InstallDevicePixelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(WrapInDevicePixels);
        return true;
    }();
    (void)installed;
}

} // namespace orv
