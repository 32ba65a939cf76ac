#pragma once

#include "client/rummy/ui/utils/Asset.h"

namespace kardelo {

class KardeloCardModel;
class KardeloCardView;

/// A pile on the table: its designed art with one card on top.
///
/// It dispatches the `RummyGameEvent` `DECK_CARD_CLICK` for a tap on the card, and `DECK_UNDERLAY_CLICK` for one that
/// falls through because the card is hidden or switched off.
class Deck : public Asset {
public:
    explicit Deck(const Ref<Sprite>& art);

    const Ref<KardeloCardView>& card() const { return _card; }
    void setCardEnabled(bool enabled);
    /// Shows the card face up. The server's "no card" changes nothing.
    void updateCard(const Ref<KardeloCardModel>& card);
    /// Hides the card, which keeps its suit and rank.
    void resetCard();

    void cleanUp() override;

private:
    Ref<Sprite> _underLay;
    Ref<KardeloCardView> _card;
};

/// The pile of discards.
class OpenDeck : public Deck {
public:
    using Deck::Deck;
};

/// The stock, whose card is never turned.
class ClosedDeck : public Deck {
public:
    using Deck::Deck;
};

} // namespace kardelo
