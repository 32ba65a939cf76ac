#pragma once

#include "client/rummy/coreextensions/rummygame/view/KardeloCardView.h"
#include "runtime/core/Value.h"

namespace kardelo {

/// A card that the player wants to discard: the data of the hand's `MELD_AREA_CARD_DISCARD` event.
///
///     const auto offer = DiscardOffer::fromValue(event.eventData());
struct DiscardOffer {
    Ref<KardeloCardView> card;
    /// Where on the stage the card was let go. None when its Discard button was tapped.
    std::optional<QRectF> rect;

    Value toValue() const;
    static DiscardOffer fromValue(const Value& data);
};

} // namespace kardelo
