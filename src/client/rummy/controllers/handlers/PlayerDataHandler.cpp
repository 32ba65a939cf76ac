/*
 * Copies server data into the player's record and the shared `GameData`, and opens a profile popup
 * when player statistics arrive. Some updates also reach the HUD: the leaderboard is refreshed by
 * direct calls, while profile details raise an event whose type `RummyController` holds.
 * `gameLoaded` guards the steps that must wait until start-up is over. `profileOf` converts raw
 * statistics to the texts and shares that the popup takes; being static and public, it can be used
 * without a handler.
 */
#include "client/rummy/controllers/handlers/PlayerDataHandler.h"

#include "client/Global.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/data/Experience.h"
#include "client/rummy/data/UserAction.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/events/ProgressEvents.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/giftachievements/PlayerGiftAchievementsPopup.h"
#include "client/rummy/ui/screens/lobby/BaseHUD.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

PlayerDataHandler::PlayerDataHandler()
{
    listen(RummyEvent::LEVEL_UP, this, &PlayerDataHandler::onPlayerDataUpdated);
    listen(RummyEvent::LEADERBOARD_INFO_RECEIVED, this, &PlayerDataHandler::onLeaderboard);
    listen(RummyEvent::USER_ACTION_EVENT, this, &PlayerDataHandler::onUserActions);
    listen(RummyEvent::PENDING_GIFTS_LOADED, this, &PlayerDataHandler::onPendingGifts);
    listen(RummyEvent::MY_PROFILE_DETAILS_EVENT, this, &PlayerDataHandler::onProfileDetails);
    listen(RummyEvent::PLAYER_STATS_EVENT, this, &PlayerDataHandler::onPlayerStats);
}

// Registered for `LEVEL_UP` alone, whatever the name suggests. The celebration popup hangs on a
// different event type, in `NoticeHandler`.
void PlayerDataHandler::onPlayerDataUpdated(const LevelUpEvent& event)
{
    const Ref<Player> player = Global::player();
    player->updateSpecificInfo(Player::CHIPS, event.Chips());
    player->updateSpecificInfo(Player::LEVEL, event.Level());
    player->updateSpecificInfo(Player::EXPERIENCE, event.Experience());
}

void PlayerDataHandler::onLeaderboard(const LeaderBoardInfoEvent& event)
{
    GameData& data = GameData::get();
    data.leaderBoardList = event.LeaderBoardInfo();
    // The list above is stored in any case, but the HUD is refreshed only when it exists and the
    // game has loaded.
    if (const auto hud = Global::get().ui->hud(); hud && data.gameLoaded) {
        hud->handleMouseRollOver();
        hud->initLeaderboard();
    }
    data.playerStanding = event.PlayerStanding();
}

void PlayerDataHandler::onUserActions(const UserActionEvent& event)
{
    UserAction::getInstance()->setUSerActionList(event.ActionList());
}

void PlayerDataHandler::onPendingGifts(const PendingGiftsLoadedEvent& event)
{
    // Until then the start-up takes the list.
    if (GameData::get().gameLoaded)
        GameData::get().receivedGiftList = event.PendingGifts();
}

void PlayerDataHandler::onProfileDetails(const MyProfileDetailsEvent& event)
{
    const auto& ids = event.Achievements();
    // Each id becomes one entry of a `Value` list, and no ids give an empty list.
    Global::player()->updateSpecificInfo(Player::ACHIEVEMENT, Value::list(Value::List(ids.begin(), ids.end())));
    // Set before the HUD event, so that its listeners already see the profile as loaded.
    GameData::get().isProfileLoaded = true;
    RummyController::raiseHudEvent(RummyController::getInstance()->_hudEventType, SFSEventsHandler::getInstance());
}

void PlayerDataHandler::onPlayerStats(const PlayerInfoStatsEvent& event)
{
    // The profile is computed here, within the capture, so the maker holds finished values and no
    // reference to the event.
    showPopup([achievements = event.Achievements(), profile = profileOf(event)] {
        return make<PlayerGiftAchievementsPopup>(achievements, profile);
    });
}

ProfileInfo PlayerDataHandler::profileOf(const PlayerInfoStatsEvent& stats)
{
    const auto experience = Experience::at(stats.Level(), stats.Experience());
    // Used as a share of the level, whatever the function's name says. The check below turns an
    // infinite or NaN result into 0, so the popup gets a finite number.
    const double levelShare = GameData::GetMaxExperienceForLevel(stats.Level(), stats.Experience());
    return {.name = stats.PlayerName(),
            .chips = chipsText(stats.Chips()),
            .level = stats.Level(),
            .levelTitle = GameData::getLevelsName(stats.Level()),
            .experienceText = experience.text(),
            .levelShare = std::isfinite(levelShare) ? levelShare : 0,
            .pictureUrl = GameData::getFacebookPath(stats.FacebookID()),
            .rank = stats.Rank(),
            .totalShare = experience.share()};
}

} // namespace kardelo
