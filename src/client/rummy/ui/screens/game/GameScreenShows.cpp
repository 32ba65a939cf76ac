/*
 * Takes a round from a player's declaration to its score card. A show is announced first, then
 * either confirmed, which asks the remaining players to submit their hands, or rejected, which
 * marks the declarer as dropped. displayScoreCard() ends the sequence: it clears the table and
 * stores the result in _scorecardData, from which showScorePopup() fills the popup. Seat numbers
 * passed in are tested with hasSeat() before they index _seats. A player's own seat, _mySeatNum,
 * gets its own wording and sounds, while opponents are named in call-outs and in the log.
 */
#include "client/rummy/ui/screens/game/GameScreen.h"

#include "client/common/controllers/PopupController.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/popups/scorecard/ScorecardPopup.h"
#include "client/rummy/ui/screens/game/PlayerSeat.h"
#include "client/rummy/ui/screens/game/Table.h"
#include "client/rummy/ui/screens/game/boxes/CountDownScreen.h"
#include "client/rummy/ui/screens/game/gamelog/GameLog.h"
#include "client/rummy/ui/screens/game/rummygame/RummyGameView.h"

namespace kardelo {

namespace {

void playOnce(const QString& sound)
{
    MainSoundManager::getInstance()->playSound(sound, 1);
}

} // namespace

void GameScreen::initializeShow(int seat)
{
    if (!hasSeat(seat))
        return;

    if (seat == _mySeatNum) {
        playOnce(MainSoundManager::DECLARATION_CARD);
        announce("messages.ShowInitiated");
        return;
    }
    // The opponent's dial starts afresh, because declaring opens a new period of waiting on the
    // same seat. validShowSubmitted() or showComplete() stops it.
    restartDial(seat);
    const QString name = _seats[seat]->shownName();
    callOutAbout(name, localised("messages.DeclareRummyMessage"));
    logAbout(name, "chat_messages.opponent_started_show");
}

void GameScreen::validShowSubmitted(int seat)
{
    if (!hasSeat(seat))
        return;

    _seats[seat]->stopTimer();
    if (seat == _mySeatNum)
        onOwnValidShow();
    else
        onValidShowOf(_seats[seat]->shownName());
}

void GameScreen::timeOutForShow()
{
    callOut("messages.SHOW_TIMED_OUT");
    controller()->forceSubmit();
    stopAllDials();
}

void GameScreen::notifyFailedShow(int seat)
{
    if (!hasSeat(seat))
        return;

    // Besides dimming the seat, this flag makes hasToSubmit false in onValidShowOf() when the seat
    // is the player's own, so someone whose show failed isn't asked to submit again.
    _seats[seat]->setIsPlayerDroped(true);
    if (seat == _mySeatNum) {
        announce("messages.wrong_show");
        playOnce(MainSoundManager::BUTTON1);
        return;
    }
    const QString name = _seats[seat]->shownName();
    callOutAbout(name, ' ' + localised("messages.WrongDeclarationMessage"));
    logAbout(name, "wrong_show_opponent");
}

void GameScreen::showComplete(int seat)
{
    if (hasSeat(seat))
        _seats[seat]->stopTimer();
}

// Sets the listed seats to the given remaining time rather than to a full turn, stopping a dial
// that may still be running. Numbers without a seat are passed over.
void GameScreen::playerYetToShow(const std::vector<int>& activePlayers, int secondsLeft)
{
    for (const int seat : activePlayers) {
        if (hasSeat(seat)) {
            _seats[seat]->stopTimer();
            _seats[seat]->startTimerForOpponent(secondsLeft);
        }
    }
}

void GameScreen::displayScoreCard(int winnerSeat, const std::vector<ScoreRow>& rows,
                                  const std::vector<int>& kickedSeats)
{
    dropBox(_validShowMsg);
    closeLeaveConfirmation();
    // Kicked players are handled before the result is stored, since isKickedOut is part of it and
    // later decides whether an undecided game counts as lost.
    const bool isKickedOut = removeKickedPlayers(kickedSeats);
    CleanupForNextRound();
    _scorecardData = {winnerSeat, rows, kickedSeats, isKickedOut};
    // showScorePopup() indexes _seats with SeatNo unchecked, so rows without a seat have to go
    // here. A spectator gets no popup now, but the filtered result stays stored for a later call.
    std::erase_if(_scorecardData->scoreData, [this](const ScoreRow& row) { return !hasSeat(row.SeatNo); });
    if (!GameData::get().isSpectator)
        showScorePopup(true);
}

void GameScreen::onOwnValidShow()
{
    const QString verdict = localised("messages.ValidShowSubmittedWinner");
    const QString message = verdict + ' ' + localised("messages.WaitForOpponentEvaluation");
    showCallOut(message);
    log(verdict);
    dropBox(_validShowMsg);
    _validShowMsg = make<CountDownScreen>(0, message);
    _validShowMsg->show();
}

void GameScreen::onValidShowOf(const QString& name)
{
    // hasSeat() has to come before the lookup, as a spectator may have no seat. Someone who has
    // dropped out only reads the verdict and isn't asked to declare.
    const bool hasToSubmit = _isGameInProgressForMe && hasSeat(_mySeatNum) && !_seats[_mySeatNum]->isPlayerDroped();
    const QString verdict = localised("messages.ValidShowSubmitted");
    callOutAbout(name, hasToSubmit ? verdict + ' ' + localised("messages.SubmitCardsForEvaluation") : verdict);
    // The last two arguments mark the name within the line: for "Asha" they are 0 and 4.
    _gameChatBox->AddChatMessage(name + verdict, nullptr, 0, int(name.length()));
    if (hasToSubmit) {
        controller()->setIsMyTurn(true);
        controller()->askToDeclare(name);
    }
}

// Returns true as soon as the player's own seat turns up, without vacating it or going on through
// the list. With own seat 2 and kicked seats 1, 2 and 3, seat 1 is vacated and the loop ends at 2.
// Free or unknown seats are skipped.
bool GameScreen::removeKickedPlayers(const std::vector<int>& kickedSeats)
{
    for (const int seat : kickedSeats) {
        if (!hasSeat(seat) || !_seats[seat]->isOccupied)
            continue;
        if (seat == _mySeatNum) {
            log(localised("chat_messages.lost_game"));
            return true;
        }
        // The name comes from the seat's label, which an emptied seat clears, so the line is
        // logged before vacating.
        logAbout(_seats[seat]->shownName(), "chat_messages.opponent_lost_game");
        vacate(seat);
    }
    return false;
}

void GameScreen::CleanupForNextRound()
{
    _rummyGameView->cleanupForNextRound();
    stopAllDials();
    _table->setSortBtnEnabled(false);
    _table->setDropBtnEnabled(false);
    _table->setSortSeqArrowEnabled(false);
    _table->setSortSetArrowEnabled(false);
    // Answered later, it would drop the player out of the next round.
    _table->closeDropConfirmation();
}

// Plays the matching sound as well as returning the text. With own seat 2, winner 2 is a win and
// winner 0 a loss; NO_SEAT is a loss if the player was kicked out, and otherwise gives silence and
// an empty text.
QString GameScreen::announceOutcome(const ScorecardData& result) const
{
    const bool isDecided = result.winnerSeatIndex != NO_SEAT;
    if (!isDecided && !result.isKickedOut)
        return {};
    const bool hasWon = isDecided && result.winnerSeatIndex == _mySeatNum;
    playOnce(hasWon ? MainSoundManager::WINNER : MainSoundManager::LOOSER);
    return localised(hasWon ? "messages.e_GAME_WON" : "messages.e_GAME_LOST");
}

// Can also run in the middle of a game, with isEndOfRound false, to show the last stored result
// again. Before there is a result it stops the dials and opens nothing.
void GameScreen::showScorePopup(bool isEndOfRound)
{
    stopAllDials();
    if (!_scorecardData)
        return;
    if (isEndOfRound)
        controller()->cleanUpForScoreCard();

    const auto& rows = _scorecardData->scoreData;
    const auto card = make<ScorecardPopup>();
    card->addEventListener(GameEvent::CLOSE_SCOREPOPUP, this, &GameScreen::closeScorePopUp);
    card->resetScoreCardAnimation();
    card->init(int(rows.size()), announceOutcome(*_scorecardData), isEndOfRound);
    for (int i = 0; i < std::ssize(rows); ++i) {
        const auto& seat = _seats[rows[i].SeatNo];
        seat->setIsPlayerDroped(false);
        // Nothing is known of a player who left before this one came.
        const auto& player = seat->PlayerInformation();
        card->addPlayer(player ? player->FacebookName() : QString(), player ? player->ProfilePic() : QString(), rows[i],
                        i, _mySeatNum);
    }
    // The time warning is started with many repeats and would otherwise go on sounding behind the
    // card.
    MainSoundManager::getInstance()->stopSound(MainSoundManager::TIMELOOP);
    open(card);
}

// The first argument tells whether the player wants to leave. The quit request goes out before the
// change to the lobby; with false, nothing is done here.
void GameScreen::closeScorePopUp(const GameEvent& event)
{
    if (!event.arg[0].toBool())
        return;
    sendQuitRequest();
    toLobby();
}

} // namespace kardelo
