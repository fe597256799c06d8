/*
 * A text widget on a CPicDialog page that CreateText ties to its page before any of its handlers
 * can reach it. paintEvent composes the page background slice or a fill, the text in the colour
 * held in m_crCur, and a focus mark when focused. The mouse and Space handlers move m_crCur among
 * the normal, down and hover colours, tracking the state in m_pressed and m_hover. A finished
 * press posts the text's id to the page as a command through PostCommand.
 */
#include "skin/PicText.h"

#include "dialog/PostedMessage.h"
#include "dialog/StdControls.h"
#include "skin/PicButton.h"
#include "skin/PicDialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace orv {

// Fails only for a null page, before any state is touched. Otherwise it sets the parent, id,
// geometry and visibility, and re-applies the current clickability (1 by default) so the focus
// policy matches it.
bool CPicText::CreateText(const QRect& rect, int id, bool password, bool visible, CPicDialog* page)
{
    if (page == nullptr)
        return false;
    m_rcPos = rect;
    m_pPage = page;
    setParent(page);
    SetDlgCtrlID(this, id);
    // Kept for completeness: nothing reads the password bit of a text.
    setProperty("orvPasswordStyle", password);
    setGeometry(rect.x(), rect.y(), qMax(0, rect.width()), qMax(0, rect.height()));
    setMouseTracking(true);
    SetClickable(m_clickable != 0);
    setVisible(visible);
    m_nID = id;
    return true;
}

void CPicText::SetText(const QString& text)
{
    // A null string is stored as an empty one, so GetText never hands back a null QString.
    m_strText = text.isNull() ? QString(QLatin1String("")) : text;
    Redraw();
}

void CPicText::SetClickable(bool clickable)
{
    m_clickable = clickable ? 1 : 0;
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
}

void CPicText::SelectFont(const QFont& font)
{
    m_font = font;
    m_hasFont = true;
}

void CPicText::Redraw()
{
    // Paints at once only while visible; a hidden text is painted when it is next shown.
    if (isVisible())
        repaint();
}

void CPicText::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    // Drawn off screen at the display's resolution, so a scaled display gets
    // crisp text and a smoothly resampled background.
    const qreal ratio = devicePixelRatioF();
    // The pixmap is in device pixels: a 100x20 text at ratio 1.5 gets a 150x30 pixmap drawn
    // through 100x20 logical coordinates.
    QPixmap mem(size() * ratio);
    mem.setDevicePixelRatio(ratio);
    mem.fill(Qt::transparent);
    {
        QPainter p(&mem);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_fill)
            p.fillRect(rect(), ColorFromRef(m_crFill));
        else if (m_pPage) {
            // The source rectangle is in the picture's own pixels: more of
            // them in a sharp (@2x) background.
            const QPixmap& bg = m_pPage->Background();
            const qreal bgRatio = bg.devicePixelRatio();
            // m_rcPos must stay the text's place on the page. A text at (40,10) of size 100x20
            // over an @2x background reads the source rectangle at (80,20) of size 200x40.
            p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(size())), bg,
                QRectF(QPointF(m_rcPos.topLeft()) * bgRatio, QSizeF(size()) * bgRatio));
        }
        p.setFont(m_hasFont ? m_font : font());
        p.setPen(ColorFromRef(m_crCur));
        Qt::Alignment align = Qt::AlignLeft;
        // 2 centres and 3 aligns right; 1 and every other value stay left.
        if (m_nAlign == 2)
            align = Qt::AlignHCenter;
        else if (m_nAlign == 3)
            align = Qt::AlignRight;
        // Wrapped text starts at the top; CR LF from message texts is one break.
        QString text = m_strText;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        p.drawText(rect(), static_cast<int>(align | Qt::AlignTop) | Qt::TextWordWrap, text);
        if (hasFocus())
            DrawFocusMark(p, rect());
    }
    QPainter(this).drawPixmap(0, 0, mem);
}

void CPicText::mousePressEvent(QMouseEvent* e)
{
    // An ignored event goes on to the page, which is how a text that is not clickable leaves the
    // mouse to it.
    if (!m_clickable || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_pressed = 1;
    m_hover = 0;
    m_crCur = m_crDown;
    Redraw();
}

void CPicText::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_clickable || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    // A release whose press did not start on this text does nothing.
    if (!m_pressed)
        return;
    m_pressed = 0;
    m_crCur = m_crNormal;
    Redraw();
    // The colour goes back to normal either way, but the command is posted only when the button is
    // released inside the text, so dragging off cancels the click.
    if (rect().contains(e->position().toPoint()) && m_pPage)
        PostCommand(m_pPage, m_nID, 0, this);
}

void CPicText::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A text that is not clickable leaves the mouse to the page.
    if (!m_clickable)
        e->ignore();
}

void CPicText::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_clickable) {
        e->ignore();
        return;
    }
    // While pressed, moving keeps the down colour rather than switching to hover.
    if (m_pressed)
        return;
    m_hover = 1;
    m_crCur = m_crHover;
    Redraw();
}

void CPicText::leaveEvent(QEvent*)
{
    // Leaving while pressed keeps the down colour until the release.
    if (!m_clickable || m_pressed)
        return;
    m_hover = 0;
    m_crCur = m_crNormal;
    Redraw();
}

void CPicText::keyPressEvent(QKeyEvent* e)
{
    if (!m_clickable || e->key() != Qt::Key_Space || e->modifiers() != Qt::NoModifier) {
        e->ignore();
        return;
    }
    // Auto-repeat is ignored, so holding Space presses the text once.
    if (e->isAutoRepeat())
        return;
    m_pressed = 1;
    m_hover = 0;
    m_crCur = m_crDown;
    Redraw();
}

void CPicText::keyReleaseEvent(QKeyEvent* e)
{
    if (!m_clickable || e->key() != Qt::Key_Space) {
        e->ignore();
        return;
    }
    if (e->isAutoRepeat() || !m_pressed)
        return;
    m_pressed = 0;
    m_crCur = m_crNormal;
    Redraw();
    // The release of Space, not the press, posts the click, matching the mouse.
    Press();
}

void CPicText::Press()
{
    if (m_clickable && m_pPage)
        PostCommand(m_pPage, m_nID, 0, this);
}

void CPicText::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // Repaints so the focus mark appears.
    update();
}

void CPicText::focusOutEvent(QFocusEvent* e)
{
    // Losing focus during a Space press clears the pressed state, or the text would stay in the
    // down colour. A held mouse button keeps it so its release can still finish the click.
    if (m_pressed && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        m_pressed = 0;
        m_crCur = m_crNormal;
    }
    QWidget::focusOutEvent(e);
    update();
}

} // namespace orv

