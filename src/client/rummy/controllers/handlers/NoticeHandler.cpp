/*
 * Turns server events into popups, adds sounds and a tracking call to some, and takes down the
 * loading circle when the search for a table is refused. Makers capture what they need by value,
 * because the popup may be made after the event is gone. Only the lost connection uses
 * `showPopup`, which asks for immediate display; the other notices are queued. `ERROR_EVENT` has
 * two listeners here, one for the circle and one for the notice.
 */
#include "client/rummy/controllers/handlers/NoticeHandler.h"

#include "client/Global.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/events/ProgressEvents.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/AchievementUnlockedPopup.h"
#include "client/rummy/ui/popups/BonusPopup.h"
#include "client/rummy/ui/popups/CongratsPopups.h"
#include "client/rummy/ui/popups/ConnectionLostPopup.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/contest/ContestLeaderBoardPopup.h"

namespace kardelo {

namespace {

/// The answers that end the search for a table without one.
constexpr std::array REFUSALS = {RummyEvent::ERROR_EVENT, RummyEvent::INSUFFICIENT_CHIPS_EVENT,
                                 RummyEvent::BUY_CHIPS_REQUEST, RummyEvent::ROOM_JOIN_FAILED,
                                 RummyEvent::ROOM_FULL_POPUP};

} // namespace

NoticeHandler::NoticeHandler()
{
    // The loop only clears the circle. The popups for these answers come from other listeners: the
    // error notice below, the room refusals in `TableHandler` and the chip shortages in
    // `EconomyHandler`.
    for (const char* refusal : REFUSALS)
        listen(refusal, this, [] { Global::get().ui->removeLoadingCircle(); });

    listen(RummyEvent::DAILY_BONUS_POPUP, this, &NoticeHandler::onDailyBonus);
    listen(RummyEvent::LEVEL_UP_POPUP_EVENTS, this, &NoticeHandler::onLevelUp);
    listen(RummyEvent::ACHIEVEMENT_UNLOCKED_EVENT, this, &NoticeHandler::onAchievementUnlocked);
    listen(RummyEvent::ADMIN_MESSAGE_RECEIVED, this, &NoticeHandler::onAdminMessage);
    listen(RummyEvent::ERROR_EVENT, this, &NoticeHandler::onError);
    listen(RummyEvent::INVITE_SENT_POPUP, this, [this] {
        queuePopup([] { return GeneralPopup::withMessage(GeneralPopup::NOTICE, "Friend request sent Successfully!"); });
    });
    listen(RummyEvent::SFS_CONNECTION_LOST, this, &NoticeHandler::onConnectionLost);
    listen(RummyEvent::CONTEST_LEADER_BOARD_EVENT, this, &NoticeHandler::onContestLeaderboard);
}

void NoticeHandler::onDailyBonus()
{
    // Stops listening first, so that a second daily bonus event does not queue another popup.
    Communicator::getInstance()->removeEventListeners(RummyEvent::DAILY_BONUS_POPUP, this);
    queuePopup([] { return make<BonusPopup>(); });
}

void NoticeHandler::onLevelUp(const LevelUpPopupEvent& event)
{
    const int level = event.Level();
    // The old level is taken to be one below the new one: reaching level 5 reports "4" and "5".
    KontagentManager::customEvents(Global::player()->id(), "LevelUpEvent", QString::number(level - 1),
                                   QString::number(level));
    MainSoundManager::getInstance()->playSound(MainSoundManager::LEVEL_UP);

    queuePopup([level, unlocks = event.UnlockItem()] {
        auto popup = make<CongratsPopups>();
        // The second branch has at least one unlock, so index 0 exists. `value(1)` yields a
        // default value when there is no second one, and a third or later unlock is not passed on.
        if (unlocks.isEmpty())
            popup->LevelUpPopup(CongratsPopups::LEVEL_ONLY, level);
        else
            popup->LevelUpUnlockAchievementPopup(CongratsPopups::WITH_UNLOCKS, level, unlocks[0], unlocks.value(1));
        return popup;
    });
}

void NoticeHandler::onAchievementUnlocked(const AchievementUnlockEvent& event)
{
    // The braces fill the record by position, so the order of these getters must match what
    // `AchievementUnlockInfo` expects.
    const AchievementUnlockInfo info{event.UnlockAchievement(), event.AchievementID(), event.Heading(),
                                     event.AchievementIconPath(), event.Caption()};
    queuePopup([info] {
        auto popup = make<AchievementUnlockedPopup>();
        popup->setDataSet(info);
        return popup;
    });
}

void NoticeHandler::onAdminMessage(const AdminMessageReceived& event)
{
    queuePopup([title = event.Title(), message = event.MessageReceived()] {
        auto popup = make<GeneralPopup>();
        popup->ShowPopupForAdminMessage(GeneralPopup::NOTICE, title, message);
        return popup;
    });
}

void NoticeHandler::onContestLeaderboard(const ContestLeaderBoardEvent& event)
{
    queuePopup([entrants = event.ContestLeaderList()] { return make<ContestLeaderBoardPopup>(entrants); });
}

void NoticeHandler::onError()
{
    queuePopup([] { return GeneralPopup::withMessage(GeneralPopup::NOTICE, localised("messages.cm_errormsg")); });
}

void NoticeHandler::onConnectionLost(const ConnectionLostEvent& event)
{
    showPopup([message = event.Message()] { return make<ConnectionLostPopup>(message); });
    // Runs at once, even if the popup is still waiting for the controller's release.
    MainSoundManager::getInstance()->stopAllSound();
}

} // namespace kardelo
