/*
 * Takes the player out of the room, and other players out of their seats. The ways out meet in
 * `toLobby`, either directly or through a notice whose button calls it. `leaveRoom` raises
 * `_isforcedToLeave` so that LEAVE_ROOM is dispatched once, however many paths pass through it. If
 * the server lets the player go while a notice is open, `_isLetGo` puts off `toLobby` until the
 * last notice closes.
 */
#include "client/rummy/ui/screens/game/GameScreen.h"

#include "client/Global.h"
#include "client/common/controllers/PopupController.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/events/RummyEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/RedirectToLobbyPopup.h"
#include "client/rummy/ui/screens/game/PlayerSeat.h"
#include "client/rummy/ui/screens/game/boxes/CountDownScreen.h"
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"
#include "runtime/display/Button.h"

namespace kardelo {

namespace {

// Only builds the popup. The caller passes it to `open` or `openExitNotice`, and without `onOk`
// its button calls nothing on this screen.
Ref<GeneralPopup> makeMessage(GeneralPopup::Kind kind, const QString& key, Callback<> onOk = {}, bool isOwnText = true)
{
    auto popup = make<GeneralPopup>();
    popup->ShowPopup(kind, localised(key), std::move(onOk), isOwnText);
    return popup;
}

void forgetTheGame()
{
    GameData& game = GameData::get();
    game.invitedSeatNo = -1;
    game.isPlayNow = false;
    game.isPlayDemo = false;
    game.isJoinRoomClicked = false;
    game.isGamePlayFromOnlineList = false;
    GameScreen::forgetTheTable();
}

/// From the player's confirmation until the server's answer.
bool isQuitting()
{
    // `quitToLobby` clears `isInGame` when the player confirms, long before `toLobby` runs, and
    // that gap is what this detects.
    return !GameData::get().isInGame;
}

} // namespace

void GameScreen::forgetTheTable()
{
    GameData::get().invitedFBIDList.clear();
    GameData::get().inGameNoOfPlayer = 0;
    Global::get().isDemoSort = false;
    Global::get().isDemoOpenClicked = false;
    SFSEventsHandler::getInstance()->seqCounter = 0;
}

void GameScreen::gameOverForPlayer(const QString& playerId, int seat)
{
    if (isMe(playerId) && GameData::get().isSpectator) {
        closeLeaveConfirmation();
        // Lowering the flag lets `toLobby`, called from the notice, dispatch LEAVE_ROOM even if an
        // earlier path had raised it.
        _isforcedToLeave = false;
        showKickOut("popups.game_over");
    } else if (isMe(playerId)) {
        // The link has left the room already.
        _isforcedToLeave = true;
        toLobby();
    } else if (hasSeat(seat)) {
        seeOff(seat);
    }
}

void GameScreen::disconnectPlayer(int seat)
{
    if (!hasSeat(seat) || !_seats[seat]->isOccupied)
        return;

    vacate(seat);
    // `_countDown` is held until the deal, so this means that one player is left before a game
    // could start. With two seated, the first departure brings the count from 2 to 1 and ends the
    // wait.
    if (playerCount() == 1 && _countDown) {
        dropBox(_countDown);
        redirectToLobby();
    }
}

void GameScreen::declareDefaultWinner(int seat)
{
    if (!hasSeat(seat))
        return;
    // The player is on the way out already, and the notice of the win would only wait for them in the lobby.
    if (seat == _mySeatNum && isQuitting())
        return toLobby();

    if (_seats[seat]->isOccupied)
        logAbout(_seats[seat]->shownName(), "chat_messages.opponent_won");
    // A watcher never gets in here: their `_mySeatNum` is -1, and `hasSeat` has already turned
    // that number away.
    if (seat == _mySeatNum) {
        closeLeaveConfirmation();
        leaveRoom();
        openExitNotice(
            makeMessage(GeneralPopup::BACK_TO_LOBBY, "messages.e_DEFAULT_WIN", {this, &GameScreen::toLobby}, false),
            false);
        MainSoundManager::getInstance()->playSound(MainSoundManager::WINNER, 1);
    }

    // Has to be counted before `freeAllSeats`, which empties `_allPlayerSeatNo`. With two seated
    // this gives 1, but after the freeing it would give -1 and the check below would never hold.
    const int playersBesideWinner = playerCount() - 1;
    if (!GameData::get().isSpectator)
        freeAllSeats();
    _rummyGameView->cleanupForSpectator();
    _isGameInProgress = false;
    if (playersBesideWinner == 1 && !_isGameInProgressForMe)
        redirectToLobby();
}

void GameScreen::playerLeftGame(const QString& playerId, int seat)
{
    if (isMe(playerId)) {
        // Safe to repeat after a kick-out or a win, as `leaveRoom` does nothing the second time.
        leaveRoom();
        // The notice leads to the lobby itself, once the player has read it.
        _isLetGo = isExitNoticeOpen();
        if (!_isLetGo)
            toLobby();
        return;
    }
    if (!hasSeat(seat))
        return;

    seeOff(seat);
    // A watcher without a seat may now ask for the one that came free. Seated players get no tap
    // here.
    if (GameData::get().isSpectator && !_isPlayerHasTakenSeat)
        setTappable(_seats[seat], true);
    if (playerCount() == 1 && _countDown) {
        dropBox(_countDown);
        open(makeMessage(GeneralPopup::BACK_TO_LOBBY, "messages.e_OPPONENT_LEFT_GAME"));
    }
}

void GameScreen::kickMeOutFromGame()
{
    // The player has asked to leave already, and the server's answer to that leads to the lobby.
    if (isQuitting())
        return;

    // `isInGame` stays true here, unlike in `quitToLobby`. The server's answer then finds the
    // notice open in `playerLeftGame`, which waits for it to close.
    sendQuitRequest();
    leaveRoom();
    showKickOut("popups.game_already_in_progress");
}

void GameScreen::askToLeave()
{
    MainSoundManager::getInstance()->playSound(MainSoundManager::TO_LOBBY, 1);
    closeLeaveConfirmation();

    // The warning about the game is for a player at the table during a game. A watcher, or anyone
    // between games, gets the plain question.
    const bool losesGame = _isGameInProgress && !GameData::get().isSpectator;
    const auto confirmation =
        makeMessage(GeneralPopup::CONFIRM_LEAVE, losesGame ? "messages.e_TO_LOBBY" : "messages.leave_room_confirmation",
                    {this, &GameScreen::quitToLobby});
    _goToLobbyPopup = confirmation;
    open(confirmation);
}

void GameScreen::closeLeaveConfirmation()
{
    // The field is emptied before `close` runs, so whatever the closing sets off finds no
    // confirmation to close again.
    if (const auto confirmation = std::exchange(_goToLobbyPopup, nullptr))
        confirmation->close();
}

void GameScreen::quitToLobby()
{
    // Out of the room, there is nobody to ask.
    if (_isforcedToLeave)
        return toLobby();

    // From here on `isQuitting` holds: `kickMeOutFromGame` does nothing, and a win by default goes
    // straight to the lobby without a notice. `_isforcedToLeave` is left alone, so LEAVE_ROOM is
    // still to come when the server answers.
    GameData::get().isInGame = false;
    PopupController::getInstance()->add(make<RedirectToLobbyPopup>(), true);
    sendQuitRequest();
    // The screen goes on hearing the server, whose answer takes the player to the lobby.
    removeFromParent();
}

void GameScreen::sendQuitRequest()
{
    Communicator::getInstance()->sendRequest(QuitToLobbyRequest(GameData::get().room));
}

void GameScreen::leaveRoom()
{
    // `std::exchange` returns the old value, so only the call that raises the flag dispatches the
    // event.
    if (!std::exchange(_isforcedToLeave, true))
        dispatchEvent(RummyEvent(RummyEvent::LEAVE_ROOM, true));
}

void GameScreen::toLobby()
{
    // Cleared first, because the notice whose button led here may close afterwards, and its CLOSE
    // listener would otherwise call `toLobby` again.
    _isLetGo = false;
    MainSoundManager::getInstance()->stopSound(MainSoundManager::TIMELOOP);
    _isGameInProgressForMe = false;
    _isPlayerHasTakenSeat = false;
    _back2Lobby->removeEventListeners(this);
    stopAllDials();

    GameData& game = GameData::get();
    game.isPlayerCreatedRoom = false;
    game.isSpectator = true;
    game.isInGame = false;

    // Dispatches only if no earlier step has done so. The game's data is reset last, after both
    // events have gone out.
    leaveRoom();
    dispatchEvent(GameEvent(GameEvent::BACK_TO_LOBBY));
    forgetTheGame();
}

void GameScreen::redirectToLobby()
{
    leaveRoom();
    openExitNotice(
        makeMessage(GeneralPopup::BACK_TO_LOBBY, "messages.e_REDIRECT_TO_LOBBY", {this, &GameScreen::toLobby}));
}

void GameScreen::showKickOut(const QString& key)
{
    const auto popup = make<GeneralPopup>();
    popup->playerKickOut(GeneralPopup::NOTICE, localised(key), {this, &GameScreen::toLobby});
    openExitNotice(popup);
}

void GameScreen::openExitNotice(const Ref<Popup>& notice, bool immediate)
{
    // The notices are held weakly, so entries whose popup is gone are dropped before a new one is
    // added.
    std::erase(_exitNotices, nullptr);
    _exitNotices.emplace_back(notice);
    // A notice that goes without a tap, or by another's hand, still leaves nobody at a table that has let them go.
    notice->addEventListener(Popup::CLOSE, this, [this] {
        // With two notices open, closing the first changes nothing; closing the second leads to
        // the lobby.
        if (_isLetGo && !isExitNoticeOpen())
            toLobby();
    });
    open(notice, immediate);
}

bool GameScreen::isExitNoticeOpen() const
{
    // A notice that is already closing no longer counts, which lets the CLOSE listener see that
    // none is left.
    return std::ranges::any_of(
        _exitNotices, [](const WeakRef<Popup>& notice) { return notice && notice->status() < Popup::STATUS_CLOSING; });
}

void GameScreen::seeOff(int seat)
{
    if (_seats[seat]->isOccupied)
        logAbout(_seats[seat]->shownName(), "chat_messages.opponent_disconnected");
    vacate(seat);
}

void GameScreen::freeAllSeats()
{
    // Goes through the widgets and not `_allPlayerSeatNo`, because `vacate` erases from that list.
    // A widget that is neither empty nor occupied is reset too, and the player count stays as it
    // is for it.
    for (const auto& seat : seatsInUse()) {
        if (seat->currentFrame() == PlayerSeat::EMPTY)
            continue;
        seat->fbID.clear();
        vacate(seat->seatNo);
        setTappable(seat, true);
    }
}

void GameScreen::open(const Ref<Popup>& popup, bool immediate)
{
    std::erase(_popups, nullptr);
    _popups.emplace_back(popup);
    PopupController::getInstance()->add(popup, immediate);
}

void GameScreen::closePopups()
{
    // The list is moved out first, so a change to `_popups` during the closing cannot disturb the
    // loop. Listeners go before `close`, or closing an exit notice could call `toLobby`.
    for (const auto& popup : std::exchange(_popups, {})) {
        if (popup) {
            popup->removeEventListeners(this);
            popup->close();
        }
    }
}

} // namespace kardelo
