/*
 * Leads a round from the countdown through the deal and the turns, for players and for spectators.
 * startGame() deals and leaves the drop and declare buttons off; getSetGo() then starts the first
 * dial and opens play, and endTurn() hands the turn on. Spectators enter through
 * startGameForSpectator() instead. These steps share _currentTurn, which has to name an existing
 * seat before getSetGo() or endTurn() uses it, because both index _seats with it unchecked.
 */
#include "client/rummy/ui/screens/game/GameScreen.h"

#include "client/common/utils/UIUtils.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"
#include "client/rummy/coreextensions/rummygame/model/KardeloCardModel.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/SNManagerFactory.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/screens/game/PlayerSeat.h"
#include "client/rummy/ui/screens/game/RoomKind.h"
#include "client/rummy/ui/screens/game/Table.h"
#include "client/rummy/ui/screens/game/boxes/CountDownScreen.h"
#include "client/rummy/ui/screens/game/boxes/DemoBoxes.h"
#include "client/rummy/ui/screens/game/gamelog/GameLog.h"
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/Button.h"

namespace kardelo {

namespace {

// An upper limit on the repeats: opening the score card stops the sound earlier.
constexpr int WARNING_LOOPS = 25;

/// The server sends suit 0 and rank 0 where there is no card.
Ref<KardeloCardModel> realCard(const Ref<KardeloCardModel>& card)
{
    return card && card->isValid() ? card : nullptr;
}

// Expects a round counted from 1. Rooms with a single round get a text without a number.
QString describeRound(int round)
{
    if (isSingleRoundRoom(*GameData::get().room))
        return localised("chat_messages.game_started");
    return localised("chat_messages.Round1") + QString::number(round) + ' ' + localised("chat_messages.Round2");
}

void postPlayingStory()
{
    const room::Room& room = *GameData::get().room;
    const bool isSingleRound = isQuickPlayRoom(room) || isSingleRoundRoom(room);
    SNManagerFactory::getSNManager()->sendRequest(
        OpenGraphFacebookRequest(isSingleRound ? "PlayingSingleRound" : "PlayingClassicPool"));
}

} // namespace

void GameScreen::startNewGameCountDown(int seconds)
{
    dropBox(_welcomeBotMeg);
    // A repeated call while the box exists keeps the running countdown and ignores the new
    // seconds.
    if (!_countDown) {
        _countDown = make<CountDownScreen>(seconds);
        adopt(_countDown);
        if (hasSeat(_mySeatNum))
            replaceStalePrompt("messages.wait_for_game_start");
    }
}

// An unknown seat in whoseTurn abandons the whole start before any state changes, since
// _currentTurn must be usable as an index afterwards.
void GameScreen::startGame(int whoseTurn, const Card& firstCard, const Card& joker, const std::vector<Card>& cards,
                           int round)
{
    if (!hasSeat(whoseTurn))
        return;

    KontagentManager::playerEvent("GameStarted");
    // From here on startGameForSpectator() does nothing, and a valid show by an opponent can ask
    // this player to submit a hand.
    _isGameInProgressForMe = true;
    _table->startGame();
    greyOut(_back2Lobby);
    // Someone who neither took a seat nor came in to play at once stays a spectator. endTurn() and
    // displayScoreCard() depend on this flag.
    if (_isPlayerHasTakenSeat || GameData::get().isPlayNow)
        GameData::get().isSpectator = false;

    for (const auto& seat : seatsInUse()) {
        seat->closeContextMenu();
        seat->setIsPlayerDroped(false);
        if (!seat->isOccupied)
            seat->disableInviteButton();
    }
    // The round arrives counted from 0, so the first one, 0, is logged and passed to the view as
    // 1.
    log(describeRound(round + 1));
    dropWaitingBoxes();
    arrangeSeats();

    // Hands are judged with this joker, so it is set before the view receives the cards.
    RummyHandCardsController::setJoker(joker);
    setCurrentTurn(whoseTurn);
    _rummyGameView->startGame(whoseTurn, firstCard, joker, cards, round + 1);
    // Dropping has to wait for getSetGo(), which enables the button if the turn is the player's
    // own.
    _table->setDropBtnEnabled(false);
    _table->setDeclareBtnEnabled(false);
}

// Relies on the turn that startGame() stored: restartDial() looks up that seat without a check.
void GameScreen::getSetGo()
{
    dropWaitingBoxes();
    _isGameInProgress = true;
    _rummyGameView->setVisible(true);
    _table->setInfoBtnEnabled(true);
    UIUtils::enableDisplay(_back2Lobby, true);

    restartDial(_currentTurn);
    if (_currentTurn == _mySeatNum)
        callOut("messages.DiscardErrorMessage");
    else
        replaceStalePrompt("chat_messages.game_started");
    _table->setSortBtnEnabled(true);
    _table->setDropBtnEnabled(controller()->isMyTurn());
    postPlayingStory();
}

void GameScreen::tableBet(qint64 pot)
{
    _table->tableBet(pot);
}

void GameScreen::startGameForSpectator(const Card& joker, const Card& openCard, int whoseTurn, int turnTime, int round)
{
    // NO_SEAT is let through because it has a meaning of its own, that the scores are being
    // evaluated. Another number without a seat is refused, as is the call when this player is
    // already in the game.
    if (_isGameInProgressForMe || (whoseTurn != NO_SEAT && !hasSeat(whoseTurn)))
        return;

    // Whoever sits down during this round gets its score card, which judges the hands with this joker.
    RummyHandCardsController::setJoker(joker);
    if (whoseTurn == NO_SEAT) {
        callOut("messages.score_evaluation_in_progress");
        return;
    }

    log(localised("chat_messages.game_round1") + QString(" %1 ").arg(round) + localised("chat_messages.game_round2"));
    dropWaitingBoxes();
    for (const auto& seat : seatsInUse()) {
        if (seat->seatNo != _mySeatNum) {
            seat->setIsPlayerDroped(false);
            seat->stopTimer();
        }
    }
    _isGameInProgress = true;
    setCurrentTurn(whoseTurn);
    // The round is used as it comes, without the 1 that startGame() adds. An open card with no
    // real value becomes null before it reaches the view.
    _rummyGameView->startGameForSpectator(joker, realCard(openCard), whoseTurn, turnTime, round);
}

// Closes the turn of _currentTurn and opens that of whoseTurn. If seat 1 ends and seat 3 follows,
// the dial, the missed-turn notice and the discard line still concern seat 1, so setCurrentTurn()
// must come after them.
void GameScreen::endTurn(bool wasTurnMissed, const Card& discard, int whoseTurn)
{
    if (!hasSeat(whoseTurn))
        return;

    const auto& ended = _seats[_currentTurn];
    ended->stopTimer();
    controller()->endTurn(wasTurnMissed, realCard(discard), whoseTurn);
    if (wasTurnMissed && _currentTurn == _mySeatNum)
        callOut("messages.missed_turn");
    logDiscard(*ended, realCard(discard));

    // A spectator's turn flag is left alone when the turn goes to somebody else; a player's is
    // cleared.
    if (whoseTurn == _mySeatNum) {
        MainSoundManager::getInstance()->playSound(MainSoundManager::PLAYER_TURN, 1);
        controller()->setIsMyTurn(true);
        callOut("messages.pick_card");
    } else if (!GameData::get().isSpectator) {
        controller()->setIsMyTurn(false);
    }
    setCurrentTurn(whoseTurn);
    _seats[whoseTurn]->startTimer();
}

void GameScreen::pickCard(const Card& card)
{
    log(localised("chat_messages.card_picked") + ' ', card);
    _rummyGameView->pickCard(card);
}

void GameScreen::updateDiscard(const Card& card, int /*pickedFrom*/, const QString& whoPicked)
{
    // The player's own pick is logged by pickCard(), with the card itself. For an opponent, a null
    // card is logged as a pick from the closed deck. A card object that realCard() rejects still
    // counts as an open-deck pick in the log, but isn't sent to the view.
    if (const auto seat = seatOf(whoPicked); seat && !isMe(whoPicked)) {
        logAbout(seat->shownName(), card ? "chat_messages.opponent_card_picked_open_deck"
                                         : "chat_messages.opponent_card_picked_closed_deck");
    }
    if (realCard(card))
        _rummyGameView->updateOpenDeck(card);
}

void GameScreen::deckCompleted()
{
    announce("messages.DeckOver");
    _rummyGameView->deckCompleted();
}

void GameScreen::shuffleDeck()
{
    announce("messages.ShuffledDiscardCard");
    _rummyGameView->shuffleDeck();
}

// Dropping the player's own seat also resets the cards in the view; an opponent's is just dimmed
// and logged.
void GameScreen::dropPlayer(int seat)
{
    if (!hasSeat(seat))
        return;

    _seats[seat]->setIsPlayerDroped(true);
    if (seat == _mySeatNum) {
        log(localised("chat_messages.dropped_out"));
        replaceStalePrompt("chat_messages.dropped_out");
        _rummyGameView->resetCards();
    } else {
        logAbout(_seats[seat]->shownName(), "chat_messages.opponent_dropped_out");
    }
}

void GameScreen::setCurrentTurn(int seat)
{
    _currentTurn = seat;
    if (seat == _mySeatNum)
        showTable();
}

// Callers must have made sure that the seat exists.
void GameScreen::restartDial(int seat)
{
    _seats[seat]->stopTimer();
    _seats[seat]->startTimer();
}

void GameScreen::logDiscard(const PlayerSeat& seat, const Card& card)
{
    // The turn of a player who has dropped out or gone ends without a discard.
    if (!seat.isOccupied || seat.isPlayerDroped())
        return;
    const QString name = seat.shownName();
    _gameChatBox->AddChatMessage(name + ' ' + localised("chat_messages.discarded") + ' ', card, 0, int(name.length()));
}

// Dials of opponents raise the same event, so the warning also depends on isMyTurn(). The view is
// tested first because the event may arrive while there is none.
void GameScreen::onTimeRunningOut(const GameEvent& event)
{
    if (event.arg[0].toString() != PlayerSeat::TIME_RUNNING || !_rummyGameView || !controller()->isMyTurn())
        return;
    callOut("messages.time_running_out_msg");
    MainSoundManager::getInstance()->playSound(MainSoundManager::TIMELOOP, WARNING_LOOPS);
}

} // namespace kardelo
