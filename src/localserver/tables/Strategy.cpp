/*
 * Picks a bot's moves by exhaustive search. Search lists the melds of up to five cards in a hand,
 * combines those that share no card, and keeps the layout that a given worth function rates
 * highest. wantsOpenCard and chooseMove rate layouts by nearness to a show, cheapestGroups by the
 * points they save. Search holds references to the rules and the hand, so both must outlive it.
 */
#include "localserver/tables/Strategy.h"

#include <bit>

namespace kardelo::server {

namespace {

/// A longer sequence is found as two.
constexpr std::size_t LONGEST_MELD = 5;

/// Some cards of a hand, one bit for each.
using Selection = unsigned;

/// Melds that share no card.
struct Layout {
    Selection melded = 0;
    /// Counted up to the two that a show needs.
    int sequences = 0;
    bool hasPureSequence = false;
    std::vector<Selection> melds;

    int size() const { return std::popcount(melded); }
    bool hasNeededSequences() const { return hasPureSequence && sequences == 2; }
};

/// Tries every way to lay a hand out in melds.
class Search {
public:
    using Worth = std::function<int(const Layout&)>;

    // _visited has eight entries for each set of cards: three low bits hold the sequence count, 0
    // to 2, and the pure flag. A hand of fourteen needs 8 * 16384 = 131072 entries.
    Search(const Rules& rules, const Cards& hand, Worth worth)
        : _rules(rules), _hand(hand), _worth(std::move(worth)), _visited(std::size_t(8) << hand.size())
    {
        Cards group;
        findMelds(group, 0, 0);
        visit({});
    }

    const Layout& best() const { return _best; }
    int bestWorth() const { return _bestWorth; }
    Cards looseCards() const { return cards(~_best.melded); }

    Groups meldedGroups() const
    {
        Groups groups;
        for (const Selection meld : _best.melds)
            groups.push_back(cards(meld));
        return groups;
    }

private:
    Cards cards(Selection selection) const
    {
        Cards selected;
        for (std::size_t index = 0; index < _hand.size(); ++index) {
            if (selection >> index & 1)
                selected.push_back(_hand[index]);
        }
        std::ranges::sort(selected, {}, [](Card card) { return std::pair(card.rank, card.suit); });
        return selected;
    }

    bool couldJoin(const Cards& group, Card card) const
    {
        // Two natural cards fit together when they share either suit or rank, but not both: 5 and
        // 6 of one suit, or fives of different suits, but not twins. This just thins the search;
        // judge decides.
        return _rules.isWild(card) || std::ranges::all_of(group, [&](Card other) {
                   return _rules.isWild(other) || (other.suit == card.suit) != (other.rank == card.rank);
               });
    }

    void findMelds(Cards& group, Selection selection, std::size_t first)
    {
        if (const Meld meld = _rules.judge(group); meld != Meld::None)
            _melds.emplace_back(selection, meld);
        for (std::size_t index = first; index < _hand.size() && group.size() < LONGEST_MELD; ++index) {
            if (!couldJoin(group, _hand[index]))
                continue;
            group.push_back(_hand[index]);
            // Going on from index + 1 builds each selection once, in hand order.
            findMelds(group, selection | 1u << index, index + 1);
            group.pop_back();
        }
    }

    void visit(const Layout& layout)
    {
        // The first layout found wins a tie. A worth of -1 equals the starting value, so such a
        // layout is not kept.
        if (const int worth = _worth(layout); worth > _bestWorth) {
            _bestWorth = worth;
            _best = layout;
        }
        for (const auto& [selection, meld] : _melds) {
            if (selection & layout.melded)
                continue;
            Layout next{layout.melded | selection, std::min(layout.sequences + isSequence(meld), 2),
                        layout.hasPureSequence || meld == Meld::PureSequence};
            // Layouts of the same cards with the same kinds of sequence are worth the same.
            if (std::exchange(_visited[next.melded << 3 | next.sequences << 1 | next.hasPureSequence], true))
                continue;
            next.melds = layout.melds;
            next.melds.push_back(selection);
            visit(next);
        }
    }

    const Rules& _rules;
    const Cards& _hand;
    Worth _worth;
    std::vector<char> _visited;
    std::vector<std::pair<Selection, Meld>> _melds;
    Layout _best;
    int _bestWorth = -1;
};

/// How near a layout is to a show.
int promise(const Layout& layout)
{
    constexpr int PURE_SEQUENCE_WORTH = 6;
    constexpr int SEQUENCE_WORTH = 3;
    // While a sequence is missing, enough cards must stay loose to make one.
    if (layout.size() > (layout.hasNeededSequences() ? HAND_SIZE : HAND_SIZE - SMALLEST_MELD))
        return -1;
    // Seven cards in a pure and an impure sequence give 7 + 6 + 2 * 3 = 19; a full show gives 13 +
    // 6 + 6 = 25.
    return layout.size() + layout.hasPureSequence * PURE_SEQUENCE_WORTH + layout.sequences * SEQUENCE_WORTH;
}

} // namespace

bool Strategy::wantsOpenCard(const Cards& hand, Card open) const
{
    // The card must raise the promise, not just keep it. A wild open card is refused first, as
    // Round does not let it be drawn.
    Cards withCard = hand;
    withCard.push_back(open);
    return !_rules.isWild(open) &&
           Search(_rules, withCard, promise).bestWorth() > Search(_rules, hand, promise).bestWorth();
}

Strategy::Move Strategy::chooseMove(const Cards& hand) const
{
    const Search search(_rules, hand, promise);
    // promise rejects layouts of more than thirteen cards, so a hand of fourteen leaves at least
    // one loose card to discard.
    const Cards loose = search.looseCards();
    // The least useful card goes; among equals the negated points pick the dearest.
    const Card discard = std::ranges::min(
        loose, {}, [&](Card card) { return std::pair(usefulness(card, loose), -_rules.points(card)); });
    // Thirteen melded cards get past promise only with the needed sequences, so these groups win.
    return {discard, search.best().size() == HAND_SIZE ? search.meldedGroups() : Groups()};
}

Groups Strategy::cheapestGroups(const Cards& hand) const
{
    const Search search(_rules, hand, [&](const Layout& layout) {
        int saved = 0;
        for (std::size_t index = 0; index < hand.size() && layout.hasPureSequence; ++index)
            saved += (layout.melded >> index & 1) * _rules.points(hand[index]);
        // Points come first and melded cards break ties, as a size of at most 13 stays below the
        // factor 14. Without a pure sequence nothing is saved, and just the size counts.
        return saved * (HAND_SIZE + 1) + layout.size();
    });
    Groups groups = search.meldedGroups();
    if (const Cards loose = search.looseCards(); !loose.empty())
        groups.push_back(loose);
    return groups;
}

/// How likely a loose card is to meld with other loose ones.
int Strategy::usefulness(Card card, const Cards& loose) const
{
    constexpr int WILD = 100;
    // loose holds the card itself, which adds -1, and a twin takes off 1 more. A 5 beside the 6
    // and 7 of its suit and a 5 of another scores -1 + 3 + 2 + 1 = 5.
    constexpr std::array SAME_SUIT_BY_DISTANCE{-1, 3, 2};
    if (_rules.isWild(card))
        return WILD;
    int total = 0;
    for (const Card other : loose) {
        const std::size_t distance = std::abs(other.rank - card.rank);
        if (other.suit != card.suit)
            total += distance == 0;
        else if (distance < SAME_SUIT_BY_DISTANCE.size())
            total += SAME_SUIT_BY_DISTANCE[distance];
    }
    return total;
}

} // namespace kardelo::server
