#pragma once

#include "client/rummy/core/sorter/Sorter.h"

#include <span>

namespace kardelo {

/// Adds a group for each rank that has several cards, and a last one for all the cards that are alone in theirs.
inline void appendRankGroups(Grouping& grouping, std::span<const TripleList> byRank)
{
    TripleList singles;
    for (const TripleList& cards : byRank) {
        if (cards.size() == 1)
            singles.push_back(cards.front());
        else if (!cards.empty())
            grouping.push_back(cards);
    }
    if (!singles.empty())
        grouping.push_back(singles);
}

} // namespace kardelo
