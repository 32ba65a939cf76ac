#pragma once

#include "client/rummy/core/model/CardModel.h"

namespace kardelo {

/// The card of the rummy game, and the client's common card type. Mind that the rank comes first.
class KardeloCardModel : public CardModel {
public:
    KardeloCardModel(int rank, int suit) : CardModel(CardData{suit, rank}) {}
};

} // namespace kardelo
