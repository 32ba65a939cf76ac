#pragma once

#include "client/rummy/core/model/CardData.h"

#include <QtGlobal>

#include <vector>

namespace kardelo {

/// One player's line on the score card.
struct ScoreRow {
    int SeatNo = 0;
    qint64 ExperienceEarned = 0;
    qint64 ChipsEarned = 0;
    int CurrentScore = 0;
    int TotalScore = 0;
    bool IsWinner = false;
    /// The hand as it was grouped at the end.
    std::vector<CardList> Slots{};
};

} // namespace kardelo
