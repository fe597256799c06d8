#include "skin/PicAccessible.h"

#include "dialog/StdControls.h"
#include "dialog/WaitOverlay.h"
#include "skin/DevicePixelAccessible.h"
#include "skin/PicButton.h"
#include "skin/PicDialog.h"
#include "skin/PicText.h"

#include <QAccessibleWidget>

namespace orv {

namespace {

// The tooltip is markup-wrapped for display; a reader gets the plain tip the
// page set as the description, or nothing.
QString PlainDescription(const QWidget* w)
{
    return w->accessibleDescription();
}

class CPicButtonAccessible : public QAccessibleWidget {
public:
    explicit CPicButtonAccessible(CPicButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* b = static_cast<const CPicButton*>(widget());
        s.disabled = s.disabled || b->m_disabled != 0;
        s.pressed = b->m_pressed != 0;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const CPicButton*>(widget())->m_strCaption;
        if (t == QAccessible::Description)
            return PlainDescription(widget());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<CPicButton*>(widget())->Press();
    }
};

class CPicTextAccessible : public QAccessibleWidget {
public:
    explicit CPicTextAccessible(CPicText* text)
        : QAccessibleWidget(text, text->m_clickable ? QAccessible::Link : QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const CPicText*>(widget())->GetText();
        if (t == QAccessible::Description)
            return PlainDescription(widget());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return static_cast<const CPicText*>(widget())->m_clickable ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<CPicText*>(widget())->Press();
    }
};

// The pages' radio buttons are not grouped by Qt (each page checks and
// unchecks the members of a choice itself), which Qt would otherwise
// announce as check boxes.
class CRadioAccessible : public QAccessibleWidget {
public:
    explicit CRadioAccessible(CRadioButton* radio) : QAccessibleWidget(radio, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<const CRadioButton*>(widget())->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const CRadioButton*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<CRadioButton*>(widget())->click();
    }
};

// A drop-down list is called by its name (Qt on Linux would call it by the
// item it shows, which says nothing about what is chosen); the item it shows
// is its text, which readers speak after the name.
class CComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CComboAccessible(CComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (t == QAccessible::Value || t == QAccessible::Name)
            return Shown();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction())
            static_cast<CComboBox*>(widget())->showPopup();
    }
    // The text interface: the shown item, read only.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = *end = 0;
        return {};
    }

private:
    QString Shown() const { return static_cast<const CComboBox*>(widget())->currentText(); }
};

// A control a screen reader should not list: hidden, of no size, kept
// disabled for good, or a printed text that shows nothing (a skin that
// paints its labels into the background leaves their texts empty).
bool LeftOutOfTree(const QWidget* w)
{
    if (w->isWindow() || w->isHidden() || w->width() <= 0 || w->height() <= 0 || CPicDialog::IsUnused(w))
        return true;
    if (const auto* text = qobject_cast<const CPicText*>(w))
        return text->GetText().trimmed().isEmpty();
    return false;
}

// A page: a dialog named by its title and described by its instruction
// when it is a window of its own, a panel when it sits inside the host's
// window. Its children are only the controls a person can meet.
class CPageAccessible : public QAccessibleWidget {
public:
    explicit CPageAccessible(CPicDialog* page) : QAccessibleWidget(page, QAccessible::Dialog) {}

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Dialog : QAccessible::Pane;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const
    {
        QList<QWidget*> shown;
        for (QObject* o : widget()->children())
            if (o->isWidgetType() && !LeftOutOfTree(static_cast<QWidget*>(o)))
                shown.push_back(static_cast<QWidget*>(o));
        return shown;
    }
};

// The wait over a page whose camera is slow: an alert that a screen reader
// reads out, named by its text.
class CWaitOverlayAccessible : public QAccessibleWidget {
public:
    explicit CWaitOverlayAccessible(CWaitOverlay* overlay) : QAccessibleWidget(overlay, QAccessible::AlertMessage) {}

    // The words it shows now: a countdown's text changes every second, and
    // a reader that comes back to the panel hears the current one (without
    // an announcement of each change).
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const CWaitOverlay*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("orv::CPicButton"))
        return new CPicButtonAccessible(static_cast<CPicButton*>(object));
    if (className == QLatin1String("orv::CPicText"))
        return new CPicTextAccessible(static_cast<CPicText*>(object));
    if (className == QLatin1String("orv::CRadioButton"))
        return new CRadioAccessible(static_cast<CRadioButton*>(object));
    if (className == QLatin1String("orv::CComboBox"))
        return new CComboAccessible(static_cast<CComboBox*>(object));
    if (className == QLatin1String("orv::CPicDialog"))
        return new CPageAccessible(static_cast<CPicDialog*>(object));
    if (className == QLatin1String("orv::CWaitOverlay"))
        return new CWaitOverlayAccessible(static_cast<CWaitOverlay*>(object));
    return nullptr;
}

} // namespace

void InstallPicAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        // Last, so that it is asked first and wraps what the others make.
        InstallDevicePixelAccessibility();
        return true;
    }();
    (void)installed;
}

} // namespace orv
