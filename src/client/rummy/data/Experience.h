#pragma once

#include "client/rummy/data/GameData.h"

#include <cmath>

namespace kardelo {

/// All the experience that a player has gathered, beside all that it takes to complete the present level.
struct Experience {
    double gathered = 0;
    double required = 0;

    static Experience at(int level, qint64 withinLevel)
    {
        return {double(GameData::CummulativeXP(level - 1) + withinLevel), double(GameData::CummulativeXP(level))};
    }

    /// Level 0 requires nothing, and has the share 0.
    double share() const { return required > 0 ? gathered / required : 0; }
    /// Such as "27/54".
    QString text() const
    {
        return QString("%1/%2").arg(qint64(std::floor(gathered))).arg(qint64(std::floor(required)));
    }
};

} // namespace kardelo
