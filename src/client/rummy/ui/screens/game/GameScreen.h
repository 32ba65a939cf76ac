#pragma once

#include "client/rummy/data/TableRecords.h"
#include "client/rummy/ui/screens/game/GameScreenMobile.h"
#include "runtime/core/Timer.h"

#include <optional>

namespace kardelo {

class Button;
class CountDownScreen;
class DelearWelcomeScreen;
class DemoMegsBox;
class GameEvent;
class GameLog;
class GeneralPopup;
class MessageBox;
class Player;
class PlayerChat;
class PlayerSeat;
class Popup;
class RummyGameController;
class RummyGameView;
struct GiftItemInfo;

/// The screen of one game room. The server decides everything; the screen shows it and keeps track of the seats.
///
/// Seat numbers are the server's. A message about a seat that this table does not have is dropped.
/// Each group of operations below has a source file of its own.
class GameScreen : public GameScreenMobile {
public:
    /// On iOS the screen leaves this much room above it for the banner. Only its quit button stands there.
    static constexpr double IOS_OFFSET = 50;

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
    /// Puts the text of that key in place of a line that is no longer true. It is no news, so the banner stays.
    void replaceStalePrompt(const QString& key);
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
    /// Resets what is kept outside the screen about the table that the player was at.
    static void forgetTheTable();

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

protected:
    void setSeats(const std::vector<Ref<SeatData>>& records) override;

private:
    static constexpr int NO_SEAT = -1;

    enum class Page { Log, Chat };

    /// How the last round ended.
    struct ScorecardData {
        int winnerSeatIndex = NO_SEAT;
        std::vector<ScoreRow> scoreData;
        std::vector<int> kickedPlayer;
        /// The local player is among those.
        bool isKickedOut = false;
    };

    static bool isMe(const QString& playerId);
    Ref<RummyGameController> controller() const;
    void buildPages();
    void buildPlayView();
    void slideTo(Page page);
    void showTable();
    /// Takes the banner off the dealer's line for a while.
    void HideAd();
    void restoreBanner();

    // A key names a text of the language; "about" puts a player's name in front, in the English format.
    void callOut(const QString& key);
    void callOutAbout(const QString& name, const QString& rest);
    void log(const QString& text, const Card& card = nullptr);
    void logAbout(const QString& name, const QString& key);
    /// Both calls out and logs.
    void announce(const QString& key);

    /// Shows a box as a part of the screen, so that it slides with the table.
    void adopt(const Ref<MessageBox>& box);
    /// The count-down and the demo's welcome.
    void dropWaitingBoxes();

    // Seating
    bool hasSeat(int seat) const { return seat >= 0 && seat < _capacity; }
    std::span<const Ref<PlayerSeat>> seatsInUse() const { return std::span(_seats).first(_capacity); }
    int playerCount() const { return int(_allPlayerSeatNo.size()); }
    Ref<PlayerSeat> seatOf(const QString& playerId) const;
    void setTappable(const Ref<PlayerSeat>& seat, bool isTappable);
    void onSeatTap(const PointerEvent& event);
    void sitDown(const Ref<Player>& me);
    void seatPlayer(const Ref<Player>& player);
    void vacate(int seat);
    /// Turns the table, once, so that the player sits at the place of seat 0.
    void arrangeSeats();

    // Turns
    void setCurrentTurn(int seat);
    void restartDial(int seat);
    void logDiscard(const PlayerSeat& seat, const Card& card);
    void onTimeRunningOut(const GameEvent& event);

    // Shows
    void onOwnValidShow();
    void onValidShowOf(const QString& name);
    /// Stops at the player's own seat, and says whether that is among them.
    bool removeKickedPlayers(const std::vector<int>& kickedSeats);
    void CleanupForNextRound();
    /// Plays the sound of the game's end and returns its text, which is empty when the player plays on.
    QString announceOutcome(const ScorecardData& result) const;
    void showScorePopup(bool isEndOfRound);
    void closeScorePopUp(const GameEvent& event);

    // Leaving
    void askToLeave();
    void closeLeaveConfirmation();
    void quitToLobby();
    static void sendQuitRequest();
    /// Has the room left, unless that is under way.
    void leaveRoom();
    /// Every way out ends here, and the screen with it.
    void toLobby();
    void redirectToLobby();
    void showKickOut(const QString& key);
    /// Tells the player why they have to leave, with buttons that lead to the lobby.
    void openExitNotice(const Ref<Popup>& notice, bool immediate = true);
    /// While one is open, the server's letting go of the player waits for the player to read it.
    bool isExitNoticeOpen() const;
    void seeOff(int seat);
    void freeAllSeats();
    /// Shows a popup that must not outlast the screen.
    void open(const Ref<Popup>& popup, bool immediate = true);
    void closePopups();

    // The demo game
    void showDemoStep(const QString& key);

    int _capacity;
    std::vector<Ref<PlayerSeat>> _seats;
    std::vector<int> _allPlayerSeatNo;
    /// The seats in the order in which they stand on the screen from the first deal on.
    std::vector<int> _seatArray;
    int _mySeatNum = NO_SEAT;
    int _clickedSeatNumber = NO_SEAT;
    int _currentTurn = 0;
    bool _isPlayerHasTakenSeat = false;
    bool _isSeatArranged = false;
    bool _isGameInProgress = false;
    /// The player has been dealt in.
    bool _isGameInProgressForMe = false;
    /// The room is being left already.
    bool _isforcedToLeave = false;
    /// The server has let go of the player while a notice of why was still to be read.
    bool _isLetGo = false;
    std::optional<ScorecardData> _scorecardData;

    Ref<Button> _back2Lobby;
    Ref<GameLog> _gameChatBox;
    Ref<PlayerChat> _playerChat;
    Ref<RummyGameView> _rummyGameView;

    /// Held until the deal, also after it has run out.
    Ref<CountDownScreen> _countDown;
    Ref<CountDownScreen> _validShowMsg;
    Ref<DelearWelcomeScreen> _welcomeBotMeg;
    Ref<DemoMegsBox> _demoMeg;
    WeakRef<GeneralPopup> _goToLobbyPopup;
    std::vector<WeakRef<Popup>> _popups;
    std::vector<WeakRef<Popup>> _exitNotices;

    Timer _calltime;
    bool _isShowingInBottomCenter = true;
};

} // namespace kardelo
