/*
 * Rebuilds the hand around ranks: groups above `LEVEL_SET` come first and unchanged, then the
 * groups that `appendRankGroups` makes of all the other cards.
 */
#include "client/rummy/core/sorter/SetSorter.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/core/model/CardModel.h"
#include "client/rummy/core/sorter/RankGroups.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyLogicalGroupController.h"

namespace kardelo {

Grouping SetSorter::sort()
{
    Grouping grouping;
    guarded("SetSorter.sort()", [&] {
        std::array<TripleList, CardModel::RANK_K + 1> byRank;
        for (const auto& group : readGroups()) {
            const auto cards = triplesOf(*group);
            // Valid sets are dissolved too, so that a loose 7 ends up in one group with the 7s of
            // an existing set.
            if (group->sortLevel() > LEVEL_SET) {
                grouping.push_back(cards);
                continue;
            }
            for (const auto& card : cards)
                byRank[card.rank].push_back(card);
        }

        // Orders each rank by suit; cards of the same suit keep the order they had in the hand.
        for (auto& bucket : byRank)
            std::ranges::stable_sort(bucket, {}, &CardTriple::suit);
        appendRankGroups(grouping, byRank);
    });
    return grouping;
}

} // namespace kardelo
