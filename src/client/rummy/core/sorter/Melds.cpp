/*
 * Parts cards by the joker's rank and tests them for runs and sets, with no check of length: an
 * empty list passes all the tests.
 */
#include "client/rummy/core/sorter/Melds.h"

#include "client/rummy/core/model/CardModel.h"

#include <set>

namespace kardelo {

SplitCards::SplitCards(const CardList& cards, int jokerRank)
{
    for (const auto& card : cards)
        (rankOf(card) == jokerRank ? wild : naturals).push_back(card);
}

CardList sortedByRank(CardList cards)
{
    std::ranges::stable_sort(cards, {}, rankOf);
    return cards;
}

// Each step must be exactly one, so a repeated rank fails as well. Q, K, A is sorted to A, Q, K
// and fails at the step from 1 to 12.
bool isInSeq(const CardList& cards)
{
    const auto sorted = sortedByRank(cards);
    const auto breaksRun = [](const CardData& low, const CardData& high) {
        return suitOf(low) != suitOf(high) || rankOf(low) + 1 != rankOf(high);
    };
    return std::ranges::adjacent_find(sorted, breaksRun) == sorted.end();
}

bool isInSet(const CardList& cards)
{
    std::set<int> suits;
    // `insert` reports false for a suit that was seen before, which fails the set.
    return std::ranges::all_of(cards, [&](const CardData& card) {
        return rankOf(card) == rankOf(cards.front()) && suits.insert(suitOf(card)).second;
    });
}

bool allCardsExist(const CardList& cards)
{
    return std::ranges::all_of(cards, [](const CardData& card) { return CardModel::isValid(card); });
}

} // namespace kardelo
