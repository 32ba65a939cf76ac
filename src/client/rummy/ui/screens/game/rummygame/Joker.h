#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class KardeloCardModel;
class KardeloCardView;

/// Shows the open joker, whose rank is wild for the round.
class Joker : public KardeloSprite {
public:
    /// The card is turned by `angle` degrees.
    explicit Joker(double angle);

    void init(const Ref<KardeloCardModel>& card);
    const Ref<KardeloCardView>& card() const { return _card; }

private:
    Ref<KardeloCardView> _card;
};

} // namespace kardelo
