#include "dialog/PageWindow.h"

#include "dialog/InputHold.h"
#include "dialog/PageFrame.h"
#include "dialog/WinDefs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWindow>

namespace orv {

namespace {
bool IsWizardWindow(QWidget* w)
{
    return qobject_cast<CPageFrame*>(w) != nullptr;
}
} // namespace

CPageWindow::CPageWindow(QWidget* host)
    : QWidget(host, IsWizardWindow(host) ? Qt::Widget : Qt::Window | Qt::FramelessWindowHint),
      m_host(IsWizardWindow(host) ? nullptr : host)
{
    InstallInputHold();
}

CPageWindow::~CPageWindow()
{
    ReleaseCapture();
}

CPageWindow::BusyScope::BusyScope(CPageWindow* page) : m_page(page)
{
    if (page)
        ++page->m_nBusy;
}

CPageWindow::BusyScope::~BusyScope()
{
    if (!m_page)
        return;
    if (--m_page->m_nBusy == 0)
        emit m_page->BecameIdle();
}

CPageWindow* CPageWindow::PageOf(QObject* w)
{
    if (w == nullptr || !w->isWidgetType())
        return nullptr;
    // Up to the page, never past the top-level window it is in.
    for (auto* widget = static_cast<QWidget*>(w); widget != nullptr;
         widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (auto* page = qobject_cast<CPageWindow*>(widget))
            return page;
    return nullptr;
}

void CPageWindow::SendCommand(int id, int code)
{
    // Controls the page changes from its own handlers notify it at once, so
    // a busy page still hears them.
    BusyScope busy(this);
    OnCommand(id, code);
}

void CPageWindow::SendNotify(int id, int code)
{
    BusyScope busy(this);
    OnNotify(id, code);
}

bool CPageWindow::PostNavigation(int code)
{
    return PostMessage(m_host, WM_PAGE_NAV, code, reinterpret_cast<intptr_t>(this));
}

void CPageWindow::SetTimer(int id, int periodMs)
{
    KillTimer(id);
    const int qtId = startTimer(periodMs < 0 ? 0 : periodMs);
    if (qtId != 0)
        m_timers[id] = qtId;
}

void CPageWindow::KillTimer(int id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    killTimer(it->second);
    m_timers.erase(it);
}

void CPageWindow::timerEvent(QTimerEvent* e)
{
    for (const auto& [id, qtId] : m_timers)
        if (qtId == e->timerId()) {
            // A tick that finds the page busy is skipped, so a timer never
            // starts a second step inside the first or inside a box.
            if (Busy())
                return;
            BusyScope busy(this);
            OnTimer(id);
            return;
        }
    QWidget::timerEvent(e);
}

// No pointer grab: on X11 that would lock the mouse of every program on the
// desktop. The input filter keeps the buttons from the page instead.
void CPageWindow::SetCapture()
{
    m_captured = true;
}

void CPageWindow::ReleaseCapture()
{
    m_captured = false;
}

bool CPageWindow::event(QEvent* e)
{
    if (e->type() != PostedMessageEvent::EventType())
        return QWidget::event(e);
    const auto* m = static_cast<PostedMessageEvent*>(e);
    if (m->Msg() == WM_COMMAND_MSG) {
        // A click that reached the queue while the page was busy (or a box of
        // its own was open) is dropped: run now it would act on a page that
        // has moved on, or open a second box inside the first.
        if (Busy())
            return true;
        BusyScope busy(this);
        OnCommand(LowWord(m->WParam()), HighWord(m->WParam()));
    } else {
        BusyScope busy(this);
        OnMessage(m->Msg(), m->WParam(), m->LParam());
    }
    return true;
}

// The close box (or the window manager's close) means Exit: the host decides
// and destroys the page; the page itself stays.
void CPageWindow::closeEvent(QCloseEvent* e)
{
    e->ignore();
    PostNavigation(kNavExit);
}

void CPageWindow::mousePressEvent(QMouseEvent* e)
{
    if (!m_dragBySurface || e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    // The page moves the window it is in, once the pointer moves with the
    // button held: a plain click on the surface moves nothing. (A Wayland
    // compositor asked to move on a press that was released meanwhile keeps
    // the window on the pointer until the next click.)
    m_pressed = true;
    m_pressAt = e->globalPosition().toPoint();
    m_dragOffset = m_pressAt - window()->frameGeometry().topLeft();
}

void CPageWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_pressed || !(e->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    const QPoint at = e->globalPosition().toPoint();
    if (!m_dragging) {
        if ((at - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        // Prefer the window system's own move (the only one a Wayland
        // compositor allows); fall back to moving by hand.
        QWidget* win = window();
        if (win->windowHandle() != nullptr && win->windowHandle()->startSystemMove()) {
            m_pressed = false;
            return;
        }
        m_dragging = true;
    }
    window()->move(at - m_dragOffset);
}

void CPageWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_pressed && e->button() == Qt::LeftButton) {
        m_pressed = false;
        m_dragging = false;
    } else {
        QWidget::mouseReleaseEvent(e);
    }
}

} // namespace orv
