#include "dialog/MessageBox.h"

#include "dialog/PageFrame.h"
#include "dialog/PageWindow.h"
#include "dialog/Shell.h"
#include "dialog/WinDefs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

#include <cstdio>

namespace orv {

namespace {

MessageBoxHook* g_hook = nullptr;

struct ButtonMap {
    QMessageBox::StandardButton Button;
    int Id;
};

std::vector<ButtonMap> ButtonsOf(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A box that belongs to the wizard's window and opens centred on it.
// Where the desktop lets the program place its windows (X11) it is a dialog
// window of its own above the wizard's window, offering only its close
// button. A Wayland compositor places every new window itself (sway on the
// middle of the screen, GNOME below the wizard, both away from it once the
// user moved it), so there the box opens inside the wizard's window, over
// the page, with a close button of its own.
class CWindowBox : public QMessageBox {
public:
    CWindowBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* owner)
        : QMessageBox(icon, title, text, QMessageBox::NoButton, owner)
    {
        setObjectName(QStringLiteral("MessageBox"));
        if (owner != nullptr && InsideTheWindow()) {
            setWindowFlags(Qt::Widget);
            // A style sheet paints no background of its own for a plain
            // widget, so the page would show through the box: it names one.
            setAutoFillBackground(true);
            setStyleSheet(QStringLiteral("CWindowBox, QMessageBox#MessageBox { border: 1px solid palette(dark); "
                                         "background-color: %1; }")
                              .arg(QApplication::palette().color(QPalette::Window).name()));
            m_close = new QToolButton(this);
            m_close->setObjectName(QStringLiteral("MessageBoxClose"));
            m_close->setText(QStringLiteral("\u00D7"));
            m_close->setAutoRaise(true);
            m_close->setFocusPolicy(Qt::NoFocus);
            m_close->setAccessibleName(QStringLiteral("Close"));
            connect(m_close, &QToolButton::clicked, this, &QWidget::close);
        } else {
            setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        }
    }

    // Whether boxes open inside the wizard's window on this platform.
    static bool InsideTheWindow()
    {
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        // Room for the close button above the text.
        if (m_close != nullptr && layout() != nullptr) {
            QMargins m = layout()->contentsMargins();
            m.setTop(std::max(m.top(), m_close->sizeHint().height() + 2));
            layout()->setContentsMargins(m);
        }
        QMessageBox::showEvent(e); // takes the box's size
        CentreOnOwner();
        if (!isWindow()) {
            raise();
            if (QPushButton* b = defaultButton())
                b->setFocus(Qt::OtherFocusReason);
        }
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QMessageBox::resizeEvent(e);
        if (m_close != nullptr) {
            const QSize s = m_close->sizeHint();
            m_close->setGeometry(width() - s.width() - 2, 2, s.width(), s.height());
            m_close->raise();
        }
        if (isVisible())
            CentreOnOwner();
    }

private:
    void CentreOnOwner()
    {
        QWidget* owner = parentWidget();
        if (owner == nullptr)
            return;
        if (isWindow()) {
            const QRect o = owner->frameGeometry();
            const QSize mine = frameGeometry().size();
            move(o.x() + (o.width() - mine.width()) / 2, o.y() + (o.height() - mine.height()) / 2);
        } else {
            move(std::max(0, (owner->width() - width()) / 2), std::max(0, (owner->height() - height()) / 2));
        }
    }

    QToolButton* m_close = nullptr;
};

} // namespace

QString ProgramTitle()
{
    return QStringLiteral("Orvanta");
}

int DefaultAnswer(unsigned type)
{
    return ButtonsOf(type).front().Id;
}

MessageBoxHook::MessageBoxHook() : m_previous(g_hook)
{
    g_hook = this;
}

MessageBoxHook::~MessageBoxHook()
{
    g_hook = m_previous;
}

int MessageBoxHook::Take(const std::u16string& text, unsigned type)
{
    m_calls.push_back(MessageBoxCall{text, type, WaitCursorShown()});
    if (m_answers.empty())
        return DefaultAnswer(type);
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

int AfxMessageBox(const std::u16string& text, unsigned type, QWidget* parent)
{
    // The page that asks is busy until the answer: nothing of it runs inside
    // the box, and its host leaves it in place. The user answers with the
    // arrow, whatever the page was waiting for before.
    CPageWindow::BusyScope busy(CPageWindow::PageOf(parent));
    const bool waiting = WaitCursorShown();
    ShowWaitCursor(false);
    struct RestoreCursor {
        bool on;
        ~RestoreCursor() { ShowWaitCursor(on); }
    } restore{waiting};
    QWidget* owner = parent != nullptr ? parent->window() : nullptr;
    const std::vector<ButtonMap> buttons = ButtonsOf(type);
    // Closed without a button: the answer Escape gives.
    auto closeAnswer = [&buttons] {
        for (const ButtonMap& b : buttons)
            if (b.Id == IDCANCEL || b.Id == IDNO)
                return b.Id;
        return buttons.front().Id;
    };
    // The user closed the window while the page was still at work: the run
    // ends, nothing more is asked.
    if (const CPageFrame* frame = CPageFrame::FrameOf(owner); frame != nullptr && frame->Closing())
        return closeAnswer();
    if (g_hook != nullptr)
        return g_hook->Take(text, type);
    QString body = QString::fromStdU16String(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "message box (not shown, offscreen): %s\n", body.toLocal8Bit().constData());
        return DefaultAnswer(type);
    }
    const CFocusReturn focusBack(owner);
    CWindowBox box(IconOf(type), ProgramTitle(), body, owner);
    box.setTextFormat(Qt::PlainText);
    for (const ButtonMap& b : buttons)
        box.addButton(b.Button);
    box.setDefaultButton(buttons.front().Button);
    box.exec();
    for (const ButtonMap& b : buttons)
        if (box.clickedButton() == box.button(b.Button))
            return b.Id;
    return closeAnswer();
}

} // namespace orv
