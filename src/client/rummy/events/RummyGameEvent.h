#pragma once

#include "client/common/events/EventWithData.h"

namespace kardelo {

/// What the player did with the hand, the decks or the table's buttons. It takes (type, data, bubbles, cancelable).
class RummyGameEvent : public Cloneable<RummyGameEvent, EventWithData> {
public:
    /// The data is the card view that was chosen for discarding.
    static constexpr auto DECK_CARD_MOVE = "deckCardMove";
    /// The data is a map of "card" and "isForce".
    static constexpr auto DECK_CARD_DROP = "deckCardDrop";
    /// The data is a map of "card" and, after a drag, "rect".
    static constexpr auto MELD_AREA_CARD_DISCARD = "meldAreaCardDiscard";
    static constexpr auto DECLARE_BTN_CLICK = "declareButtonClick";
    static constexpr auto SUBMIT_BTN_CLICK = "submitButtonClick";
    /// The data is a map whose "type" is one of `SortTypes`.
    static constexpr auto SORT_BTN_CLICK = "sortButtonClick";
    /// The data is the card view.
    static constexpr auto CARD_DOUBLE_CLICK = "cardDoubleClick";
    static constexpr auto CARDS_UPDATE = "cardsUpdate";
    static constexpr auto DECK_CARD_CLICK = "deckCardClick";
    static constexpr auto DECK_UNDERLAY_CLICK = "deckUnderlayClick";

    using Cloneable::Cloneable;
};

} // namespace kardelo
