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

#include "dialog/PageFrame.h"
#include "dialog/PageWindow.h"
#include "dialog/Shell.h"
#include "dialog/WaitOverlay.h"

namespace orv {

void RunCameraWork(CPageWindow* page, const std::function<void()>& work, const std::function<void()>& cancel,
    const CameraStepTexts& texts)
{
    CPageWindow::BusyScope busy(page);
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done.store(true);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    // The overlay's Cancel takes the focus while it shows (the overlay is
    // deleted below, before this gives the focus back).
    const CFocusReturn focusBack(page);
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
            overlay = new CWaitOverlay(page->window(), texts.Waiting, texts.Cancel, cancel);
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
    if (arrowForCancel && QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}

void PausePage(CPageWindow* page, int ms)
{
    CPageWindow::BusyScope busy(page);
    WaitMs(ms);
}

} // namespace orv
