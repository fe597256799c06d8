#pragma once
// Turning Qt's logical pixels into the screen's own (device) pixels and back,
// for what assistive technology is told about places on the screen.
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace orv {

// Qt keeps a screen's top-left corner at the same coordinates in logical and
// in device pixels and scales everything else from that corner.
struct ScreenScale {
    QPointF Origin;
    qreal Factor = 1.0;
};

inline ScreenScale ScaleOf(const QObject* object)
{
    const QScreen* screen = nullptr;
    if (object && object->isWidgetType())
        screen = static_cast<const QWidget*>(object)->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {QPointF(screen->geometry().topLeft()), screen->devicePixelRatio()};
}

inline QRect ToDevice(const QRect& r, const ScreenScale& s)
{
    // An empty rectangle is what a hidden control reports: it has no place.
    if (s.Factor == 1.0 || r.isNull())
        return r;
    const QPointF topLeft = (QPointF(r.topLeft()) - s.Origin) * s.Factor + s.Origin;
    return {topLeft.toPoint(), r.size() * s.Factor};
}

// A device pixel lies inside the logical pixel that covers it.
inline QPoint FromDevice(const QPoint& p, const ScreenScale& s)
{
    if (s.Factor == 1.0)
        return p;
    const QPointF logical = (QPointF(p) - s.Origin) / s.Factor + s.Origin;
    return {static_cast<int>(std::floor(logical.x())), static_cast<int>(std::floor(logical.y()))};
}

} // namespace orv
