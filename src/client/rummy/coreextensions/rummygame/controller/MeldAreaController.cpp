/*
 * Takes cards into and out of the player's hand, and turns drags and Discard taps into offers.
 * `discardSelectionNMove` records the card of a drag that is to end in an offer. `placeCard` and
 * `resetCard` use that record up, and `abandonDrag` drops it. In both endings the base class
 * finishes first and the offer goes out last, so a listener meets a hand that is already settled.
 */
#include "client/rummy/coreextensions/rummygame/controller/MeldAreaController.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/events/RummyGameEvent.h"

namespace kardelo {

void MeldAreaController::initChildren()
{
    RummyHandCardsController::initChildren();
    addOverlays();
}

void MeldAreaController::setWaitingToDiscard(bool waiting)
{
    _waitingToDiscard = waiting;
    // A drag under way goes on, but it now ends without an offer.
    if (!waiting)
        _discardingCard = nullptr;
}

void MeldAreaController::addCard(const Ref<KardeloCardView>& card)
{
    cancelDrag();
    if (groupOf(card))
        return;

    // Nobody keeps the controller of a free-standing card.
    auto controller = card->getController();
    if (!controller) {
        controller = ControllerFactory::createController<CardController>(card->model());
        // The view holds its controller weakly, so this local reference keeps the new one alive
        // until the group takes it.
        controller->setView(card);
    }
    card->setHighlightEnabled(true);

    removeSelectedButtons();
    const auto group = createGroup();
    appendChild(group);
    group->appendChild(controller);
    performCleanup(true);
    showSelectionButtons();
}

void MeldAreaController::removeCard(const Ref<KardeloCardView>& card)
{
    if (!card)
        return;
    guarded("MeldAreaController.removeCard", [&] {
        cancelDrag();
        clearMeldAreaState();
        // For a card outside the hand there is no group, but the selection is cleared and the
        // cleanup runs all the same.
        if (const auto group = groupOf(card))
            group->removeChild(card->getController());
        performCleanup(true);
    });
}

bool MeldAreaController::isMovingLastPickedCard()
{
    return guarded("MeldAreaController.isMovingLastPickedCard", [&] {
        if (!_discardingCard)
            return false;
        // This also clears the record, so the `placeCard` that follows finds nothing to offer.
        abandonDrag();
        placeCard();
        return true;
    });
}

void MeldAreaController::resetCards()
{
    guarded("MeldAreaController.resetCards", [&] { removeAllChildren(); });
}

void MeldAreaController::clearFloatingGroup()
{
    cancelDrag();
    destroyFloatingGroup();
}

void MeldAreaController::groupCards(const Ref<CardView>& card)
{
    RummyHandCardsController::groupCards(card);
    centerStage();
}

int MeldAreaController::discardThisCard(const Ref<CardView>& card, bool /*withSnapshot*/)
{
    if (_waitingToDiscard)
        report(DiscardOffer{.card = card.cast<KardeloCardView>()});
    // The result is 1 whether or not an offer went out.
    return 1;
}

void MeldAreaController::discardSelectionNMove(const Ref<CardView>& card)
{
    RummyHandCardsController::discardSelectionNMove(card);
    // The base class decides whether a drag starts, so the card is recorded only afterwards, and
    // only if one did.
    if (_waitingToDiscard && isDragging())
        _discardingCard = card.as<KardeloCardView>();
}

void MeldAreaController::placeCard()
{
    // The bounds are read before the base class moves the card, so the offer tells where the card
    // was let go.
    const auto offer = takeDraggedOffer();
    RummyHandCardsController::placeCard();
    report(offer);
}

void MeldAreaController::resetCard(bool useSnapshot)
{
    const auto offer = takeDraggedOffer();
    RummyHandCardsController::resetCard(useSnapshot);
    report(offer);
}

void MeldAreaController::abandonDrag()
{
    RummyHandCardsController::abandonDrag();
    _discardingCard = nullptr;
}

std::optional<DiscardOffer> MeldAreaController::takeDraggedOffer()
{
    // Emptying the record here limits each drag to one offer.
    const auto card = std::exchange(_discardingCard, nullptr);
    if (!card)
        return std::nullopt;
    return DiscardOffer{card, card->globalBounds()};
}

void MeldAreaController::report(const std::optional<DiscardOffer>& offer)
{
    if (offer)
        dispatchEvent(RummyGameEvent(RummyGameEvent::MELD_AREA_CARD_DISCARD, offer->toValue()));
}

} // namespace kardelo
