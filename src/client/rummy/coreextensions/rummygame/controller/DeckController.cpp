/*
 * Shows a deck without buttons and reports a dragged card as an event.
 */
#include "client/rummy/coreextensions/rummygame/controller/DeckController.h"

#include "client/rummy/events/RummyGameEvent.h"

namespace kardelo {

DeckController::DeckController(const Ref<BaseModel>& model) : RummyHandCardsController(model)
{
    _showButtons = false;
}

void DeckController::discardSelectionNMove(const Ref<CardView>& card)
{
    // The base method is not called, so no drag starts here.
    dispatchEvent(RummyGameEvent(RummyGameEvent::DECK_CARD_MOVE, card));
}

} // namespace kardelo
