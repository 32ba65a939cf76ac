#pragma once

#include "client/rummy/coreextensions/rummygame/DiscardOffer.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"
#include "client/rummy/coreextensions/rummygame/view/MeldAreaView.h"

namespace kardelo {

/// The hand at the table: a drawn card comes in, and a card to discard is offered to the table.
///
/// An offer is a `RummyGameEvent::MELD_AREA_CARD_DISCARD` with a `DiscardOffer`. The card stays in the hand unless the
/// listener accepts with `discardCard`.
class MeldAreaController : public RummyHandCardsController {
public:
    using RummyHandCardsController::RummyHandCardsController;

    Ref<MeldAreaView> getView() { return BaseController::getView().cast<MeldAreaView>(); }

    /// Only while this is set does the hand offer cards.
    bool waitingToDiscard() const { return _waitingToDiscard; }
    void setWaitingToDiscard(bool waiting);

    /// Puts a free-standing card at the end of the hand, with the other lone cards.
    void addCard(const Ref<KardeloCardView>& card);
    /// Takes a card out and clears the selection. A card that is not in the hand stays where it is.
    void removeCard(const Ref<KardeloCardView>& card);
    void discardCard(const Ref<KardeloCardView>& card) { removeCard(card); }
    /// Ends a drag that would have become an offer, by placing the card where it is held. Says whether there was one.
    bool isMovingLastPickedCard();
    void centerStage() { getView()->centerStage(); }

    /// Empties the hand, including the card that was last dragged or offered.
    void resetCards();
    /// Ends all dragging for good.
    void clearFloatingGroup();

    void groupCards(const Ref<CardView>& card) override;
    int discardThisCard(const Ref<CardView>& card, bool withSnapshot) override;
    void discardSelectionNMove(const Ref<CardView>& card) override;

protected:
    void initChildren() override;
    Ref<HandCardsView> createView() override { return make<MeldAreaView>(this); }
    void placeCard() override;
    void resetCard(bool useSnapshot = true) override;
    void abandonDrag() override;

private:
    /// Takes the record of the dragged card, if there is one, and notes where it is now.
    std::optional<DiscardOffer> takeDraggedOffer();
    void report(const std::optional<DiscardOffer>& offer);

    /// The dragged card, when its drop is to be offered. It is set for the length of one drag at most.
    Ref<KardeloCardView> _discardingCard;
    bool _waitingToDiscard = false;
};

} // namespace kardelo
