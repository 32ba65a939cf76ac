#pragma once

#include "localserver/tables/Round.h"

namespace kardelo::server {

class ProgressService;

/// The scores of a round as the client shows them.
struct ScoreCard {
    TypedArray rows;
    /// The seats that have reached the pool's limit.
    std::vector<int> knockedOut;
    /// The winner of the whole game, once there is one.
    int winner = NO_SEAT;

    TypedObject toWire() const;
};

TypedObject scoreRow(int seat, const HandResult& hand, int total, bool isWinner, int experience, int chips);

/// The accounts of one game: who is in it, their totals, and the pot, which holds every stake until somebody wins it.
class Match {
public:
    Match(LocalServer& server, Stakes stakes);

    /// Takes the stake. Who comes late to a pool starts level with its last player.
    void enter(int seat, const QString& playerId, int startingScore);
    /// The stake stays in the pot.
    void forfeit(int seat);
    /// Adds the round to the totals, knocks players out, and pays the winner when the game is over.
    ScoreCard score(const RoundResult& result);
    /// Ends the game at once, in favour of the player with the lowest total. Gives that seat.
    int awardToLeader();

    bool has(int seat) const { return _entries.contains(seat); }
    std::vector<int> seats() const;
    int pot() const { return _pot; }
    /// From 0.
    int roundNumber() const { return _roundNumber; }

private:
    struct Entry {
        QString playerId;
        int total = 0;
    };

    void award(int seat);

    LocalServer& _server;
    ProgressService& _progress;
    Stakes _stakes;
    std::map<int, Entry> _entries;
    int _pot = 0;
    int _roundNumber = 0;
};

} // namespace kardelo::server
