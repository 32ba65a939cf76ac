#pragma once

#include "localserver/tables/Company.h"
#include "localserver/tables/Piles.h"

namespace kardelo::server {

/// How one hand has ended.
struct HandResult {
    int penalty = 0;
    /// Empty for a hand that was dropped.
    Groups groups;
};

struct RoundResult {
    int winner = NO_SEAT;
    /// By seat, without those who have left.
    std::map<int, HandResult> hands;
};

/// One round from the deal to the last hand shown: turns, their clock, the bots' moves and the show.
///
/// A move that the rules do not allow at that moment changes nothing.
class Round : public Object {
public:
    static constexpr int TURN_SECONDS = 30;
    static constexpr int FROM_CLOSED_DECK = 0;
    static constexpr int FROM_OPEN_PILE = 1;

    struct Handlers {
        /// A player has missed too many turns in a row, and is to be withdrawn.
        Callback<int> onAbsent;
        Callback<const RoundResult&> onEnded;
    };

    Round(const Company& company, const std::vector<int>& seats, const DealPlan& plan, BotStyle bots, Random random,
          Handlers handlers);

    void begin() { startTurnClock(); }
    /// Ends without a result.
    void stop();

    void draw(int seat, int pile);
    void discard(int seat, Card card);
    void drop(int seat);
    void beginShow(int seat);
    /// The seat's own show, with its last discard, or its hand after another's show, without one.
    void declare(int seat, const Groups& groups, std::optional<Card> lastDiscard);
    /// Takes out a player who has left the table.
    void withdraw(int seat);

    const Piles& piles() const { return _piles; }
    /// `NO_SEAT` from the start of a show on.
    int turn() const { return _phase == Phase::Turns ? _turn : NO_SEAT; }
    int secondsLeftInTurn() const;

private:
    enum class Phase { Turns, Show, Submissions, Over };

    struct Player {
        bool hasDrawnOnce = false;
        int missedTurns = 0;
        /// Set once the player is out of the round or has shown the hand.
        std::optional<HandResult> result;
    };

    bool isPlaying(int seat) const { return _players.contains(seat) && !_players.at(seat).result; }
    std::vector<int> playingSeats() const;
    bool hasDrawn() const { return _piles.hand(_turn).size() > HAND_SIZE; }
    bool holds(int seat, const Cards& cards) const;

    void startTurnClock();
    void passTurn(bool wasMissed = false);
    void giveDrawnCardBack();
    void onTurnTimeOut();
    void carryOnWithout(int seat);
    void finish();

    void drawForBot();
    void finishBotTurn();

    void judgeShow(const Groups& groups);
    void failShow(const Groups& groups);
    void onShowTimeOut();
    void askForHands();
    void submit(int seat, const Groups& groups);
    void submitForBots();
    void onSubmissionTimeOut();
    void submitMissingHands();

    const Company& _company;
    BotStyle _bots;
    Handlers _handlers;
    Piles _piles;
    Rules _rules;
    std::map<int, Player> _players;
    Phase _phase = Phase::Turns;
    int _turn;
    int _winner = NO_SEAT;
    Milliseconds _turnStart = 0;
    Timer _deadline;
    Timer _botTimer;
};

} // namespace kardelo::server
