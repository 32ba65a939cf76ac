/*
 * Turns the place of a draggable thumb on its track into a position from 0 to 1, and reports it in
 * an event. The listeners for moves and releases sit on the stage, so a drag goes on when the
 * pointer leaves the thumb; start() therefore waits until there is a stage. A press begins the
 * drag, moves report during it, and the release ends it with a last report.
 */
#include "client/rummy/ui/utils/Scrollbar.h"

#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/events/GameEvent.h"
#include "runtime/display/Stage.h"

namespace kardelo {

Scrollbar::Scrollbar(const Ref<Sprite>& display) : _display(display)
{
    guarded("Scrollbar.Scrollbar()", [&] {
        addChild(display)->setPosition(0, 0);
        _thumb = display->child("seeker_mc");
        _track = display->child("bar_mc");
        addEventListener(ADDED_TO_STAGE, this, &Scrollbar::start);
    });
}

void Scrollbar::updateScroll(double position)
{
    // The test is negated so that it turns NaN away too.
    if (!(position >= 0 && position <= 1))
        return;
    // With a track of 200 and a thumb of 50 the range is 150, and position 0.5 puts the thumb at
    // 75.
    _thumb->setY(position * range());
    report(position);
}

double Scrollbar::CurrentPosition() const
{
    // A thumb as tall as its track has no range, and the check avoids dividing by zero.
    return range() > 0 ? _thumb->y() / range() : 0;
}

void Scrollbar::cleanUp()
{
    if (std::exchange(_isPressed, false))
        _thumb->stopDrag();
    removeEventListeners(ADDED_TO_STAGE, this);
    if (_thumb)
        _thumb->removeEventListeners(this);
    if (_heardStage)
        _heardStage->removeEventListeners(this);
    _thumb = _track = nullptr;
    Utilities::cleanUpDisplay(std::exchange(_display, nullptr));
}

void Scrollbar::start()
{
    // Without this, a return to the stage would reset the thumb and add the listeners again.
    removeEventListener(ADDED_TO_STAGE, this, &Scrollbar::start);
    _thumb->setY(0);
    _thumb->addEventListener(PointerEvent::PRESS, this, &Scrollbar::onPress);
    _heardStage = stage();
    _heardStage->addEventListener(PointerEvent::MOVE, this, &Scrollbar::onMove);
    _heardStage->addEventListener(PointerEvent::RELEASE, this, &Scrollbar::onRelease);
}

void Scrollbar::onPress()
{
    _isPressed = true;
    // The rectangle has no width, which keeps the drag vertical.
    _thumb->startDrag(true, QRectF(0, 0, 0, std::max(range(), 0.0)));
}

void Scrollbar::onMove()
{
    if (_isPressed)
        report(CurrentPosition());
}

void Scrollbar::onRelease()
{
    // The stage also hears releases that have nothing to do with this bar.
    if (!std::exchange(_isPressed, false))
        return;
    _thumb->stopDrag();
    report(CurrentPosition());
}

void Scrollbar::report(double position)
{
    dispatchEvent(GameEvent(SCROLL_STOP, true, false, {position}));
}

double Scrollbar::range() const
{
    return _track->height() - _thumb->height();
}

} // namespace kardelo
