/*
 * Shifts a hand left by half its width and then tells the controller, so that the controller's
 * reaction sees the new place; without a rummy controller or container, x stays as it was.
 */
#include "client/rummy/coreextensions/rummygame/view/RummyHandCardsView.h"

#include "client/common/utils/Half.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"

namespace kardelo {

void RummyHandCardsView::centerStage()
{
    if (_alignDisabled) {
        setX(0);
        return;
    }

    const auto controller = getController().as<RummyHandCardsController>();
    const auto container = controller ? controller->displayContainer() : nullptr;
    if (!container)
        return;
    // Inside the container the width is measured in the container's coordinates, which takes
    // scaling into account. A width of 300 gives x -150.
    setX(-half(container->contains(this) ? getBounds(container).width() : width()));
    controller->onCenterStage();
}

} // namespace kardelo
