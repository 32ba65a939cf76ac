#pragma once

#include "localserver/tables/Rules.h"

namespace kardelo::server {

/// How a bot plays its cards. It sees its own hand and the open card, and nothing else.
class Strategy {
public:
    struct Move {
        Card discard;
        /// The thirteen cards to declare; empty when they would not win.
        Groups show;
    };

    explicit Strategy(Rules rules) : _rules(rules) {}

    bool wantsOpenCard(const Cards& hand, Card open) const;
    /// For a hand of fourteen cards.
    Move chooseMove(const Cards& hand) const;
    /// The grouping that costs least, with the loose cards last.
    Groups cheapestGroups(const Cards& hand) const;

private:
    int usefulness(Card card, const Cards& loose) const;

    Rules _rules;
};

} // namespace kardelo::server
