/*
 * Turns the dragging of a deck card into a bubbling request to discard or move it, once the card
 * is out of the selection.
 */
#include "client/rummy/coreextensions/rummygame/view/DeckView.h"

#include "client/rummy/core/controller/HandCardsController.h"
#include "client/rummy/core/events/CardCoreEvent.h"

namespace kardelo {

void DeckView::onCardMoved(const Ref<CardView>& card)
{
    card->setCardSelected(false);
    // The hand learns of the deselection before the event goes out, so listeners meet an
    // up-to-date selection.
    hand()->updatedSelectedCards(card);
    card->dispatchEvent(CardCoreEvent(CardCoreEvent::CARD_DISCARD_SELECTED_CARDS_N_MOVE, true));
}

} // namespace kardelo
