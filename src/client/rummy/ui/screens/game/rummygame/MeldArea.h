#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class KardeloCardModel;
class SmartPhoneHandCardsController;

/// The part of the table that holds the player's own hand.
class MeldArea : public KardeloSprite {
public:
    MeldArea();

    /// Lays out the dealt cards as one group, all of them. Returns how many there are beyond `maxCards`.
    int init(const std::vector<Ref<KardeloCardModel>>& cards, int maxCards);

    const Ref<SmartPhoneHandCardsController>& controller() const { return _controller; }
    int maxCards() const { return _maxCards; }

    void cleanUp() override;

private:
    Ref<SmartPhoneHandCardsController> _controller;
    int _maxCards = 0;
};

} // namespace kardelo
