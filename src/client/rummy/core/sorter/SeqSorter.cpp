/*
 * Proposes groups of runs, suit by suit. A valid group that `breakTheGroup` would leave whole is
 * kept; the other cards are pooled by suit, sorted by rank and put through `breakTheGroup`
 * themselves. There a pure run is cut by `addInThrees`, and anything else by `cutIntoRuns` and
 * `gatherLeftovers`. If that does not yield more pure sequences, `splitOffAceHighRun` has its
 * turn, because the judge knows the ace only as low.
 */
#include "client/rummy/core/sorter/SeqSorter.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/core/model/CardModel.h"
#include "client/rummy/coreextensions/rummygame/controller/MeldAreaController.h"
#include "client/rummy/ui/DummyMeldArea.h"

namespace kardelo {

namespace {

constexpr int RUN_LENGTH = 3;

/// Asks a throwaway hand what the group sorter judge makes of the cards.
bool isPureSequence(const TripleList& cards)
{
    CardList values;
    for (const auto& card : cards)
        values.push_back({card.suit, card.rank});

    const auto trial = make<DummyMeldArea>(std::vector<CardList>{values});
    const auto group = trial->controller()->getChildAtPos(0);
    group->setDirty();
    // The level must match exactly, so a run that needs wild cards does not count as pure.
    return group->sortLevel() == Sorter::LEVEL_SEQ;
}

/// Adds the cards in pieces of three, of which the last takes the one or two left over.
void addInThrees(Grouping& pieces, std::span<const CardTriple> cards)
{
    while (!cards.empty()) {
        // Fewer than six cards stay together: 7 cards become 3 and 4, and 8 become 3 and 5.
        const auto length = cards.size() < 2 * RUN_LENGTH ? cards.size() : RUN_LENGTH;
        pieces.emplace_back(cards.begin(), cards.begin() + length);
        cards = cards.subspan(length);
    }
}

Grouping cutIntoRuns(const TripleList& all)
{
    TripleList cards;
    TripleList repeats;
    // A card of the same rank as the last one kept is set aside, so that 3, 4, 4, 5 still reads as
    // the run 3, 4, 5.
    for (const auto& card : all)
        (!cards.empty() && cards.back().rank == card.rank ? repeats : cards).push_back(card);

    Grouping pieces;
    if (!repeats.empty())
        pieces.push_back(repeats);

    const auto continuesRun = [&](std::size_t i) { return i < cards.size() && cards[i].rank == cards[i - 1].rank + 1; };
    // For example, 3, 4, 9, J is cut into 3, 4, 9 and J, while 3, 4, 8, 9 is cut into 3, 4 and 8,
    // 9.
    for (std::size_t start = 0, end = 0; start < cards.size(); start = end) {
        end = start + 1;
        while (continuesRun(end))
            ++end;
        // A run that is too short takes the next card along, unless that card starts a run of its own.
        if (end - start < RUN_LENGTH && end < cards.size() && !continuesRun(end + 1))
            ++end;
        addInThrees(pieces, std::span(cards).subspan(start, end - start));
    }
    return pieces;
}

Grouping gatherLeftovers(const Grouping& pieces)
{
    Grouping merged;
    TripleList leftovers;
    for (const auto& piece : pieces) {
        // Length alone decides here: 3, 4, 9 stays a piece although it is no run.
        if (piece.size() >= RUN_LENGTH)
            merged.push_back(piece);
        else
            leftovers.insert(leftovers.end(), piece.begin(), piece.end());
    }
    if (!leftovers.empty())
        merged.push_back(leftovers);
    return merged;
}

/// Parts a leading ace, with the king, the queen and what continues them, from the other cards.
Grouping splitOffAceHighRun(const TripleList& cards)
{
    if (cards.front().rank != CardModel::RANK_A)
        return {cards};

    TripleList chain;
    TripleList rest(cards.begin() + 1, cards.end());
    // Walks down from the last card, wanting 13, then 12 and so on. A, 5, Q, K gives A, Q, K and
    // 5. The split happens only on meeting a card that does not fit, so A, J, Q, K stays whole.
    for (int i = int(rest.size()) - 1; i >= 0; --i) {
        if (rest[i].rank == CardModel::RANK_K - int(chain.size())) {
            chain.insert(chain.begin(), rest[i]);
            rest.erase(rest.begin() + i);
        } else if (chain.size() >= 2) {
            chain.insert(chain.begin(), cards.front());
            return {chain, rest};
        }
    }
    return {cards};
}

} // namespace

Grouping SeqSorter::sort()
{
    Grouping grouping;
    guarded("SeqSorter.sort()", [&] {
        std::array<TripleList, CardModel::SUIT_CLUB + 1> bySuit;
        for (const auto& group : readGroups()) {
            const auto cards = triplesOf(*group);
            if (group->sortLevel() > LEVEL_NONE && breakTheGroup(cards).size() == 1) {
                grouping.push_back(cards);
                continue;
            }
            for (const auto& card : cards)
                bySuit[card.suit].push_back(card);
        }

        TripleList singles;
        for (auto& bucket : bySuit) {
            // `cutIntoRuns` compares neighbours and `splitOffAceHighRun` looks for the ace in
            // front, so both rely on this order.
            std::ranges::stable_sort(bucket, {}, &CardTriple::rank);
            if (bucket.size() == 1)
                singles.push_back(bucket.front());
            else if (!bucket.empty())
                std::ranges::copy(breakTheGroup(bucket), std::back_inserter(grouping));
        }
        if (!singles.empty())
            grouping.push_back(singles);
    });
    return grouping;
}

Grouping SeqSorter::breakTheGroup(const TripleList& cards)
{
    if (cards.size() <= RUN_LENGTH)
        return {cards};

    const bool isPure = isPureSequence(cards);
    Grouping pieces;
    if (isPure)
        addInThrees(pieces, cards);
    else
        pieces = gatherLeftovers(cutIntoRuns(cards));

    // A pure run already counts as one, so its split must give at least two: 3 to 8 is cut into
    // two runs, but 3 to 7 stays together.
    if (std::ranges::count_if(pieces, isPureSequence) > (isPure ? 1 : 0))
        return pieces;
    return splitOffAceHighRun(cards);
}

} // namespace kardelo
