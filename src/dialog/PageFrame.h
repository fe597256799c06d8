#pragma once
// The wizard's one top-level window. Each page the host makes is a child of
// this window; showing the next page puts it in place of the one before
// inside the same window. The window therefore keeps the place the user
// dragged it to and its place in the desktop's stacking on every platform
// (a Wayland compositor places every new top-level window itself, so a
// window per page would jump back to the middle of the screen), and the
// desktop sees no window appear and vanish on each page change.
//
// The window is frameless and as large as the page it shows. Closing it (the
// desktop's close) is a close of the page, which the page reports as Exit;
// a box open inside the window is closed with it.
#include <QPointer>
#include <QWidget>

namespace orv {

class CPageFrame : public QWidget {
    Q_OBJECT
public:
    CPageFrame();
    ~CPageFrame() override;

    // Shows `page` (a child of this window) in place of the page shown so
    // far: at the window's top-left corner, the window taking the page's
    // size. The window keeps its position and stacking; the page before
    // stays until its owner destroys it, hidden.
    void SetPage(QWidget* page);
    QWidget* Page() const { return m_page; }

    // The wizard window `w` belongs to, or null.
    static CPageFrame* FrameOf(const QWidget* w);

    // The user closed the window: the run is ending, and nothing more is
    // asked (a box opened from now on takes its close answer at once).
    bool Closing() const { return m_bClosing; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void GiveFocusTo(QWidget* page);

    QPointer<QWidget> m_page;
    bool m_bClosing = false;
};

// While a box or a wait panel shows inside the window it holds the keyboard
// focus; when it is gone the focus goes back to the control that had it in
// `where` (the field a message is about, which the page focuses before
// asking, or where the user was), not to whatever follows in the tab
// order. Made before the box or panel opens; gives the focus back when it
// goes out of scope, if that control can still take it.
class CFocusReturn {
public:
    explicit CFocusReturn(const QWidget* where);
    ~CFocusReturn();
    CFocusReturn(const CFocusReturn&) = delete;
    CFocusReturn& operator=(const CFocusReturn&) = delete;

private:
    QPointer<QWidget> m_before;
};

} // namespace orv
