#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// The king-of-the-day board: the leaders that the server sent last, and under them the player's own standing.
class LeaderBoardPopup : public RummyPopup {
public:
    LeaderBoardPopup();

private:
    void listLeaders();
    void showOwnStanding();

    Ref<Sprite> _playerRank;
};

} // namespace kardelo
