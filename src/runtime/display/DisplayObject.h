#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Filters.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Matrix.h"

#include <algorithm>
#include <span>
#include <vector>

namespace kardelo {

class Content;
class Sprite;
class Stage;

/// Anything that can stand in the display tree. Setters ignore numbers that are not finite.
class DisplayObject : public EventDispatcher {
public:
    /// These four are plain `Event`s that do not bubble. The object is on the stage during both stage events.
    static constexpr auto ADDED_TO_STAGE = "addedToStage";
    static constexpr auto REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr auto FOCUS_IN = "focusIn";
    static constexpr auto FOCUS_OUT = "focusOut";
    /// Sent 30 times a second, after the clips have moved on, also to objects off the stage.
    static constexpr auto ENTER_FRAME = "enterFrame";

    ~DisplayObject() override;

    const QString& name() const { return _name; }
    void setName(QString name) { _name = std::move(name); }
    /// The names (or else classes) from the root down to here, for messages.
    QString path() const;

    Ref<Sprite> parent() const;
    /// Empty while the object is off the stage.
    Ref<Stage> stage() const;
    /// Does nothing without a parent.
    void removeFromParent();

    double x() const { return _x; }
    double y() const { return _y; }
    QPointF position() const { return {_x, _y}; }
    void setX(double x) { change(_x, x); }
    void setY(double y) { change(_y, y); }
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { change(_scaleX, scale); }
    void setScaleY(double scale) { change(_scaleY, scale); }
    void setScale(double scale);
    /// Multiplies width and height alike. Unlike their setters it is exact for turned objects and for text fields.
    void scaleBy(double factor);

    /// Degrees, clockwise, brought into -180 to 180.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);

    /// The size in the parent's coordinates. Setting it sets the scale; an empty object keeps its scale.
    double width() const { return boundsInParent().width(); }
    double height() const { return boundsInParent().height(); }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { change(_alpha, alpha); }
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    /// Only what the mask covers shows and takes taps; the mask itself does neither. A mask without a parent lies in
    /// the coordinates of this object's parent. One that is not a plain rectangle lets through as much as it is opaque.
    Ref<DisplayObject> mask() const { return _mask; }
    void setMask(const Ref<DisplayObject>& mask);
    /// As `setMask`, for a mask without a parent that lies in this object's own coordinates and so moves with it.
    void setInnerMask(const Ref<DisplayObject>& mask);
    bool isMask() const { return _isMask; }

    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> filters);
    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform);
    /// Paints the object and its children as one raster, so that they also fade as one.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool cached);

    /// The union of the own drawing and the children, hidden ones included and masks ignored, in own coordinates.
    QRectF bounds() const;
    QRectF boundsInParent() const;
    /// The bounds in the coordinates of any other object.
    QRectF getBounds(const Ref<DisplayObject>& space) const;
    QRectF globalBounds() const;
    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;
    /// From own coordinates to the parent's, and to those of the root.
    Matrix matrix() const;
    Matrix globalMatrix() const;
    /// From the mask's coordinates to those of this object's parent.
    Matrix maskMatrix() const;

    /// Whether the two global bounds overlap.
    bool hitTestObject(const Ref<DisplayObject>& other) const;
    /// Whether a global point is within the bounds or, with `shapeFlag`, on something that is drawn.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

    /// The pointer's last position, in own coordinates.
    QPointF mousePosition() const;
    double mouseX() const { return mousePosition().x(); }
    double mouseY() const { return mousePosition().y(); }

    /// When off, a tap goes to a sibling beneath, or else to the nearest ancestor that has it on.
    /// Shapes and bitmaps count as part of their parent, unless they have pointer listeners of their own.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    /// Shows the hand cursor over the object.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on) { _buttonMode = on; }

    /// Follows the pointer until `stopDrag` or another drag. `limits` confine the position, in the parent's
    /// coordinates; `lockCenter` puts the origin under the pointer.
    void startDrag(bool lockCenter = false, std::optional<QRectF> limits = {});
    void stopDrag();

    /// For walking the tree: the own drawing, or null, and the children from bottom to top.
    virtual const Content* content() const { return nullptr; }
    virtual std::span<const Ref<DisplayObject>> childSpan() const { return {}; }

protected:
    DisplayObject();

    /// Tells the stage that the picture may have changed.
    void invalidate();
    EventDispatcher* bubbleTarget() const override;
    void listenerAdded(const QString& type) override;

private:
    friend class FrameClock;
    friend class Graphics;
    friend class HitTest;
    friend class Sprite;
    friend class Stage;

    void change(double& property, double value);
    std::optional<QRectF> boundsUnder(const Matrix& matrix) const;
    QRectF boundsOrOrigin(const Matrix& matrix) const;
    void resize(Qt::Orientation orientation, double length);
    bool dependsOn(const DisplayObject& other) const;
    virtual void pictureChanged() {}

    QString _name;
    WeakRef<DisplayObject> _parent;
    Ref<DisplayObject> _mask;
    WeakRef<DisplayObject> _masked;
    std::vector<Filter> _filters;
    ColorTransform _colorTransform;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _isMaskInner = false;
    bool _isMask = false;
    bool _cacheAsBitmap = false;
    bool _mouseEnabled = true;
    bool _buttonMode = false;
    bool _hasPointerListeners = false;
    bool _wasAnnouncedOnStage = false;
    bool _followsFrames = false;
};

} // namespace kardelo
