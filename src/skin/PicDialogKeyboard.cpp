// A page for keyboard users: the Tab order of its controls follows the
// layout, the focus starts on the first field to fill in, Enter goes
// forward from anywhere on the page, and the arrow keys choose within a
// choice of radio buttons.
#include "dialog/StdControls.h"
#include "dialog/WaitOverlay.h"
#include "dialog/WinDefs.h"
#include "skin/PicAccessible.h"
#include "skin/PicButton.h"
#include "skin/PicDialog.h"
#include "skin/PicText.h"
#include "skin/core/AccessibleTexts.h"
#include "skin/core/TabOrder.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace orv {

namespace {

// A control that is there for the user now: shown, enabled, of some size
// and taking the keyboard.
bool TakesKeys(const QWidget* w)
{
    return w != nullptr && !w->isHidden() && w->isEnabled() && w->width() > 0 && w->height() > 0
        && (w->focusPolicy() & Qt::TabFocus) && !CPicDialog::IsUnused(w);
}

bool IsEntryField(int kind, const QWidget* w)
{
    switch (kind) {
    case kEdit:
    case kListCtrl:
    case kRadio:
    case kCheckBox:
        return true;
    case kStandard:
        return dynamic_cast<const CComboBox*>(w) != nullptr; // not the progress bar
    default:
        return false;
    }
}

} // namespace

bool CPicDialog::Create()
{
    InstallPicAccessibility();
    const bool ok = OnInitDialog();
    OrderTabsByLayout();
    NameControls();
    return ok;
}

void CPicDialog::OrderTabsByLayout()
{
    std::vector<QWidget*> focusable;
    std::vector<CtrlRect> rects;
    for (const auto& item : m_ctrlList) {
        QWidget* w = item->m_pWnd;
        if (!w || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const QRect g = w->geometry();
        focusable.push_back(w);
        rects.push_back(CtrlRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    }
    QWidget* previous = nullptr;
    for (std::size_t i : ReadingOrder(rects)) {
        if (previous)
            QWidget::setTabOrder(previous, focusable[i]);
        previous = focusable[i];
    }
}

QWidget* CPicDialog::InitialFocus() const
{
    // A wait the page opened as it was made (the list page waiting for a
    // changed camera) is what the user meets first: Escape and Enter reach
    // its Cancel only when that has the focus.
    for (const CWaitOverlay* panel : findChildren<CWaitOverlay*>(Qt::FindDirectChildrenOnly))
        if (!panel->isHidden() && !panel->CancelButton()->isHidden() && panel->CancelButton()->isEnabled())
            return panel->CancelButton();
    std::vector<QWidget*> fields;
    std::vector<CtrlRect> rects;
    for (const auto& item : m_ctrlList) {
        QWidget* w = item->m_pWnd;
        if (!TakesKeys(w) || !IsEntryField(item->m_nCtrlKind, w))
            continue;
        const QRect g = w->geometry();
        fields.push_back(w);
        rects.push_back(CtrlRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    }
    const std::vector<std::size_t> order = ReadingOrder(rects);
    if (!order.empty()) {
        QWidget* first = fields[order.front()];
        // A choice is entered at the radio button that is chosen.
        if (dynamic_cast<CRadioButton*>(first) != nullptr)
            for (int id : RadioGroupOf(GetDlgCtrlID(first)))
                if (auto* member = FindCtrlAs<CRadioButton>(id); member && member->isChecked() && TakesKeys(member))
                    return member;
        return first;
    }
    if (QWidget* next = FindCtrl(IDC_NEXT); TakesKeys(next))
        return next;
    return nullptr;
}

bool CPicDialog::PressForwardButton()
{
    auto* next = FindCtrlAs<CPicButton>(IDC_NEXT);
    if (next == nullptr || next->isHidden() || !next->isEnabled() || next->m_disabled != 0)
        return false;
    next->Press();
    return true;
}

// Enter reaches the page when the focused control leaves it alone (every
// control but a multi-line text does). A focused button takes Enter as its
// own press, as Space does, the way desktop dialogs treat it; anywhere else
// Enter means the forward button.
void CPicDialog::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!enter || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !EnterActs()) {
        CPageWindow::keyPressEvent(e);
        return;
    }
    QWidget* focused = focusWidget();
    if (auto* button = dynamic_cast<CPicButton*>(focused))
        button->Press();
    else if (auto* link = dynamic_cast<CPicText*>(focused))
        link->Press();
    else if (auto* push = dynamic_cast<CPushButton*>(focused))
        push->click();
    else
        PressForwardButton();
    e->accept();
}

bool CPicDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return CPageWindow::eventFilter(watched, e);
    auto* radio = dynamic_cast<CRadioButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(e);
    if (radio == nullptr || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return CPageWindow::eventFilter(watched, e);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: return MoveInRadioGroup(radio, -1);
    case Qt::Key_Down:
    case Qt::Key_Right: return MoveInRadioGroup(radio, 1);
    default: return CPageWindow::eventFilter(watched, e);
    }
}

bool CPicDialog::MoveInRadioGroup(QWidget* radio, int step)
{
    std::vector<CRadioButton*> members;
    for (int id : RadioGroupOf(GetDlgCtrlID(radio)))
        if (auto* member = FindCtrlAs<CRadioButton>(id); member && (member == radio || TakesKeys(member)))
            members.push_back(member);
    const auto here = std::find(members.begin(), members.end(), radio);
    if (members.size() < 2 || here == members.end())
        return false;
    const auto count = static_cast<std::ptrdiff_t>(members.size());
    const std::ptrdiff_t at = ((here - members.begin()) + step + count) % count;
    CRadioButton* target = members[static_cast<std::size_t>(at)];
    target->setFocus(Qt::TabFocusReason);
    // The page hears it as a click, so it changes what depends on the choice.
    if (!target->isChecked())
        target->click();
    return true;
}

} // namespace orv
