#pragma once

#include "client/rummy/core/model/CardData.h"

namespace kardelo {

/// Cards parted into the wild ones, which have the joker's rank, and the naturals. Each part keeps its order.
struct SplitCards {
    SplitCards(const CardList& cards, int jokerRank);

    CardList wild;
    CardList naturals;
};

CardList sortedByRank(CardList cards);

/// Whether the cards, in whatever order, are of one suit and on consecutive ranks, with the ace low.
bool isInSeq(const CardList& cards);

/// Whether the cards are of one rank and all of different suits.
bool isInSet(const CardList& cards);

bool allCardsExist(const CardList& cards);

} // namespace kardelo
