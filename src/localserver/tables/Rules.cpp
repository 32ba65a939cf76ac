/*
 * Judges groups of cards by folding their suits and ranks into bits. judge names the best meld a
 * group makes, and isValidShow and penalty build on it, so that shows and losing hands are
 * measured alike.
 */
#include "localserver/tables/Rules.h"

#include <bit>

namespace kardelo::server {

namespace {

constexpr int HIGHEST_CARD_POINTS = 10;

/// Which suits and ranks some cards have, as bits.
struct Spread {
    unsigned suits = 0;
    unsigned ranks = 0;
    int count = 0;

    void add(Card card)
    {
        suits |= 1u << card.suit;
        ranks |= 1u << card.rank;
        ++count;
    }

    bool fitsSet() const { return std::popcount(ranks) <= 1 && std::popcount(suits) == count; }

    /// Whether the cards have places in one sequence of that length. An ace lies below the two or above the king.
    bool fitsSequence(int length) const
    {
        // Ranks 4, 5 and 6 set bits 4 to 6, so their span is 7 - 4 = 3.
        const auto span = [](unsigned bits) { return bits ? int(std::bit_width(bits)) - std::countr_zero(bits) : 0; };
        // Queen, king and ace are bits 11, 12 and 0, a span of 13; with the ace moved to bit 13
        // the span is 3.
        const unsigned aceHigh = (ranks & ~1u) | (ranks & 1u) << Card::RANKS;
        return std::popcount(suits) <= 1 && std::popcount(ranks) == count &&
               std::min(span(ranks), span(aceHigh)) <= length;
    }
};

} // namespace

int Rules::points(Card card) const
{
    if (isWild(card))
        return 0;
    return card.rank == Card::ACE ? HIGHEST_CARD_POINTS : std::min(card.rank + 1, HIGHEST_CARD_POINTS);
}

Meld Rules::judge(const Cards& group) const
{
    Spread all;
    Spread naturals;
    for (const Card card : group) {
        all.add(card);
        if (!isWild(card))
            naturals.add(card);
    }
    if (all.count < SMALLEST_MELD)
        return Meld::None;
    if (all.fitsSequence(all.count))
        return Meld::PureSequence;
    // Wild cards fill the gaps: 5, 7 and a wild card need 3 places and have 3. Three wild cards of
    // one rank pass here too, as no naturals are left to misfit.
    if (naturals.fitsSequence(all.count))
        return Meld::ImpureSequence;
    if (all.fitsSet())
        return Meld::PureSet;
    // A set holds at most one card of each suit, so wild cards must not take it past that number.
    return naturals.fitsSet() && all.count <= Card::SUITS ? Meld::ImpureSet : Meld::None;
}

bool Rules::isValidShow(const Groups& groups) const
{
    std::vector<Meld> melds;
    for (const Cards& group : groups)
        melds.push_back(judge(group));
    return flatten(groups).size() == HAND_SIZE && std::ranges::count(melds, Meld::None) == 0 &&
           std::ranges::count(melds, Meld::PureSequence) >= 1 && std::ranges::count_if(melds, isSequence) >= 2;
}

int Rules::penalty(const Groups& groups) const
{
    const bool hasPureSequence =
        std::ranges::any_of(groups, [this](const Cards& group) { return judge(group) == Meld::PureSequence; });
    int total = 0;
    for (const Cards& group : groups) {
        if (hasPureSequence && judge(group) != Meld::None)
            continue;
        for (const Card card : group)
            total += points(card);
    }
    return std::min(total, HIGHEST_PENALTY);
}

} // namespace kardelo::server
