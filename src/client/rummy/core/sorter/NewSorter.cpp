/*
 * Sorts the hand in one pass over its groups: a valid group enters the grouping as it is, and the
 * cards of the others fall into buckets by rank. The buckets then become the rank groups and,
 * separately, the nodes that `nodes()` returns. Kept groups therefore come first in the result,
 * and their cards are missing from the nodes.
 */
#include "client/rummy/core/sorter/NewSorter.h"

#include "client/common/utils/Guarded.h"
#include "client/common/utils/linkedlists/DoubleLinkedList.h"
#include "client/rummy/core/model/CardModel.h"
#include "client/rummy/core/sorter/RankGroups.h"
#include "client/rummy/core/sorter/SorterCardsNode.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyLogicalGroupController.h"

namespace kardelo {

namespace {

/// By rank, less one.
using Buckets = std::array<TripleList, CardModel::RANK_K>;

Ref<DoubleLinkedList> nodesOf(const Buckets& buckets)
{
    const auto nodes = make<DoubleLinkedList>();
    for (int rank = CardModel::RANK_A; rank <= CardModel::RANK_K; ++rank)
        nodes->append(make<SorterCardsNode>(rank, buckets[rank - 1]));
    return nodes;
}

} // namespace

Grouping NewSorter::sort()
{
    Grouping grouping;
    guarded("NewSorter.sort()", [&] {
        const auto& groups = readGroups();
        // An empty hand leaves the nodes of the previous sort in place.
        if (groups.empty())
            return;

        Buckets buckets;
        for (const auto& group : groups) {
            const TripleList cards = triplesOf(*group);
            if (group->sortLevel() > LEVEL_NONE && !cards.empty()) {
                grouping.push_back(cards);
                continue;
            }
            for (const CardTriple& card : cards)
                buckets[card.rank - 1].push_back(card);
        }
        appendRankGroups(grouping, buckets);
        _nodes = nodesOf(buckets);
    });
    return grouping;
}

} // namespace kardelo
