/*
 * Deals the cards of a round and then moves them between the closed pile, the open pile and the
 * hands. A card leaves one place whenever it enters another, so none is lost or doubled. The end
 * of each pile's list is its top. The order of the deal matters: first the cards that the plan
 * names, then winning hands for lucky seats, then chance for the gaps.
 */
#include "localserver/tables/Piles.h"

#include "runtime/core/Error.h"

namespace kardelo::server {

Piles::Piles(const std::vector<int>& seats, const DealPlan& plan, const std::vector<int>& luckySeats, Random random)
    : _random(random)
{
    _random.shuffle(_closed);

    // Everything that is named is set aside before chance may take it.
    for (const int seat : seats)
        _hands[seat] = takeNamed(plan.hands.contains(seat) ? plan.hands.at(seat) : QString());
    Cards joker = takeNamed(plan.joker);
    _open = takeNamed(plan.openCard);
    const Cards top = takeNamed(plan.deck);
    for (const int seat : luckySeats) {
        // A hand named by the plan, even in part, goes before luck.
        if (_hands[seat].empty())
            _hands[seat] = takeWinningHand();
    }

    for (auto& [seat, hand] : _hands)
        fillUp(hand, HAND_SIZE);
    fillUp(joker, 1);
    fillUp(_open, 1);
    _joker = joker.front();
    // Put back last, or the filling above would deal these cards out. They are reversed because
    // drawing takes from the end: for "4C 7D" the pile ends in 7D, 4C, and 4C is drawn first.
    _closed.insert(_closed.end(), top.rbegin(), top.rend());
}

std::optional<Card> Piles::openCard() const
{
    return _open.empty() ? std::nullopt : std::optional(_open.back());
}

Cards Piles::allCards() const
{
    Groups places{_closed, _open, {_joker}};
    for (const auto& [seat, hand] : _hands)
        places.push_back(hand);
    return flatten(places);
}

bool Piles::discard(int seat, Card card)
{
    if (!removeCard(_hands.at(seat), card))
        return false;
    _open.push_back(card);
    return true;
}

void Piles::reshuffle()
{
    // The top open card stays where it is, so the open pile must not be empty here.
    _closed.insert(_closed.end(), _open.begin(), _open.end() - 1);
    _open.erase(_open.begin(), _open.end() - 1);
    _random.shuffle(_closed);
}

Card Piles::draw(Cards& pile, int seat)
{
    // The pile must have a card; it is copied into the hand before it is removed.
    const Card card = _hands.at(seat).emplace_back(pile.back());
    pile.pop_back();
    return card;
}

Cards Piles::takeNamed(const QString& names)
{
    const Cards cards = parseCards(names);
    for (const Card card : cards) {
        // The closed pile holds two of each card at the start, so a third request finds none,
        // wherever the first two went.
        if (!removeCard(_closed, card))
            throw Error("The deal names a third " + card.name());
    }
    return cards;
}

void Piles::fillUp(Cards& cards, std::size_t size)
{
    if (cards.size() > size)
        throw Error("The deal names too many cards for one place");
    for (; cards.size() < size; _closed.pop_back())
        cards.push_back(_closed.back());
}

Cards Piles::takeWinningHand()
{
    // One run of four and three of three make the thirteen cards of a hand.
    return flatten({takeRun(4), takeRun(3), takeRun(3), takeRun(3)});
}

Cards Piles::takeRun(int length)
{
    // Taking the lowest run each time leaves no gaps, so the pack has enough for every seat.
    for (const Card lowest : fullPack()) {
        Cards run;
        // Counting up from the king gives rank 13, which no card has, so a run ends there and does
        // not wrap to the ace.
        for (Card card = lowest; int(run.size()) < length && std::ranges::count(_closed, card) > 0; ++card.rank)
            run.push_back(card);
        // Nothing has been removed yet, so a run that falls short leaves the pile as it was.
        if (int(run.size()) < length)
            continue;
        for (const Card card : run)
            removeCard(_closed, card);
        return run;
    }
    throw Error("The deal leaves no winning hand for a bot");
}

} // namespace kardelo::server
