#pragma once

#include "client/rummy/coreextensions/rummygame/model/RummyHandCardsModel.h"

namespace kardelo {

/// The player's hand at the table.
class MeldAreaModel : public RummyHandCardsModel {
public:
    using RummyHandCardsModel::RummyHandCardsModel;
};

/// A read-only hand. Its class name gets it the one-row controller.
class ScoreCardMeldAreaModel : public MeldAreaModel {
public:
    using MeldAreaModel::MeldAreaModel;
};

} // namespace kardelo
