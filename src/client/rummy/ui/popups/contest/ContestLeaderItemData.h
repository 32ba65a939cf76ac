#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

/// One row of the contest board.
class ContestLeaderItemData : public KardeloSprite {
public:
    /// The kinds of row, which are the frames of the prize's picture.
    enum Type { WINNER = 1, RUNNER_UP = 2, OWN_ENTRY = 3 };

    ContestLeaderItemData(const QString& playerId, const QString& playerName, int type);

    void setPlace(int place);
};

} // namespace kardelo
