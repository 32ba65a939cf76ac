#pragma once

#include "runtime/display/Sprite.h"

namespace kardelo {

class Shape;

/// A window onto a longer content, which a finger drags along one axis. The content glides on after the release and
/// stops hard at both ends. Its items get their presses and taps as usual.
class GestureScrollPane : public Sprite {
public:
    enum Type { TYPE_VERTICAL, TYPE_HORIZONTAL };

    explicit GestureScrollPane(Type type = TYPE_VERTICAL);

    /// The visible area, which also takes the touches. It is 100 by 400 at first.
    void setArea(double width, double height);
    /// Makes a container the content, in place of any other. The scroll position stays.
    void setSource(const Ref<Sprite>& content);
    /// Brings a place into view on the next frame: 0 is the start, 1 the end. A drag goes before it.
    void scrollTo(double fraction);

    /// 0 at the start, and negative towards the end.
    double scrollPosition() const { return along(_holder->position()); }

private:
    void onPress(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onRelease();
    void startGlide();
    void glide();

    void drawHead();
    void placeHead();

    double along(QPointF point) const { return _type == TYPE_VERTICAL ? point.y() : point.x(); }
    /// The point at a distance along the axis and across it.
    QPointF pointAt(double distance, double across = 0) const;
    /// A strip of the scroll bar, in the bar's coordinates.
    QRectF strip(double length, double inset) const;
    double areaLength() const { return along({_area.width(), _area.height()}); }
    double contentLength() const { return along({_holder->width(), _holder->height()}); }
    double overflow() const { return std::max(contentLength() - areaLength(), 0.0); }
    double clamped(double position) const { return std::clamp(position, -overflow(), 0.0); }

    Type _type;
    Ref<Sprite> _holder;
    Ref<Shape> _areaMask;
    Ref<Sprite> _scrollBar;
    Ref<Shape> _scrollHead;
    QSizeF _area;
    double _headLength = 0;

    /// The stage that is listened to for as long as a drag lasts.
    WeakRef<Stage> _dragStage;
    double _dragOffset = 0;
    /// In pixels a frame.
    double _speed = 0;
    double _speedKept;
};

} // namespace kardelo
