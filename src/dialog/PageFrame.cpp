#include "dialog/PageFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>

namespace orv {

CPageFrame::CPageFrame() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("WizardWindow"));
}

CPageFrame::~CPageFrame() = default;

CPageFrame* CPageFrame::FrameOf(const QWidget* w)
{
    return w ? qobject_cast<CPageFrame*>(w->window()) : nullptr;
}

void CPageFrame::SetPage(QWidget* page)
{
    if (page == nullptr || page->parentWidget() != this)
        return;
    // The page before goes out of sight first, so the keyboard focus it
    // held does not wander to a control of the new page on its way out;
    // both happen before the window repaints, so nothing flickers.
    QWidget* before = m_page;
    if (before != nullptr && before != page)
        before->hide();
    page->move(0, 0);
    // A skin may give its pages different sizes: the window follows the
    // page, its top-left corner staying where it is. The size is fixed,
    // which also tells a tiling compositor that the window floats.
    setFixedSize(page->size());
    m_page = page;
    page->show();
    page->raise();
    GiveFocusTo(page);
}

// The page chooses the control the keyboard starts on as it is shown
// (CPicDialog::InitialFocus). A new window gets that control when the desktop
// activates it; a page shown in a window that stays active gets it here. The
// window never picks a control of its own.
void CPageFrame::GiveFocusTo(QWidget* page)
{
    QWidget* now = QApplication::focusWidget();
    if (now != nullptr && page->isAncestorOf(now))
        return;
    QWidget* asked = page->focusWidget();
    const bool usable = asked != nullptr && page->isAncestorOf(asked) && asked->isVisible() && asked->isEnabled();
    (usable ? asked : page)->setFocus(Qt::OtherFocusReason);
}

// The desktop's close button or close request: the page decides (it reports
// Exit to the host); the window itself stays until the host ends the run.
void CPageFrame::closeEvent(QCloseEvent* e)
{
    e->ignore();
    m_bClosing = true;
    // A box inside the window closes with it (its close answer), so the
    // page it belongs to becomes idle and its Exit can run.
    for (QDialog* box : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (!box->isWindow() && box->isVisible())
            box->close();
    if (m_page != nullptr) {
        QCloseEvent pageClose;
        QCoreApplication::sendEvent(m_page, &pageClose);
    }
}

CFocusReturn::CFocusReturn(const QWidget* where) : m_before(where != nullptr ? where->focusWidget() : nullptr) {}

CFocusReturn::~CFocusReturn()
{
    if (m_before && m_before->isEnabled() && !m_before->isHidden())
        m_before->setFocus(Qt::OtherFocusReason);
}

} // namespace orv
