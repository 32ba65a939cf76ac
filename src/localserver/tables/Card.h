#pragma once

#include "localserver/Service.h"

#include <compare>
#include <optional>

namespace kardelo::server {

/// A playing card, numbered as on the wire: hearts, spades, diamonds and clubs from 0; ace to king from 0.
struct Card {
    static constexpr int SUITS = 4;
    static constexpr int RANKS = 13;
    static constexpr int ACE = 0;

    int suit = 0;
    int rank = 0;

    /// Reads a name such as "AH", "10S" or "QD"; throws for any other text.
    static Card parse(const QString& name);
    /// Throws for a card that is out of range.
    static Card fromWire(const TypedObject& object);

    QString name() const;
    auto operator<=>(const Card&) const = default;
};

using Cards = std::vector<Card>;
using Groups = std::vector<Cards>;

/// Reads names parted by blanks.
Cards parseCards(const QString& names);
/// Reads groups parted by "|".
Groups parseGroups(const QString& names);
/// Two decks without printed jokers, in order.
Cards fullPack();

Cards flatten(const Groups& groups);
/// Removes one copy; false when there is none.
bool removeCard(Cards& cards, Card card);

/// Both numbers are -1 for no card.
TypedObject toWire(std::optional<Card> card);
TypedArray toWire(const Cards& cards);
TypedArray toWire(const Groups& groups);
Groups groupsFromWire(const TypedArray& slots);

std::ostream& operator<<(std::ostream& out, Card card);

} // namespace kardelo::server
