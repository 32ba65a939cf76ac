/*
 * Places the cards of a group on a phone, in one row or across two. The two-row layout starts
 * where the hand says and returns where the group ends, so that the next group can follow on.
 */
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneLogicalGroupController.h"

#include "client/rummy/coreextensions/rummygame/controller/PhoneLayout.h"

namespace kardelo {

int SmartPhoneLogicalGroupController::rePositionCards(int startX, int gapIndex, int gapWidth)
{
    return layOutRow(startX, PhoneLayout::CARD_STEP, gapIndex, gapWidth != 0 ? PhoneLayout::GROUP_GAP : 0);
}

std::optional<QPointF> SmartPhoneLogicalGroupController::rePositionCardsXY(QPointF start, int gapIndex, int gapWidth)
{
    QPointF point = start;
    for (int i = 0; i < getNumChildren(); ++i) {
        // The gap is added before the row is checked, so it can push this card into the second
        // row.
        if (i == gapIndex && gapWidth != 0)
            point.rx() += PhoneLayout::GROUP_GAP;
        // Only a card at y 0 can wrap, so the second row never wraps again, however long it gets.
        if (point.y() == 0 && point.x() + PhoneLayout::CARD_WIDTH > PhoneLayout::ROW_WIDTH)
            point = {0, PhoneLayout::SECOND_ROW_Y};
        getChildAtPos(i)->getView()->setPosition(point);
        point.rx() += PhoneLayout::CARD_STEP;
    }
    // The last card shows whole.
    if (getNumChildren() > 0)
        point.rx() += PhoneLayout::CARD_WIDTH - PhoneLayout::CARD_STEP;
    // An empty group returns its start unchanged.
    return point;
}

} // namespace kardelo
