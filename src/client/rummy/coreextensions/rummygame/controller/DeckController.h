#pragma once

#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"
#include "client/rummy/coreextensions/rummygame/view/DeckView.h"

namespace kardelo {

/// A deck shown as a row of groups. Its cards never float: dragging one dispatches `RummyGameEvent::DECK_CARD_MOVE`.
class DeckController : public RummyHandCardsController {
public:
    explicit DeckController(const Ref<BaseModel>& model);

    void discardSelectionNMove(const Ref<CardView>& card) override;
    void floaterGroupMoving() override {}
    void floaterGroupDropped() override {}

protected:
    Ref<HandCardsView> createView() override { return make<DeckView>(this); }
};

/// The pile of discarded cards.
class OpenDeckController : public DeckController {
public:
    using DeckController::DeckController;

protected:
    Ref<HandCardsView> createView() override { return make<OpenDeckView>(this); }
};

/// The pile to draw from.
class ClosedDeckController : public DeckController {
public:
    using DeckController::DeckController;

protected:
    Ref<HandCardsView> createView() override { return make<ClosedDeckView>(this); }
};

} // namespace kardelo
