#pragma once

#include "localserver/tables/Card.h"

namespace kardelo::server {

constexpr int HAND_SIZE = 13;
constexpr int SMALLEST_MELD = 3;
constexpr int FIRST_DROP_PENALTY = 20;
constexpr int LATER_DROP_PENALTY = 40;
/// Also what a wrong show costs.
constexpr int HIGHEST_PENALTY = 80;

/// What a group of cards is, from worst to best.
enum class Meld { None, ImpureSet, PureSet, ImpureSequence, PureSequence };

constexpr bool isSequence(Meld meld)
{
    return meld >= Meld::ImpureSequence;
}

/// The rules of one round, in which every card of the open joker's rank is wild.
class Rules {
public:
    explicit Rules(Card joker) : _wildRank(joker.rank) {}

    bool isWild(Card card) const { return card.rank == _wildRank; }
    int points(Card card) const;

    /// The best that the cards make, in whatever order they lie. A wild card in its own place leaves a meld pure.
    Meld judge(const Cards& group) const;
    /// Thirteen cards in melds, with two sequences of which one is pure.
    bool isValidShow(const Groups& groups) const;
    /// What a losing hand costs: its cards outside melds, or all of them when it has no pure sequence.
    int penalty(const Groups& groups) const;

private:
    int _wildRank;
};

} // namespace kardelo::server
