/*
 * Moves the player between lobby and table and turns HUD events into popups. Each screen change
 * drops this controller's listeners from the old screen before the new one gets its own. Clicks in
 * the lobby become requests to the server, and the table is shown for the room that `GameData`
 * holds by then. A popup that needs server data either opens at once through a HUD event or leaves
 * its control's name in a member and sends a request. A timer listener adds a regular page report.
 */
#include "client/rummy/controllers/RummyController.h"

#include "client/Global.h"
#include "client/common/controllers/PopupController.h"
#include "client/common/controllers/TimerManager.h"
#include "client/rummy/controllers/HudRoutes.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/events/LobbyEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/sfs/requests/GiftRequests.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/RoomPasswordPopup.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/lobby/BaseHUD.h"
#include "client/rummy/ui/screens/lobby/LobbyScreenMobile.h"
#include "runtime/room/User.h"

namespace kardelo {

namespace {

/// The names of tables that an invitation has made begin with it.
constexpr QChar INVITATION_ROOM_MARK = u'I';

} // namespace

void RummyController::init()
{
    communicatorObj = Communicator::getInstance();
    showLobbyScreen();
    Global::get().ui->hud()->addEventListener(GameEvent::HUD_EVENT, this, &RummyController::onEvent);
    // Must follow `showLobbyScreen()`, which creates the lobby but does not listen to its
    // HUD_EVENT. A lobby shown later needs this call as well.
    setListenerToLobby();
    SFSEventsHandler::getInstance()->addEventListener(GameEvent::HUD_EVENT, this, &RummyController::onEvent);

    // Starting from the present time puts the first page report a full interval after start-up
    // instead of on the first tick.
    _lastCallTime = TimerManager::time();
    TimerManager::getInstance()->registerListener(this);
}

void RummyController::setListenerToLobby()
{
    Global::get().ui->lobbyScreen()->addEventListener(GameEvent::HUD_EVENT, this, &RummyController::onEvent);
}

void RummyController::showLobbyScreen()
{
    const Ref<UserInterface> ui = Global::get().ui;
    // There is no table yet when the first lobby is shown, hence the test.
    if (const auto table = ui->gameScreen())
        table->removeEventListeners(this);

    const auto lobby = ui->addLobbyScreen();
    lobby->addEventListener(RummyEvent::PLAY_NOW_CLICKED, this, &RummyController::onPlayNow);
    lobby->addEventListener(RummyEvent::PLAY_DEMO_CLICKED, this, &RummyController::onPlayDemo);
    lobby->addEventListener(RummyEvent::REFRESH_TABLE_CLICKED, this, &RummyController::onRefreshTables);
    lobby->addEventListener(RummyEvent::JOIN_ROOM_CLICKED, this, &RummyController::onJoinRoom);
}

void RummyController::showGameScreen(const Ref<room::User>& mySelf)
{
    const Ref<UserInterface> ui = Global::get().ui;
    GameData& data = GameData::get();
    if (const auto lobby = ui->lobbyScreen())
        lobby->removeEventListeners(this);
    // On a slow link a player can ask for two tables, and is then moved straight from the first to the second.
    if (ui->gameScreen()) {
        // The old table goes before the new one is added, so the two never share the screen and
        // nothing of the first is carried into the second.
        ui->removeGameScreen();
        GameScreen::forgetTheTable();
    }

    // The room must be set in `GameData` before this point, since its size decides the table that
    // is built.
    const auto table = ui->addGameScreen(data.room->maxUsers);
    table->addEventListener(GameEvent::BACK_TO_LOBBY, this, &RummyController::onBackToLobby);
    table->addEventListener(RummyEvent::LEAVE_ROOM, this, &RummyController::onLeaveRoom);

    // Has to come before the flag below is cleared, because the seat request sends
    // `isGamePlayFromOnlineList` along. Cleared first, the server would always be told false.
    if (mySelf->isSpectator)
        askForSeat();
    data.isGamePlayFromOnlineList = false;
    data.isInGame = true;
}

void RummyController::askForSeat()
{
    const GameData& data = GameData::get();
    // Only the first character counts, and its case matters: a room named "I27" gets the quick
    // join, one named "R27" the ordinary request.
    if (data.room->name.startsWith(INVITATION_ROOM_MARK))
        communicatorObj->sendRequest(QuickJoinRequest(data.room, data.isGamePlayFromOnlineList, data.invitedSeatNo));
    else
        communicatorObj->sendRequest(JoinMeRequest(data.room, data.isGamePlayFromOnlineList, data.invitedSeatNo));
}

void RummyController::onBackToLobby()
{
    showLobbyScreen();
    GameData::get().room = nullptr;
    KontagentManager::playerEvent("ChipEvent_ExitLobby");
}

void RummyController::onLeaveRoom()
{
    // Only asks the server. The screen stays as it is until the table raises BACK_TO_LOBBY.
    communicatorObj->sendRequest(QuitRoomRequest(GameData::get().room));
}

void RummyController::onPlayNow(const PlayNowEvent& event)
{
    communicatorObj->sendRequest(PlayNowRequest(event.BetValue()));
}

void RummyController::onPlayDemo(const PlayDemoEvent& event)
{
    communicatorObj->sendRequest(DemoPlayRequest(event.BetValue()));
}

void RummyController::onJoinRoom(const JoinRoomClickEvent& event)
{
    if (!event.NeedsPassword())
        return communicatorObj->sendRequest(JoinGameRoomRequest(event.RoomID(), event.JoinAsSpectator()));
    // No join request is sent yet; the popup receives the room's id to go on from.
    PopupController::getInstance()->add(make<RoomPasswordPopup>(event.RoomID()));
}

void RummyController::onEvent(const GameEvent& event)
{
    // The first argument is the control's name, which is where `raiseHudEvent()` puts it.
    HudRoutes::open(event.arg[0].toString());
}

void RummyController::raiseHudEvent(const QString& control, Ref<EventDispatcher> source)
{
    if (!source)
        source = Global::get().ui->hud();
    source->dispatchEvent(GameEvent(GameEvent::HUD_EVENT, true, false, {control}));
}

void RummyController::openWithGiftShop(const QString& control, const Ref<EventDispatcher>& source)
{
    if (!GameData::get().giftShopList.empty())
        return raiseHudEvent(control, source);
    // Only the name is kept, not the source. The gift shop and the profile share this member, so
    // if both are awaited, the later control replaces the earlier.
    _hudEventType = control;
    communicatorObj->sendRequest(GetGiftShopRequest());
}

void RummyController::openWithProfile(const QString& control)
{
    if (GameData::get().isProfileLoaded)
        return raiseHudEvent(control);
    _hudEventType = control;
    communicatorObj->sendRequest(GetMyProfileDetails());
}

void RummyController::openWithCurrencyDetails(const QString& control)
{
    if (GameData::get().creditDetails.empty())
        openWithFreshCurrencyDetails(control);
    else
        raiseHudEvent(control);
}

void RummyController::openWithFreshCurrencyDetails(const QString& control)
{
    // Kept apart from `_hudEventType`, so waiting for currency details does not overwrite a
    // control that waits for the gift shop or the profile.
    _currencyEventType = control;
    communicatorObj->sendRequest(GetRummyCurrencyDetailsRequest());
}

void RummyController::timerListener(Milliseconds time)
{
    // The interval runs from the tick that last reported, not from a fixed grid. After a report at
    // 40'200 the next is due at 70'200, and a tick at 70'199 still does nothing.
    if (time - _lastCallTime < HEARTBEAT_INTERVAL)
        return;
    KontagentManager::trackPageRequest(Global::player()->id());
    _lastCallTime = time;
}

} // namespace kardelo
