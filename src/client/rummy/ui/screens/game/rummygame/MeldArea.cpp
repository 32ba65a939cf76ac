/*
 * Connects the player's hand to the controller that runs it. The controller and its model are made
 * once, and each deal appends a new group to them. cleanUp must come between deals, or the former
 * groups would stay beside the new one.
 */
#include "client/rummy/ui/screens/game/rummygame/MeldArea.h"

#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/coreextensions/rummygame/model/MeldAreaModel.h"
#include "client/rummy/coreextensions/rummygame/model/RummyLogicalGroupModel.h"

namespace kardelo {

MeldArea::MeldArea()
    : _controller(ControllerFactory::createController<SmartPhoneHandCardsController>(make<MeldAreaModel>(this)))
{
    _controller->setHighlightsEnabled(true);
}

int MeldArea::init(const std::vector<Ref<KardeloCardModel>>& cards, int maxCards)
{
    CardList dealt;
    for (const auto& card : cards)
        dealt.push_back(card->data());
    _controller->appendChild(ControllerFactory::createController(make<RummyLogicalGroupModel>(dealt)));

    const auto view = _controller->getView();
    // The view is a child already unless this is the first deal or cleanUp has removed it.
    if (!contains(view))
        addChild(view);
    view->centerStage();

    _maxCards = maxCards;
    // With a maximum of 14, 16 cards give 2, and 13 give 0 instead of -1.
    return std::max(int(cards.size()) - maxCards, 0);
}

void MeldArea::cleanUp()
{
    // This also ends a drag, which listens to the stage.
    _controller->removeAllChildren();
    removeChildren();
}

} // namespace kardelo
