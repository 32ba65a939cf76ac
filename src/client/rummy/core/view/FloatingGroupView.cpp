/*
 * Moves a group of dragged cards with the pointer by listening to the stage, and sends events as
 * the group moves and when it is dropped. `startCardMove` notes where the drag began, and later
 * positions are worked out from that point. A drag ends with a release, with a pointer that
 * returns with no button held, or with a move that finds the view off the stage. All three go
 * through `onFloaterDrop`, which stops listening before it reports.
 */
#include "client/rummy/core/view/FloatingGroupView.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/core/events/FloatingGroupEvent.h"
#include "client/rummy/core/utils/Const.h"
#include "runtime/display/Stage.h"

namespace kardelo {

namespace {

constexpr double TAP_TRAVEL = 6;

} // namespace

void FloatingGroupView::startCardMove(int offset)
{
    // Listening comes first: whatever fails below, the release still brings the cards back.
    enableFloaterMove();
    Stage::getInstance()->addEventListener(PointerEvent::RELEASE, this, &FloatingGroupView::onFloaterDrop);
    Stage::getInstance()->addEventListener(PointerEvent::OVER, this, &FloatingGroupView::onPointerOver);

    guarded("FloaterGroupView", [&] {
        _start = parent()->mousePosition();
        _hasTravelled = false;
        _diffX = offset;
        _initialPosY = int(_start.y());
        // The height counts from the start of the drag: 0 here, and 20 after the pointer has gone
        // from 300 to 320.
        setPosition(_start.x() + _diffX, 0);
        // The reach of the cards on each side of the pointer, plus the margin. It is read after
        // `setPosition`, because `mouseX()` depends on where the view lies. With an offset of -50
        // and a width of 200, the reach is 50 and 150.
        _leftMargin = int(mouseX()) + Const::MARGINS;
        _rightMargin = int(width() - mouseX()) + Const::MARGINS;
    });
}

void FloatingGroupView::stopCardMove()
{
    _isMoving = false;
    Stage::getInstance()->removeEventListeners(this);
}

void FloatingGroupView::enableFloaterMove(bool enable)
{
    if (enable)
        Stage::getInstance()->addEventListener(PointerEvent::MOVE, this, &FloatingGroupView::onFloaterMove);
    else
        Stage::getInstance()->removeEventListener(PointerEvent::MOVE, this, &FloatingGroupView::onFloaterMove);
}

void FloatingGroupView::onFloaterMove(const PointerEvent& event)
{
    guarded("FloaterGroupView:onFloaterMove", [&] {
        _isMoving = true;
        if (!stage()) {
            onFloaterDrop();
            return;
        }

        const QPointF pointer = parent()->globalToLocal(event.stagePosition());
        const double x = parent()->globalToLocal({withinMargins(event.stageX()), event.stageY()}).x();
        setPosition(x + _diffX, pointer.y() - _initialPosY);
        // Once set, this holds until the next start, even if the pointer comes back. Both axes are
        // added: 4 across and 3 down make 7, which is over the limit.
        _hasTravelled |= (pointer - _start).manhattanLength() > TAP_TRAVEL;
        dispatchEvent(FloatingGroupEvent(FloatingGroupEvent::GROUP_MOVING, true));
    });
}

double FloatingGroupView::withinMargins(double stageX) const
{
    // The cards stop at the margin however fast the pointer crosses it. Those that lay beyond it may go back there.
    const double startX = parent()->localToGlobal(_start).x();
    // Including the start in both bounds also keeps the lower one from exceeding the upper on a
    // narrow stage, which `std::clamp` requires.
    return std::clamp(stageX, std::min<double>(_leftMargin, startX),
                      std::max<double>(stage()->stageWidth() - _rightMargin, startX));
}

void FloatingGroupView::onPointerOver(const PointerEvent& event)
{
    // The button was released where the stage could not hear it.
    if (_isMoving && !event.buttonDown())
        onFloaterDrop();
}

void FloatingGroupView::onFloaterDrop()
{
    guarded("FloaterGroupView.onFloaterDrop", [&] {
        stopCardMove();
        dispatchEvent(FloatingGroupEvent(FloatingGroupEvent::GROUP_DROPPED, true));
    });
}

} // namespace kardelo
