/*
 * Carries the local player's turn from draw to discard. A click on a deck first passes
 * drawRefusal(); an open-deck card then enters the hand at once, while a closed-deck draw only
 * asks the server and its card comes in later through pickCard(). Either way the hand now waits
 * for a discard, and a drop or a double click can reach discard(). That method sends the card to
 * the server in ordinary play, or hands it to discardIntoSlot() while a show waits for one.
 */
#include "client/rummy/controllers/RummyGameController.h"

#include "client/Global.h"
#include "client/common/utils/Guarded.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/coreextensions/rummygame/DiscardOffer.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/RummyGameEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/TableRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/game/RoomKind.h"
#include "client/rummy/ui/screens/game/Table.h"
#include "client/rummy/ui/screens/game/gamelog/GameLog.h"
#include "client/rummy/ui/screens/game/rummygame/Deck.h"
#include "client/rummy/ui/screens/game/rummygame/DiscardAreaDisplay.h"
#include "client/rummy/ui/screens/game/rummygame/Joker.h"
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"
#include "client/rummy/utils/RummyUtilities.h"

namespace kardelo {

void RummyGameController::deckCardClickListener(const RummyGameEvent& event)
{
    guarded("RummyGameController.deckCarcClickListener", [&] {
        if (const auto refusal = drawRefusal()) {
            callOut(*refusal);
            return setDecksEnabled(false);
        }

        // A click from anything but the open deck counts as a closed-deck draw. An open card of
        // the joker's rank, say a 7 when the joker is a 7, is refused by returning early: no draw
        // is recorded and the decks are not switched off, so the closed deck can still be chosen.
        if (event.target() != _view->openDeck())
            drawFromClosedDeck();
        else if (_view->openDeck()->card()->model()->rank() == _view->joker()->card()->model()->rank())
            return callOut("messages.PickDiscardedJokerErrorMessage");
        else
            drawFromOpenDeck();

        callOut("messages.DiscardCardMessage");
        setWaitingToDiscard(true);
        // Set before a closed-deck card has arrived, so that drawRefusal() turns down a second
        // click in the meantime.
        _pickedForTheRound = true;
        setDecksEnabled(false);
    });
}

std::optional<QString> RummyGameController::drawRefusal() const
{
    if (!_isMyTurn)
        return GameData::get().isSpectator ? "messages.PickErrorSpectator" : "messages.NotYourTurnMessage";
    if (_pickedForTheRound)
        return "messages.PickErrorMessage";
    return std::nullopt;
}

void RummyGameController::deckUnderlayClickListener() const
{
    guarded("RummyGameController.deckUnderlayClickListener", [&] {
        // During the player's turn only a hand of more than 13 cards brings a message. At 13 the
        // draw is still open, or its card is still on the way, and the click is ignored.
        if (!_isMyTurn)
            callOut(GameData::get().isSpectator ? "messages.PickErrorMessage" : "messages.NotYourTurnMessage");
        else if (_meldAreaController->getNumberOfCards() > CARDS_IN_HAND)
            callOut("messages.PickErrorMessage");
    });
}

void RummyGameController::drawFromOpenDeck()
{
    hideDemoDrawPrompt();
    const Card& top = _view->openDeck()->card()->model();
    pickCard(top);
    _view->openDeck()->resetCard();
    SFSEventsHandler::getInstance()->pickCardRequest(PickCardRequest::FROM_DISCARD_PILE);
    screen()->gameChatBox()->AddChatMessage(localised("messages.CardPickMessage"), top);
}

void RummyGameController::drawFromClosedDeck() const
{
    SFSEventsHandler::getInstance()->pickCardRequest(PickCardRequest::FROM_DECK);
    hideDemoDrawPrompt();
}

void RummyGameController::hideDemoDrawPrompt() const
{
    // The exchange clears the flag as it reads it, so the arrow is taken down once for each time
    // the flag was set.
    if (std::exchange(Global::get().isDemoOpenClicked, false))
        screen()->showNoArrow();
}

void RummyGameController::pickCard(const Card& card)
{
    // Remembered so that timerListener() can throw this card when a show's time runs out.
    _lastPickedCard = newViewOf(card);
    _meldAreaController->addCard(_lastPickedCard);
}

Ref<KardeloCardView> RummyGameController::newViewOf(const Card& card)
{
    // A view writes into its model, so no two views may share one.
    return RummyUtilities::getCard(make<KardeloCardModel>(card->rank(), card->suit()));
}

bool RummyGameController::waitingToDiscard() const
{
    return _meldAreaController->waitingToDiscard();
}

void RummyGameController::setWaitingToDiscard(bool waiting)
{
    _meldAreaController->setWaitingToDiscard(waiting);
    // Double clicks need no such step, because cardDoubleClickListener() checks the hand's flag
    // itself.
    if (!waiting)
        return _meldAreaController->removeEventListeners(RummyGameEvent::MELD_AREA_CARD_DISCARD, this);

    if (!isSingleRoundRoom(*GameData::get().room))
        table()->setDeclareBtnEnabled(true);
    _meldAreaController->addEventListener(RummyGameEvent::MELD_AREA_CARD_DISCARD, this,
                                          &RummyGameController::discardCardDropListener);
}

void RummyGameController::discardCardDropListener(const RummyGameEvent& event)
{
    guarded("RummyGameController.discardCardDropListener", [&] {
        const auto offer = DiscardOffer::fromValue(event.eventData());
        if (waitingToDiscard() && isOnTarget(offer))
            discard(offer.card);
    });
}

bool RummyGameController::isOnTarget(const DiscardOffer& offer) const
{
    // An offer without a rectangle has no position to test, so it is accepted as it is.
    if (!offer.rect)
        return true;
    // While a show waits for its card, the slot takes the place of the open deck. If slotTarget()
    // is empty by then, the drop is not a discard.
    Ref<DisplayObject> target = _view->openDeck();
    if (_showFlowState == SHOW_WAITING_TO_DISCARD)
        target = slotTarget();
    return target && offer.rect->intersects(target->globalBounds());
}

void RummyGameController::cardDoubleClickListener(const RummyGameEvent& event)
{
    if (!waitingToDiscard())
        return;
    discard(event.eventData().as<KardeloCardView>());
    if (_showFlowState != SHOW_NOT_INITIALIZED)
        hideDemoSortPrompt();
    // The glow is still running at this point, so the state has not moved on although the card has
    // been given up.
    if (_showFlowState == SHOW_WAITING_TO_DISCARD)
        table()->setDeclareBtnEnabled(false);
}

void RummyGameController::discard(const Ref<KardeloCardView>& cardView, bool isForced)
{
    const Card card = cardView->model();
    // Comes first so that another click or drop finds the hand no longer waiting and cannot
    // discard twice.
    setWaitingToDiscard(false);
    _meldAreaController->discardCard(cardView);
    // The drawn card moves from _lastPickedCard into this record. It is null when a closed-deck
    // card has not arrived yet.
    _unconfirmedDiscard = {cardView, std::exchange(_lastPickedCard, nullptr)};

    // No DiscardRequest goes out for a show: the card travels with the cards that declareShow()
    // submits after the glow.
    if (_showFlowState == SHOW_WAITING_TO_DISCARD)
        return discardIntoSlot(card, isForced);
    if (_showFlowState == SHOW_NOT_INITIALIZED) {
        Communicator::getInstance()->sendRequest(DiscardRequest(card));
        hideDemoSortPrompt();
        screen()->replaceStalePrompt("messages.NotYourTurnMessage");
    }
    updateOpenDeck(card);
}

} // namespace kardelo
