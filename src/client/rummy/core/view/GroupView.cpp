/*
 * Slides the cards of a group sideways, from a given position to the last.
 */
#include "client/rummy/core/view/GroupView.h"

#include "client/rummy/core/controller/ContainerController.h"
#include "runtime/display/PropertyTween.h"

namespace kardelo {

void GroupView::moveCards(double dx, int startIndex)
{
    constexpr Milliseconds DURATION = 20;

    const auto group = getController().cast<ContainerController>();
    for (int i = startIndex; i < group->getNumChildren(); ++i) {
        const auto card = group->getChildAtPos(i)->getView();
        // The target counts from where the card is now, even if an earlier slide is still running.
        PropertyTween::start(card, DURATION, {.x = card->x() + dx});
    }
}

} // namespace kardelo
