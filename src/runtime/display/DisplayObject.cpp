/*
 * Places objects in a tree and works out where they and their children lie. The matrix is computed
 * from position, scale and rotation on each call, and the global matrix, bounds and hit tests
 * build on it by walking the tree, so no cached geometry has to be refreshed. Changes of
 * appearance end in invalidate, which climbs the tree to report them. A mask and the object it
 * masks point at each other, and setMask keeps both ends in step.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/FrameClock.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"

#include <cmath>
#include <numbers>

namespace kardelo {

namespace {

/// The cosine and sine of an angle in degrees, exact at the right angles.
QPointF direction(double degrees)
{
    if (degrees == 0)
        return {1, 0};
    const double radians = degrees * std::numbers::pi / 180;
    const QPointF result(std::cos(radians), std::sin(radians));
    // The cosine of 90 degrees comes out as about 6e-17; rounding makes it 0, so quarter turns
    // stay exact.
    return std::fmod(degrees, 90) == 0 ? QPointF(result.toPoint()) : result;
}

bool isPointerEvent(const QString& type)
{
    using E = PointerEvent;
    constexpr std::array TYPES{E::PRESS, E::MOVE, E::RELEASE,   E::TAP,     E::TWO_FINGER_TAP,
                               E::OVER,  E::OUT,  E::ROLL_OVER, E::ROLL_OUT};
    return std::ranges::any_of(TYPES, [&](const char* candidate) { return type == QLatin1String(candidate); });
}

} // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

QString DisplayObject::path() const
{
    const QString own = _name.isEmpty() ? className() : _name;
    return _parent ? _parent->path() + '.' + own : own;
}

Ref<Sprite> DisplayObject::parent() const
{
    return static_cast<Sprite*>(_parent.get());
}

Ref<Stage> DisplayObject::stage() const
{
    auto* root = const_cast<DisplayObject*>(this);
    while (root->_parent)
        root = root->_parent.get();
    return dynamic_cast<Stage*>(root);
}

void DisplayObject::removeFromParent()
{
    if (_parent)
        parent()->removeChild(this);
}

void DisplayObject::change(double& property, double value)
{
    // NaN and infinity are dropped, and the old value stays.
    if (std::isfinite(value) && std::exchange(property, value) != value)
        invalidate();
}

void DisplayObject::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::scaleBy(double factor)
{
    setScaleX(_scaleX * factor);
    setScaleY(_scaleY * factor);
}

void DisplayObject::setRotation(double degrees)
{
    // Kept between -180 and 180: 270 becomes -90.
    change(_rotation, std::remainder(degrees, 360));
}

void DisplayObject::setWidth(double width)
{
    resize(Qt::Horizontal, width);
}

void DisplayObject::setHeight(double height)
{
    resize(Qt::Vertical, height);
}

void DisplayObject::resize(Qt::Orientation orientation, double length)
{
    // Both own axes add to the length of a turned object. The one that lies closer to the direction gives way.
    const QSizeF size = bounds().size();
    const QPointF turn = orientation == Qt::Horizontal ? direction(_rotation) : direction(_rotation).transposed();
    const double alongX = std::abs(turn.x()) * size.width();
    const double alongY = std::abs(turn.y()) * size.height();
    // The length is the sum of both shares, each times its scale, so one scale is solved for what
    // the other leaves. An object of 100 by 50, turned by 90 degrees, gets a width of 200 from
    // scaleY = 200 / 50 = 4. A mirrored object stays mirrored, and a share of 0 changes nothing.
    const auto solve = [&](double& scale, double share, double rest) {
        if (share > 0)
            change(scale, std::copysign(std::max(length - rest, 0.0) / share, scale));
    };
    if (std::abs(turn.x()) >= std::abs(turn.y()))
        solve(_scaleX, alongX, alongY * std::abs(_scaleY));
    else
        solve(_scaleY, alongY, alongX * std::abs(_scaleX));
}

void DisplayObject::setVisible(bool visible)
{
    if (visible == _visible)
        return;
    // A hidden object reports nothing, so the report is made while it shows.
    _visible = true;
    invalidate();
    _visible = visible;
}

void DisplayObject::setInnerMask(const Ref<DisplayObject>& mask)
{
    setMask(mask);
    // Set after setMask, which clears the flag for a new mask. The second report is needed because
    // the flag changes where the mask lies.
    _isMaskInner = true;
    invalidate();
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask)
{
    if (mask == _mask)
        return;
    if (mask && mask->dependsOn(*this))
        throw Error(path() + " cannot be masked by something that holds it");
    // A mask serves one object at a time, so its former owner lets go first.
    if (mask && mask->_masked)
        mask->_masked->setMask(nullptr);
    if (_mask) {
        _mask->_masked = nullptr;
        _mask->_isMask = false;
        _mask->invalidate();
    }
    _mask = mask;
    _isMaskInner = false;
    if (_mask) {
        // Reported before the link is made, because afterwards invalidate would speak for the
        // masked object and not for the place where the mask stood until now.
        _mask->invalidate();
        _mask->_masked = this;
        _mask->_isMask = true;
    }
    invalidate();
}

bool DisplayObject::dependsOn(const DisplayObject& other) const
{
    return this == &other || (_mask && _mask->dependsOn(other)) ||
           std::ranges::any_of(childSpan(), [&](const auto& child) { return child->dependsOn(other); });
}

void DisplayObject::setFilters(std::vector<Filter> filters)
{
    if (filters == _filters)
        return;
    _filters = std::move(filters);
    invalidate();
}

void DisplayObject::setColorTransform(const ColorTransform& transform)
{
    if (std::exchange(_colorTransform, transform) != transform)
        invalidate();
}

void DisplayObject::setCacheAsBitmap(bool cached)
{
    if (std::exchange(_cacheAsBitmap, cached) != cached)
        invalidate();
}

Matrix DisplayObject::matrix() const
{
    const QPointF turn = direction(_rotation);
    // Scales, then turns, then moves: with scaleX 2 and a rotation of 90, the point (1, 0) lands
    // at (0, 2) from the position.
    return {turn.x() * _scaleX, turn.y() * _scaleX, -turn.y() * _scaleY, turn.x() * _scaleY, _x, _y};
}

Matrix DisplayObject::globalMatrix() const
{
    return _parent ? matrix().then(_parent->globalMatrix()) : matrix();
}

// Leads from the mask's space to that of this object's parent; a mask must be set. An inner mask
// moves along with this object. A mask without a parent, or with the same one, needs only its own
// matrix; any other goes up to the root and back down.
Matrix DisplayObject::maskMatrix() const
{
    if (_isMaskInner)
        return _mask->matrix().then(matrix());
    if (!_mask->_parent || _mask->_parent == _parent)
        return _mask->matrix();
    const Matrix parentToRoot = _parent ? _parent->globalMatrix() : Matrix();
    return _mask->globalMatrix().then(parentToRoot.inverted().value_or(Matrix()));
}

// None means that nothing has an extent, which lets boundsOrOrigin tell this from a real
// rectangle. Hidden children count too. Each part is mapped straight from its own space, so a
// turned child is not boxed twice.
std::optional<QRectF> DisplayObject::boundsUnder(const Matrix& matrix) const
{
    std::optional<QRectF> result;
    if (const QRectF own = content() ? content()->contentBounds() : QRectF(); !own.isNull())
        result = matrix.map(own);
    for (const auto& child : childSpan()) {
        if (const auto part = child->boundsUnder(child->matrix().then(matrix)))
            result = result ? result->united(*part) : *part;
    }
    return result;
}

QRectF DisplayObject::boundsOrOrigin(const Matrix& matrix) const
{
    // An empty container placed at (30, 40) gives a 0 by 0 rectangle at that point in its parent.
    return boundsUnder(matrix).value_or(QRectF(matrix.tx, matrix.ty, 0, 0));
}

QRectF DisplayObject::bounds() const
{
    return boundsOrOrigin({});
}

QRectF DisplayObject::boundsInParent() const
{
    return boundsOrOrigin(matrix());
}

QRectF DisplayObject::globalBounds() const
{
    return boundsOrOrigin(globalMatrix());
}

QRectF DisplayObject::getBounds(const Ref<DisplayObject>& space) const
{
    // Going up to an ancestor needs no inverse, so it is exact, and works while that ancestor is scaled to nothing.
    Matrix upwards;
    for (const DisplayObject* object = this; object; object = object->_parent.get()) {
        if (space == object)
            return boundsOrOrigin(upwards);
        upwards = upwards.then(object->matrix());
    }
    // By now upwards leads to the root. A space that is scaled to nothing has no inverse, and
    // gives an empty rectangle.
    const auto downwards = space->globalMatrix().inverted();
    return downwards ? boundsOrOrigin(upwards.then(*downwards)) : QRectF();
}

QPointF DisplayObject::localToGlobal(QPointF point) const
{
    return globalMatrix().map(point);
}

QPointF DisplayObject::globalToLocal(QPointF point) const
{
    const auto inverse = globalMatrix().inverted();
    return inverse ? inverse->map(point) : QPointF();
}

bool DisplayObject::hitTestObject(const Ref<DisplayObject>& other) const
{
    return globalBounds().intersects(other->globalBounds());
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const
{
    // The point is in global coordinates. The shape is looked at only when the cheaper box test
    // has passed.
    return globalBounds().contains(x, y) && (!shapeFlag || HitTest::covers(*this, globalToLocal({x, y})));
}

QPointF DisplayObject::mousePosition() const
{
    return globalToLocal(Stage::getInstance()->input().position());
}

void DisplayObject::startDrag(bool lockCenter, std::optional<QRectF> limits)
{
    Stage::getInstance()->input().startDrag(*this, lockCenter, limits);
}

void DisplayObject::stopDrag()
{
    if (Stage::hasInstance())
        Stage::getInstance()->input().stopDrag();
}

void DisplayObject::invalidate()
{
    DisplayObject* object = this;
    // The climb ends at a hidden object, a mask or the root. A hidden object reports nothing
    // unless it is a mask itself. A mask reports to the stage of the object it masks, since it may
    // hang elsewhere or have no parent.
    while (object->_visible && object->_parent && !object->_masked)
        object = object->_parent.get();
    if (object->_masked) {
        if (const auto stage = object->_masked->stage())
            static_cast<DisplayObject&>(*stage).pictureChanged();
    } else if (object->_visible) {
        object->pictureChanged();
    }
}

EventDispatcher* DisplayObject::bubbleTarget() const
{
    return _parent.get();
}

void DisplayObject::listenerAdded(const QString& type)
{
    // The frame clock gets to know an object only through such a listener.
    if (type == QLatin1String(ENTER_FRAME))
        FrameClock::follow(*this);
    else if (isPointerEvent(type))
        _hasPointerListeners = true;
}

} // namespace kardelo
