#include "dialog/CameraStep.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

#include "dialog/PageWindow.h"
#include "dialog/Shell.h"
#include "dialog/WaitOverlay.h"

namespace orv {

int RunCameraStep(CPageWindow* page, const std::function<int()>& step, const std::function<void()>& cancel,
    const CameraStepTexts& texts)
{
    CPageWindow::BusyScope busy(page);
    QEventLoop loop;
    std::atomic<bool> done{false};
    int result = 0;
    std::thread worker([&] {
        result = step();
        done.store(true);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    // The overlay's Cancel takes the focus while it shows; afterwards it goes
    // back where the user was, not to whatever control follows Cancel.
    const QPointer<QWidget> focusBefore = page != nullptr ? page->focusWidget() : nullptr;
    QPointer<CWaitOverlay> overlay;
    bool arrowForCancel = false;
    QTimer overlayTimer;
    overlayTimer.setSingleShot(true);
    if (page != nullptr) {
        QObject::connect(&overlayTimer, &QTimer::timeout, page, [&] {
            if (done.load())
                return;
            // Over the middle of the window the user sees: the wizard's window
            // when the page is inside it.
            overlay = new CWaitOverlay(page->window(), texts.waiting, texts.cancel, cancel);
            page->SetBusyInputTarget(overlay);
            overlay->show();
            overlay->raise();
            overlay->CancelButton()->setFocus();
            // The wait cursor becomes the arrow with the busy sign, so Cancel
            // looks like something to click.
            if (QGuiApplication::overrideCursor() != nullptr) {
                QGuiApplication::changeOverrideCursor(QCursor(Qt::BusyCursor));
                arrowForCancel = true;
            }
        });
        overlayTimer.start(kOverlayDelayMs);
    }
    if (!done.load())
        loop.exec();
    worker.join();
    overlayTimer.stop();
    if (page != nullptr)
        page->SetBusyInputTarget(nullptr);
    delete overlay.data();
    if (focusBefore && focusBefore->isEnabled() && !focusBefore->isHidden())
        focusBefore->setFocus(Qt::OtherFocusReason);
    if (arrowForCancel && QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    return result;
}

void PausePage(CPageWindow* page, int ms)
{
    CPageWindow::BusyScope busy(page);
    WaitMs(ms);
}

} // namespace orv
