#pragma once

#include "localserver/tables/Random.h"
#include "localserver/tables/Rules.h"
#include "localserver/tables/TablePlan.h"

namespace kardelo::server {

/// Where each of the 104 cards of a round lies. It moves cards and knows nothing of turns.
class Piles {
public:
    /// Deals. Those of `luckySeats` whose hand the plan leaves open get one that wins as it is.
    Piles(const std::vector<int>& seats, const DealPlan& plan, const std::vector<int>& luckySeats, Random random);

    Card joker() const { return _joker; }
    /// In order of receipt.
    const Cards& hand(int seat) const { return _hands.at(seat); }
    std::optional<Card> openCard() const;
    bool isDeckEmpty() const { return _closed.empty(); }
    Cards allCards() const;

    Card drawClosed(int seat) { return draw(_closed, seat); }
    Card drawOpen(int seat) { return draw(_open, seat); }
    /// False when the seat does not hold the card.
    bool discard(int seat, Card card);
    /// Shuffles the open pile, but for its top card, into a new deck.
    void reshuffle();

private:
    Card draw(Cards& pile, int seat);
    Cards takeNamed(const QString& names);
    void fillUp(Cards& cards, std::size_t size);
    Cards takeWinningHand();
    Cards takeRun(int length);

    Random _random;
    std::map<int, Cards> _hands;
    /// The top of a pile is its last card.
    Cards _closed = fullPack();
    Cards _open;
    Card _joker;
};

} // namespace kardelo::server
