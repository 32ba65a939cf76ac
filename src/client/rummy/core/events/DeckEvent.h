#pragma once

#include "runtime/core/Event.h"

namespace kardelo {

/// News of a deck or a hand as a whole. A hand sends one of the two "formed" types whenever it has tidied itself.
class DeckEvent : public Cloneable<DeckEvent> {
public:
    static constexpr auto OPEN_DECK_CARD_REMOVED = "openDeckCardRemoved";
    static constexpr auto CLOSED_DECK_CARD_REMOVED = "closedDeckCardRemoved";
    static constexpr auto SHUFFLE_ANIMATION_FINISHED = "shuffleAnimationFinished";
    static constexpr auto SHUFFLE_FINISHED = "shuffleFinished";
    static constexpr auto CARD_DISCARD_FINISH = "cardDiscardFinish";
    static constexpr auto SORT_CARDS = "sortCards";
    static constexpr auto ONE_GROUP_FORMED = "oneGroupFormed";
    static constexpr auto MULTI_GROUP_FORMED = "multiGroupFormed";
    static constexpr auto DISCARD_CARD_OPEN_DECK = "openDeckClicked";
    static constexpr auto DISCARD_CARD_FINISH_SLOT = "finishSlotClicked";
    static constexpr auto MELD_AREA_ANIMATION_FINISHED = "meldAreaAnimationFinished";

    using Cloneable::Cloneable;

    QString cardName;
};

} // namespace kardelo
