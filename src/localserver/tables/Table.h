#pragma once

#include "localserver/tables/GameRoom.h"
#include "localserver/tables/Match.h"

namespace kardelo::server {

/// A table's life: it gathers players and bots, counts down, and plays the rounds of a game.
///
/// Table.cpp has the seating, TablePlay.cpp the game.
class Table : public GameRoom {
public:
    static constexpr Milliseconds WAIT_FOR_GUEST = 25'000;
    /// The bots hold back for so long when a player sits down who has a buddy to invite.
    static constexpr Milliseconds TIME_TO_INVITE = 10'000;
    static constexpr int COUNT_DOWN_SECONDS = 8;
    /// The client shows a score card for fifteen seconds.
    static constexpr Milliseconds SCORE_CARD_TIME = 16'000;

    Table(LocalServer& server, ServerRoom& room, BotPool& bots, Random random, Stakes stakes, TablePlan plan);

    const Stakes& stakes() const { return _stakes; }
    /// Empty between rounds, but not during the score card.
    Ref<Round> round() const { return _round; }
    /// The server's view of a hand in the present round.
    const Cards& hand(int seat) const { return _round->piles().hand(seat); }
    int pot() const { return _match ? _match->pot() : 0; }

    /// True when the table is open to all, no game has begun, somebody waits for one, and a seat is free or can be
    /// taken from a bot.
    bool welcomesCompany() const;
    /// Keeps a seat for a player who is on the way, a certain one or any, and lets a game that has not begun wait.
    /// A bot gets up if need be. False when there is no such seat.
    bool expect(const QString& playerId, int seat = NO_SEAT, Milliseconds patience = WAIT_FOR_GUEST);
    void stopExpecting(const QString& playerId);

    void arrive(Session& session, int offeredSeat) override;
    void serve(const Request& request) override;
    void depart(Session& session) override;
    void close() override;

private:
    enum class Phase { Gathering, CountDown, Playing, ScoreCard, Closed };

    struct Guest {
        int seat = NO_SEAT;
        Timer patience;
    };

    int spareSeatCount() const;
    bool canSit(const QString& playerId, int seat) const;
    int seatFor(const QString& playerId, int preferredSeat) const;
    bool canAfford(const QString& playerId) const;
    bool hasSeatedPerson() const;
    bool hasBuddyHere(const QString& playerId) const;
    bool hasBuddyInLobby(const QString& playerId) const;
    void takeSeat(Session& session, int seat);
    void addBot();
    void removeBot(int seat);
    void vacate(int seat, const char* notice);
    void dismiss(const QString& playerId, const QString& notice, const TypedObject& parameters = {});
    void sendAway(int seat);

    void gather();
    void countDown(int seconds);
    void enter(Phase phase);
    void publish();

    void play(int seat, const Request& request);
    void deal();
    void announceDeal(const std::vector<int>& newcomers) const;
    void describeProgress(const Session& session) const;
    void leaveGame(int seat);
    void kickOut(int seat);
    void showScoreCard(const RoundResult& result);
    void afterScoreCard();
    void winByDefault();
    void breakUp();
    void emptyRoom(const QString& winner);
    void endMatch();

    Stakes _stakes;
    TablePlan _plan;
    Phase _phase = Phase::Gathering;
    std::map<QString, Guest> _guests;
    std::optional<Match> _match;
    Ref<Round> _round;
    /// The players whose game has ended with the present score card, and the seats that they had.
    std::map<QString, int> _finished;
    int _winnerByDefault = NO_SEAT;
    std::size_t _dealCount = 0;
    Milliseconds _dealTime = 0;
    Milliseconds _botsWaitUntil = 0;
    /// Times whatever ends the present phase.
    Timer _timer;
};

} // namespace kardelo::server
