#include "client/rummy/events/ProgressEvents.h"

#include "client/Global.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/player/Player.h"

namespace kardelo {

namespace {

/// While nobody has won a game, the signed-in player wears the crown.
LeaderRow kingOf(const std::vector<LeaderRow>& leaders)
{
    if (!leaders.empty())
        return leaders.front();
    const Ref<Player> player = Global::player();
    return {.FacebookID = player->FacebookID(), .Name = player->FacebookName()};
}

} // namespace

LeaderBoardInfoEvent::LeaderBoardInfoEvent(std::vector<LeaderRow> leaderBoardInfo, Standing playerStanding)
    : Cloneable(LEADERBOARD_INFO_RECEIVED),
      _leaderBoardInfo(std::move(leaderBoardInfo)),
      _playerStanding(playerStanding)
{
    const LeaderRow king = kingOf(_leaderBoardInfo);
    GameData& data = GameData::get();
    data.leaderBoardList = _leaderBoardInfo;
    data.playerStanding = _playerStanding;
    data.kingFacebookID = king.FacebookID;
    data.kingOfTheDayName = king.Name;
    data.kingTotalWonGame = king.GamesWon;
}

} // namespace kardelo
