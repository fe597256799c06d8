/*
 * Shows a centred panel over a page with a plain-text label and an optional Cancel button. The
 * button, Escape, and Enter on the focused button all lead to Cancel, which calls the page's
 * callback at most once. The button is shown only when a callback was given. Each time the panel
 * is shown, it raises an accessibility alert named after the text it was built with.
 */
#include "dialog/WaitOverlay.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kPanelWidth = 320;
constexpr int kPanelHeight = 110;

} // namespace

CWaitOverlay::CWaitOverlay(QWidget* page, const QString& text, const QString& cancelCaption,
    std::function<void()> onCancel)
    : QFrame(page), m_onCancel(std::move(onCancel))
{
    setObjectName(QStringLiteral("CameraWaitOverlay"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // Fixed light colours keep the panel readable whatever palette the page has.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 250, 250));
    pal.setColor(QPalette::WindowText, QColor(20, 20, 20));
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setText(text);
    // Read out as an alert as soon as it shows (see showEvent).
    setAccessibleName(text);
    layout->addWidget(m_text);
    m_cancel = new QPushButton(this);
    m_cancel->setText(cancelCaption);
    m_cancel->setVisible(static_cast<bool>(m_onCancel));
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    connect(m_cancel, &QPushButton::clicked, this, &CWaitOverlay::Cancel);

    // On a 600 by 400 page the panel is 320 by 110 at (140, 145). On a page narrower than 320 it
    // takes the full width at x 0.
    const int w = std::min(kPanelWidth, page ? page->width() : kPanelWidth);
    const int h = std::min(kPanelHeight, page ? page->height() : kPanelHeight);
    setGeometry(page ? (page->width() - w) / 2 : 0, page ? (page->height() - h) / 2 : 0, w, h);
}

void CWaitOverlay::SetText(const QString& text)
{
    m_text->setText(text);
}

QString CWaitOverlay::Text() const
{
    return m_text->text();
}

void CWaitOverlay::Cancel()
{
    if (m_cancelled || !m_onCancel)
        return;
    // The panel is marked cancelled and the button disabled before the callback runs, so a second
    // click or Escape during it does nothing.
    m_cancelled = true;
    m_cancel->setEnabled(false);
    m_onCancel();
}

void CWaitOverlay::showEvent(QShowEvent* e)
{
    QFrame::showEvent(e);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void CWaitOverlay::keyPressEvent(QKeyEvent* e)
{
    // Enter on the focused Cancel presses it, as Enter presses a focused
    // button on the pages; left to the page below, it would mean the page's
    // forward button instead.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (e->key() == Qt::Key_Escape || (enter && m_cancel->hasFocus())) {
        Cancel();
        return;
    }
    QFrame::keyPressEvent(e);
}

} // namespace orv
