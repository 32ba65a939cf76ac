#include "client/generic/ui/GestureScrollPane.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace kardelo {

namespace {

constexpr QSizeF DEFAULT_AREA(100, 400);
constexpr double TRACK_THICKNESS = 10;
constexpr double TRACK_ALPHA = 0.4;
constexpr double HEAD_INSET = 2;
constexpr double HEAD_ALPHA = 0.3;
/// The share of the speed that is left after a frame, and the speed at which a glide ends.
constexpr double GLIDE_DECAY = 0.9;
constexpr double RESTING_SPEED = 0.5;

} // namespace

GestureScrollPane::GestureScrollPane(Type type)
    : _type(type),
      _holder(addChild(make<Sprite>())),
      _areaMask(addChild(make<Shape>())),
      _scrollBar(addChild(make<Sprite>())),
      _scrollHead(_scrollBar->addChild(make<Shape>())),
      _speedKept(GLIDE_DECAY)
{
    _holder->setMask(_areaMask);
    // A drag or a glide then only moves a picture that is made once.
    _holder->setCacheAsBitmap(true);
    _areaMask->setCacheAsBitmap(true);
    _scrollBar->setName("scrollBar");
    _scrollBar->setVisible(false);
    // The bar appears under the finger, and would come between it and the item that it is tapping.
    _scrollBar->setInputEnabled(false);
    setArea(DEFAULT_AREA.width(), DEFAULT_AREA.height());
    addEventListener(PointerEvent::PRESS, this, &GestureScrollPane::onPress);
}

void GestureScrollPane::setArea(double width, double height)
{
    _area = {width, height};
    _areaMask->graphics().clear().beginFill(0x000000).drawRect(0, 0, width, height).endFill();
    graphics().clear().beginFill(0x000000, 0).drawRect(0, 0, width, height).endFill();
    _scrollBar->setPosition(pointAt(0, (_type == TYPE_VERTICAL ? width : height) - TRACK_THICKNESS));
    _scrollBar->graphics().clear().beginFill(0x000000, TRACK_ALPHA).drawRect(strip(areaLength(), 0)).endFill();
}

void GestureScrollPane::setSource(const Ref<Sprite>& content)
{
    content->setCacheAsBitmap(true);
    content->setPosition(0, 0);
    if (content->parent() == _holder)
        return;
    _holder->removeChildren();
    _holder->addChild(content);
}

void GestureScrollPane::scrollTo(double fraction)
{
    if (_dragStage)
        return;
    _speed = clamped(-overflow() * fraction) - scrollPosition();
    // The first step lands on the target. Only an end of the range would stop the steps that follow it.
    const bool runsIntoEnd = _speed > 0 ? fraction <= 0 : fraction >= 1;
    _speedKept = runsIntoEnd ? GLIDE_DECAY : 0;
    startGlide();
}

void GestureScrollPane::onPress(const PointerEvent& event)
{
    // An item's own listener may have taken the pane off the stage already.
    _dragStage = stage();
    if (!_dragStage)
        return;
    drawHead();
    placeHead();
    _scrollBar->setVisible(true);
    _dragOffset = along(globalToLocal(event.stagePosition())) - scrollPosition();
    _speedKept = GLIDE_DECAY;
    _dragStage->addEventListener(PointerEvent::MOVE, this, &GestureScrollPane::onMove);
    _dragStage->addEventListener(PointerEvent::RELEASE, this, &GestureScrollPane::onRelease);
}

void GestureScrollPane::onMove(const PointerEvent& event)
{
    const double position = clamped(along(globalToLocal(event.stagePosition())) - _dragOffset);
    _speed = position - scrollPosition();
    _holder->setPosition(pointAt(position));
    placeHead();
}

void GestureScrollPane::onRelease()
{
    std::exchange(_dragStage, nullptr)->removeEventListeners(this);
    startGlide();
}

void GestureScrollPane::startGlide()
{
    addEventListener(ENTER_FRAME, this, &GestureScrollPane::glide);
}

void GestureScrollPane::glide()
{
    if (_dragStage)
        return;
    if (std::abs(_speed) > RESTING_SPEED) {
        _holder->setPosition(pointAt(clamped(scrollPosition() + _speed)));
        _speed *= _speedKept;
        placeHead();
    } else {
        _scrollBar->setVisible(false);
        removeEventListener(ENTER_FRAME, this, &GestureScrollPane::glide);
    }
}

void GestureScrollPane::drawHead()
{
    _headLength = overflow() > 0 ? areaLength() / contentLength() * areaLength() : areaLength();
    _scrollHead->graphics().clear().beginFill(0xFFFFFF, HEAD_ALPHA).drawRect(strip(_headLength, HEAD_INSET)).endFill();
}

void GestureScrollPane::placeHead()
{
    const double range = overflow();
    const double fraction = range > 0 ? std::min(-scrollPosition() / range, 1.0) : 0;
    _scrollHead->setPosition(pointAt((areaLength() - _headLength) * fraction));
}

QPointF GestureScrollPane::pointAt(double distance, double across) const
{
    return _type == TYPE_VERTICAL ? QPointF(across, distance) : QPointF(distance, across);
}

QRectF GestureScrollPane::strip(double length, double inset) const
{
    return {pointAt(0, inset), pointAt(length, TRACK_THICKNESS - inset)};
}

} // namespace kardelo
