#pragma once

#include "client/rummy/controllers/handlers/HandlerConcern.h"
#include "client/rummy/ui/popups/giftachievements/ProfileRecords.h"

namespace kardelo {

class LeaderBoardInfoEvent;
class LevelUpEvent;
class MyProfileDetailsEvent;
class PendingGiftsLoadedEvent;
class PlayerInfoStatsEvent;
class UserActionEvent;

/// Keeps the player's record and the client's lists up to date, and opens the profiles that were asked for.
class PlayerDataHandler : public HandlerConcern {
public:
    PlayerDataHandler();

    static ProfileInfo profileOf(const PlayerInfoStatsEvent& stats);

private:
    void onPlayerDataUpdated(const LevelUpEvent& event);
    void onLeaderboard(const LeaderBoardInfoEvent& event);
    void onUserActions(const UserActionEvent& event);
    void onPendingGifts(const PendingGiftsLoadedEvent& event);
    void onProfileDetails(const MyProfileDetailsEvent& event);
    void onPlayerStats(const PlayerInfoStatsEvent& event);
};

} // namespace kardelo
