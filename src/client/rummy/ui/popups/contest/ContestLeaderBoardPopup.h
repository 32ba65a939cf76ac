#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

class ContestLeaderItemData;
class GameEvent;
class Scrollbar;

/// The first thirty entrants of a contest, and the player's own entry when it lies further down.
class ContestLeaderBoardPopup : public RummyPopup {
public:
    explicit ContestLeaderBoardPopup(const std::vector<ContestLeaderInfo>& entrants);

    void close() override;

    const std::vector<Ref<ContestLeaderItemData>>& rows() const { return _rows; }

private:
    void showWinner(const ContestLeaderInfo& winner);
    void addRows(const std::vector<ContestLeaderInfo>& entrants);
    void addRow(const ContestLeaderInfo& entrant, int place, int type);
    void addScrollbar();
    void onScroll(const GameEvent& event);
    double overflow() const;

    Ref<Sprite> _itemHolder;
    Ref<Scrollbar> _scrollbar;
    std::vector<Ref<ContestLeaderItemData>> _rows;
};

} // namespace kardelo
