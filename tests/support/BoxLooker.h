#pragma once
// Looks at a real message box while it is open. A box is modal: the test's
// code runs from a timer inside the box's own loop. Tests on real displays
// use it to check where a box is and what it looks like, then end it.
//
//   const int answer = LookAtBox([&] { return page->ShowMessage(7, MB_OK); },
//                                [&](QMessageBox& box) { ...; box.close(); return true; });
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace orvtest {

// The open message box: a window of its own, or one drawn inside a window.
inline QMessageBox* OpenMessageBox()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
            return box;
        for (QMessageBox* box : top->findChildren<QMessageBox*>())
            if (box->isVisible())
                return box;
    }
    return nullptr;
}

// Runs `open`, which shows a box and returns its answer. Every 50 ms while
// the box shows, `look` is given it until it returns true (it has looked,
// and has ended the box or will). A box not looked at within `giveUpMs`
// (never shown, or never what `look` waits for) is a failure and is closed,
// so the test goes on instead of hanging.
inline int LookAtBox(const std::function<int()>& open, const std::function<bool(QMessageBox&)>& look,
                     int giveUpMs = 5000)
{
    bool looked = false, busy = false;
    QElapsedTimer clock;
    clock.start();
    QTimer looker;
    looker.setInterval(50);
    QObject::connect(&looker, &QTimer::timeout, [&] {
        if (looked || busy)
            return;
        busy = true; // `look` may run a loop of its own
        QMessageBox* box = OpenMessageBox();
        if (box != nullptr && look(*box)) {
            looked = true;
        } else if (clock.elapsed() > giveUpMs) {
            looked = true;
            ADD_FAILURE() << (box ? "the box never became what the test waited for" : "the box never showed");
            if (box)
                box->close();
            else if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
        busy = false;
    });
    looker.start();
    const int answer = open();
    looker.stop();
    EXPECT_TRUE(looked) << "the box ended before it was looked at";
    return answer;
}

} // namespace orvtest
