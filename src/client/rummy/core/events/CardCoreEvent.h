#pragma once

#include "runtime/core/Event.h"

namespace kardelo {

/// What the player did to a card. A card view sends it bubbling, and the hand's view stops it.
class CardCoreEvent : public Cloneable<CardCoreEvent> {
public:
    static constexpr auto CARD_SELECTED = "cardSelected";
    static constexpr auto CARD_DOUBLE_CLICK = "cardDoubleClick";
    /// A selected card was pressed, which drags the whole selection.
    static constexpr auto CARD_MOVED = "cardMoved";
    /// An unselected card was pressed and moved, which drops the selection and drags that card.
    static constexpr auto CARD_DISCARD_SELECTED_CARDS_N_MOVE = "discardSelectedCardsNMove";
    static constexpr auto GROUP_CARDS = "groupCards";
    static constexpr auto DISCARD_THIS_CARD = "discardThisCard";
    static constexpr auto FINISH_THIS_CARD = "finishThisCard";
    /// Sent by the hand controller after every drop.
    static constexpr auto CARD_DROPPED = "cardDropped";

    using Cloneable::Cloneable;

    /// For `CARD_DROPPED`: how many groups the hand has afterwards.
    int numGroups = 0;
};

} // namespace kardelo
