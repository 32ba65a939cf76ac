/*
 * Converts cards between numbers, short names and the objects of the wire, and offers helpers for
 * lists of them. Reading a card from a name or from the wire goes through `checked`, so a card
 * made from input can index the name tables. Lists may hold the same card twice, since the game
 * uses two decks.
 */
#include "localserver/tables/Card.h"

#include "runtime/core/Error.h"

#include <QStringList>

#include <ostream>

namespace kardelo::server {

namespace {

constexpr QLatin1StringView SUIT_LETTERS("HSDC");
constexpr std::array RANK_NAMES{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Takes the raw result of a search: -1 for an unknown suit and 13 for an unknown rank both fail
// the range check.
Card checked(qsizetype suit, qsizetype rank)
{
    if (suit < 0 || suit >= Card::SUITS || rank < 0 || rank >= Card::RANKS)
        throw Error("There is no such card");
    return {int(suit), int(rank)};
}

} // namespace

Card Card::parse(const QString& name)
{
    // All but the last letter is the rank, so "10S" splits into "10" and "S" and gives rank 9 of
    // suit 1.
    const auto rank = std::find(RANK_NAMES.begin(), RANK_NAMES.end(), name.left(name.size() - 1));
    return checked(SUIT_LETTERS.indexOf(name.right(1)), rank - RANK_NAMES.begin());
}

Card Card::fromWire(const TypedObject& object)
{
    return checked(object.getInt("Suit"), object.getInt("Rank"));
}

QString Card::name() const
{
    return QString(RANK_NAMES[rank]) + SUIT_LETTERS[suit];
}

Cards parseCards(const QString& names)
{
    Cards cards;
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts))
        cards.push_back(Card::parse(name));
    return cards;
}

Groups parseGroups(const QString& names)
{
    Groups groups;
    for (const QString& group : names.split('|', Qt::SkipEmptyParts))
        groups.push_back(parseCards(group));
    return groups;
}

Cards fullPack()
{
    Cards pack;
    // Index 13 gives suit 1, rank 0, the ace of spades. At 52 the suit wraps to 0 and the second
    // deck begins.
    for (int index = 0; index < 2 * Card::SUITS * Card::RANKS; ++index)
        pack.push_back({index / Card::RANKS % Card::SUITS, index % Card::RANKS});
    return pack;
}

Cards flatten(const Groups& groups)
{
    Cards cards;
    for (const Cards& group : groups)
        cards.insert(cards.end(), group.begin(), group.end());
    return cards;
}

bool removeCard(Cards& cards, Card card)
{
    const auto found = std::ranges::find(cards, card);
    if (found == cards.end())
        return false;
    // Erases by position, so the twin from the other deck stays.
    cards.erase(found);
    return true;
}

TypedObject toWire(std::optional<Card> card)
{
    return {{"Suit", card ? card->suit : -1}, {"Rank", card ? card->rank : -1}};
}

TypedArray toWire(const Cards& cards)
{
    TypedArray array;
    for (const Card card : cards)
        array.add(toWire(card));
    return array;
}

TypedArray toWire(const Groups& groups)
{
    TypedArray slots;
    for (const Cards& group : groups)
        slots.add(TypedObject{{"SlotID", slots.size()}, {"Sequence", toWire(group)}});
    return slots;
}

Groups groupsFromWire(const TypedArray& slots)
{
    Groups groups;
    for (const TypedValue& slot : slots) {
        Cards group;
        for (const TypedValue& card : slot.asObject().getArray("Sequence"))
            group.push_back(Card::fromWire(card.asObject()));
        // Slots left empty by the client are skipped, so later slots move up and no group in the
        // result is empty.
        if (!group.empty())
            groups.push_back(group);
    }
    return groups;
}

std::ostream& operator<<(std::ostream& out, Card card)
{
    return out << card.name().toStdString();
}

} // namespace kardelo::server
