/*
 * Connects the server's table events to the game screen, from entering a room through seats, turns
 * and shows to departures. Most listeners are thin: they unpack the event and call one screen
 * method, and `forward` skips them when there is no screen. Those that also change the chips, the
 * player count or a sound use `listen` and check for the screen themselves, so that part happens
 * even without one. `onRoomJoin` opens the screen that the others talk to and sets `isInGame`, on
 * which the score card depends.
 */
#include "client/rummy/controllers/handlers/TableHandler.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/controllers/GameplayGate.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/events/LobbyEvents.h"
#include "client/rummy/events/TableEvents.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/screens/game/GameScreen.h"

namespace kardelo {

namespace {

// Serves the two arrival sounds, entering a room and another player taking a seat; both stay
// silent while `isPlayNow` is set.
void playUnlessPlayNow(const QString& sound)
{
    if (!GameData::get().isPlayNow)
        MainSoundManager::getInstance()->playSound(sound, 1);
}

void payBet(const GameStartedEvent& deal)
{
    const auto player = Global::player();
    // The local balance is held at zero or more: 500 chips and a bet of 80 leave 420, while 50
    // chips and the same bet leave 0 instead of -30.
    player->updateSpecificInfo(Player::CHIPS, std::max<qint64>(player->Chips() - deal.BetValue(), 0));
}

void routeShow(GameScreen& table, const ShowEvent& event)
{
    const int seat = event.SeatNumber();
    // There is no default case, so a type outside these five does nothing. A time-out is passed on
    // without the seat.
    switch (event.ShowEventType()) {
    case ShowEvent::INITIATED:
        return table.initializeShow(seat);
    case ShowEvent::VALID_SHOW:
        return table.validShowSubmitted(seat);
    case ShowEvent::TIME_OUT:
        return table.timeOutForShow();
    case ShowEvent::SHOW_FAILED:
        return table.notifyFailedShow(seat);
    case ShowEvent::SHOW_COMPLETE:
        return table.showComplete(seat);
    }
}

} // namespace

TableHandler::TableHandler()
{
    listenToRoom();
    listenToSeats();
    listenToTurns();
    listenToShows();
    listenToDepartures();
}

void TableHandler::listenToRoom()
{
    listen(RummyEvent::ROOM_JOIN, this, &TableHandler::onRoomJoin);
    // Only queues the text; the loading circle for the same event is removed by `NoticeHandler`.
    listen(RummyEvent::ROOM_JOIN_FAILED, this, [this] { queueNotice("Sorry, all seats are occupied."); });
    listen(RummyEvent::ROOM_FULL_POPUP, this,
           [this] { queueNotice("Sorry! Single Round game has been started. Please join another table."); });

    forward<ChatMsgEvent>(RummyEvent::CHAT_MSG_RECEIVED,
                          [](auto& table, auto& e) { table.displayChatMessage(e.Message()); });
    forward<UpdateGiftEvent>(RummyEvent::UPDATE_GIFT, [](auto& table, auto& e) { table.updateGift(e.NewGiftInfo()); });
    forward(RummyEvent::NOT_ELIGIBLE_FOR_XP, &GameScreen::notEligibleForXPMsg);
}

void TableHandler::listenToSeats()
{
    listen(RummyEvent::OPPONENT_INFO, this, [](const OpponentInfoEvent& event) {
        // Adds to the count instead of setting it: with the count at 1, three opponents make 4.
        // The listener below adds one more for each later arrival.
        GameData::get().inGameNoOfPlayer += int(event.OpponentsInfo().size());
        if (const auto table = screen())
            table->setOpponents(event.OpponentsInfo());
    });
    listen(RummyEvent::NEW_PLAYER_JOINED, this, [](const NewPlayerJoinedEvent& event) {
        ++GameData::get().inGameNoOfPlayer;
        if (const auto table = screen())
            table->newPlayerInGame(event.PlayerInformation());
        playUnlessPlayNow(MainSoundManager::TAKE_SEAT);
    });
    forward(RummyEvent::FAILED_TO_TAKE_SEAT_EVENT, &GameScreen::enableSeatIfFailedToTakeSeat);
}

void TableHandler::listenToTurns()
{
    forward<StartCountDownEvent>(RummyEvent::GAME_START_COUNTDOWN,
                                 [](auto& table, auto& e) { table.startNewGameCountDown(e.StartingValue()); });
    listen(RummyEvent::GAME_STARTED, this, [](const GameStartedEvent& e) {
        // Paid before the screen check, so the bet comes off the chips even when there is no table
        // on which to start the game.
        payBet(e);
        if (const auto table = screen())
            table->startGame(e.WhosTurn(), e.FirstCardInfo(), e.JokerInfo(), e.MyCards(), e.RoundCount());
    });
    forward<SpectatorGameStartedEvent>(RummyEvent::SPECTATOR_GAME_STARTED, [](auto& table, auto& e) {
        table.startGameForSpectator(e.Joker(), e.Discard(), e.WhoseTurn(), e.TurnTime(), e.GameRound());
    });
    forward<TableBetEvent>(RummyEvent::TABLE_BET, [](auto& table, auto& e) { table.tableBet(e.TableBet()); });
    forward(RummyEvent::GET_SET_GO_EVENT, &GameScreen::getSetGo);

    listen(RummyEvent::TURN_COMPLETE, this, [](const TurnCompleteEvent& e) {
        // Comes before the screen check, so a turn that ends without a screen still silences the
        // loop.
        MainSoundManager::getInstance()->stopSound(MainSoundManager::TIMELOOP);
        if (const auto table = screen())
            table->endTurn(e.WasTurnMissed(), e.DiscardInfo(), e.WhoseTurn());
    });
    forward<CardPickedEvent>(RummyEvent::CARD_PICKED,
                             [](auto& table, auto& e) { table.pickCard(e.CardInformation()); });
    forward<OpponentPickedCardEvent>(RummyEvent::OPPONENT_PICKED_CARD, [](auto& table, auto& e) {
        table.updateDiscard(e.CardInformation(), e.PickedFrom(), e.WhoPicked());
    });
    forward(RummyEvent::DECK_COMPLETED, &GameScreen::deckCompleted);
    forward(RummyEvent::DECK_SHUFFLED, &GameScreen::shuffleDeck);
    forward<PlayerDroppedEvent>(RummyEvent::PLAYER_DROPPED,
                                [](auto& table, auto& e) { table.dropPlayer(e.SeatNumber()); });
}

void TableHandler::listenToShows()
{
    // `DemoHandler` listens to the same event type, so in a demo game a show reaches both this
    // routing and the guide there.
    forward<ShowEvent>(RummyEvent::SHOW, routeShow);
    forward<PlayerYetToShowEvent>(RummyEvent::PLAYER_YET_TO_SHOW, [](auto& table, auto& e) {
        table.playerYetToShow(e.ActivePlayer(), e.TimeRemain());
    });
    forward<ShowScoreCardEvent>(RummyEvent::SHOW_SCORECARD, [](auto& table, auto& e) {
        // `onRoomJoin` sets this flag when it opens the table; while it is false the score card is
        // dropped, even if there is a screen.
        if (GameData::get().isInGame)
            table.displayScoreCard(e.WinnerSeatIndex(), e.ScoreData(), e.KickedOutPlayer());
    });
}

void TableHandler::listenToDepartures()
{
    forward<PlayerLeftEvent>(RummyEvent::PLAYER_LEFT_GAME,
                             [](auto& table, auto& e) { table.playerLeftGame(e.FacebookID(), e.LeftPlayerSeatNo()); });
    forward<PlayerLostEvent>(RummyEvent::PLAYER_LOST, [](auto& table, auto& e) {
        table.gameOverForPlayer(e.FacebookID(), e.LeftPlayerSeatNo());
    });
    forward<PlayerDisconnectedEvent>(RummyEvent::PLAYER_DISCONNECTED,
                                     [](auto& table, auto& e) { table.disconnectPlayer(e.SeatNumber()); });
    forward<WinByDefaultEvent>(RummyEvent::WIN_BY_DEFAULT,
                               [](auto& table, auto& e) { table.declareDefaultWinner(e.SeatNumber()); });
    forward<QuitXPEvent>(RummyEvent::QUIT_XP_EVENT,
                         [](auto& table, auto& e) { table.quitXPHandler(e.QuitXP(), e.LoseXP(), e.Penalty()); });
    forward(RummyEvent::KICK_OUT_FROM_GAME, &GameScreen::kickMeOutFromGame);
}

void TableHandler::onRoomJoin(const RoomJoinEvent& event)
{
    // Tracking and sound belong to the arrival and stay out of `enter`, so they do not wait for
    // the art to load.
    KontagentManager::playerEvent("ChipEvent_EnterRoom");
    playUnlessPlayNow(MainSoundManager::JOIN_ROOM);
    // Captures by value, because `enter` may run after the event is gone, once the gate reports
    // that loading is done.
    const auto enter = [room = event.JoinedRoom(), mySelf = event.UserMySelf()] {
        // The room and the flag are set before the screen is shown, so that code run by
        // `showGameScreen` finds both in place. If loading delays `enter`, both keep their earlier
        // values until then.
        GameData::get().room = room;
        GameData::get().isInGame = true;
        RummyController::getInstance()->showGameScreen(mySelf);
    };
    // A late call to a table can find the player back in the lobby, which has unloaded the table's art.
    if (RummyAssetManager::getInstance()->getAssetClass("GameScreen"))
        enter();
    else
        GameplayGate::whenLoaded({this, enter});
}

// Gives both room refusals the same form, a queued notice that holds its own copy of the text.
void TableHandler::queueNotice(const QString& message)
{
    queuePopup([message] { return GeneralPopup::withMessage(GeneralPopup::NOTICE, message); });
}

} // namespace kardelo
