#pragma once

#include "client/rummy/coreextensions/rummygame/view/RummyHandCardsView.h"

namespace kardelo {

/// The view of a deck, in which a selected card is dragged like an unselected one.
class DeckView : public RummyHandCardsView {
public:
    using RummyHandCardsView::RummyHandCardsView;

protected:
    void onCardMoved(const Ref<CardView>& card) override;
};

/// The view of the open deck, which is centred like a hand.
class OpenDeckView : public DeckView {
public:
    using DeckView::DeckView;
};

/// The view of the closed deck, which stays at x 0.
class ClosedDeckView : public DeckView {
public:
    explicit ClosedDeckView(const Ref<HandCardsController>& controller) : DeckView(controller)
    {
        _alignDisabled = true;
    }
};

} // namespace kardelo
