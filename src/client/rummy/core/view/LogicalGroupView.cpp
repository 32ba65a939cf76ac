/*
 * Finds the index in the hand's view for a group's last card.
 */
#include "client/rummy/core/view/LogicalGroupView.h"

namespace kardelo {

void LogicalGroupView::addChild(const Ref<CardView>& card)
{
    int count = 0;
    for (const auto& group : _controller->getParentController()->childrenAs<LogicalGroupController>()) {
        count += group->getNumChildren();
        if (group == _controller)
            break;
    }
    // The group must already count the card: after a group of 3, the fourth card of the next goes
    // to index 6.
    addChildAt(card, count - 1);
}

} // namespace kardelo
