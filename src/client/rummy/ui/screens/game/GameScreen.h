#pragma once

#include "client/rummy/data/TableRecords.h"
#include "client/rummy/ui/screens/game/GameScreenMobile.h"
#include "runtime/core/Timer.h"

namespace kardelo {

class Button;
class CountDownScreen;
class DelearWelcomeScreen;
class DemoMegsBox;
class GameEvent;
class GameLog;
class GeneralPopup;
class Player;
class PlayerChat;
class PlayerSeat;
class RummyGameController;
class RummyGameView;
class ScorecardPopup;
struct GiftItemInfo;

/// The screen of one game room. The server decides everything; the screen shows it and keeps track of the seats.
///
/// Seat numbers are the server's. A message about a seat that this table does not have is dropped.
/// Each group of operations below has a source file of its own.
class GameScreen : public GameScreenMobile {
public:
    /// `capacity` is the number of seats, 2 to 5.
    explicit GameScreen(int capacity = 2);

    void cleanUp() override;

    int capacity() const { return _capacity; }
    /// -1 while the player only watches.
    int mySeatNum() const { return _mySeatNum; }
    /// The occupied seats, in order of arrival.
    const std::vector<int>& allPlayerSeatNo() const { return _allPlayerSeatNo; }
    /// All five widgets; widget `i` stands for seat `i` wherever it is shown.
    const std::vector<Ref<PlayerSeat>>& seats() const { return _seats; }
    /// Empty after `cleanUp`.
    Ref<RummyGameView> rummyGameView() const { return _rummyGameView; }
    Ref<GameLog> gameChatBox() const { return _gameChatBox; }
    Ref<PlayerChat> playerChat() const { return _playerChat; }
    Ref<Button> back2Lobby() const { return _back2Lobby; }

    /// Writes the dealer's line. The characters from `start` up to `end` (-1: the last) are in the English format.
    void showCallOut(const QString& text, int start = 0, int end = 0);
    void displayChatMessage(const QString& text);
    void quitXPHandler(int quitXP, int loseXP, double penalty);
    void notEligibleForXPMsg() {}
    /// Stops the dial of every occupied seat.
    void stopAllDials();

    // Seating
    void setOpponents(const std::vector<Ref<Player>>& players);
    void newPlayerInGame(const Ref<Player>& player);
    void enableSeatIfFailedToTakeSeat();
    /// Marks the seat as offered by an invitation or, with `clear`, frees whichever seat has that invitation.
    void updateInvitedIDForPlayerSeat(int seat = -1, int invitationId = -1, bool clear = false);
    void updateAddBuddyInviteForSeat(const QString& playerId);
    void updateGift(const GiftItemInfo& gift);

    // Turns
    void startNewGameCountDown(int seconds);
    void startGame(int whoseTurn, const Card& firstCard, const Card& joker, const std::vector<Card>& cards,
                   int round) override;
    void getSetGo();
    void tableBet(qint64 pot);
    /// `whoseTurn` is -1 while a show is being evaluated, and `round` is counted from 1.
    void startGameForSpectator(const Card& joker, const Card& openCard, int whoseTurn, int turnTime, int round);
    void endTurn(bool wasTurnMissed, const Card& discard, int whoseTurn);
    void pickCard(const Card& card);
    /// Another player has drawn. `card` is the new top of the open pile, or none after a draw from the closed deck.
    void updateDiscard(const Card& card, int pickedFrom, const QString& whoPicked);
    void deckCompleted();
    void shuffleDeck();
    void dropPlayer(int seat);

    // Shows
    void initializeShow(int seat);
    void validShowSubmitted(int seat);
    void timeOutForShow();
    void notifyFailedShow(int seat);
    void showComplete(int seat);
    void playerYetToShow(const std::vector<int>& activePlayers, int secondsLeft);
    /// `winnerSeat` is -1 unless the whole game is over.
    void displayScoreCard(int winnerSeat, const std::vector<ScoreRow>& rows, const std::vector<int>& kickedSeats);

    // Leaving
    void gameOverForPlayer(const QString& playerId, int seat);
    void disconnectPlayer(int seat);
    void declareDefaultWinner(int seat);
    /// `seat` is -1 for a watcher.
    void playerLeftGame(const QString& playerId, int seat);
    void kickMeOutFromGame();

    // The demo game
    void showBotWelcomeMsg();
    void showDemoMsg(const QString& text);
    void showSortSeq();
    void showSortSet();
    void showBotTurnMeg();
    void showCloseDeckArrow();
    void showOpenDeckArrow();
    void showDiscardArrow();
    void showDecArrow();
    void showdiscardAtDeclare();
    void showNoArrow();
    void showNosortSetBtn();
};

} // namespace kardelo
