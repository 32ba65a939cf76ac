#pragma once

#include "client/rummy/ui/utils/Asset.h"

namespace kardelo {

class KardeloCardModel;
class SeatData;

/// The base of a table screen. Whoever opens one begins as a watcher.
class AbstractGameScreen : public Asset {
public:
    using Card = Ref<KardeloCardModel>;

    /// The layout of the game settings that every table uses.
    static constexpr auto LAYOUT_ID = "1";

    explicit AbstractGameScreen(const Ref<Sprite>& display);

    /// The deal. `round` is counted from 0.
    virtual void startGame(int whoseTurn, const Card& firstCard, const Card& joker, const std::vector<Card>& cards,
                           int round) = 0;

protected:
    /// Gives the seats their records of the layout.
    virtual void setSeats(const std::vector<Ref<SeatData>>& /*records*/) {}
};

} // namespace kardelo
