#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

#include <deque>

namespace kardelo {

class KardeloCardModel;
class KardeloCardView;

/// Deals to each seat in turn, turns up the joker and reveals the own hand. It ends with `Event::COMPLETE`.
///
/// The clip's timeline does the moving; this class steers it past the stretches of the seats that are empty.
class CardDealerAnimation : public KardeloSprite {
public:
    /// The lowest seat is the player's own. The others count from 1 to 4.
    CardDealerAnimation(std::vector<int> seats, const Ref<KardeloCardModel>& joker);

    void cleanUp() override;

    /// The open card and the own hand. A card that is missing when its time comes stays face down.
    Ref<KardeloCardModel> lastcard_info;
    std::vector<Ref<KardeloCardModel>> cardsArr;

private:
    enum class Phase { OwnHand, OtherSeats, Reveal };

    void step();
    void createCards();
    void dealOwnHand();
    void dealOtherSeats();
    void reveal();
    void revealCard(size_t index);
    void stopStepping();
    void onRemoved();

    /// The other seats that have yet to be dealt, in order.
    std::deque<int> _seats;
    Ref<KardeloCardModel> _joker;
    Ref<KardeloCardView> _jokerView;
    Ref<KardeloCardView> _openCardView;
    std::vector<Ref<KardeloCardView>> _handViews;
    Phase _phase = Phase::OwnHand;
};

} // namespace kardelo
