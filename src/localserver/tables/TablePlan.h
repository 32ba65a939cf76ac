#pragma once

#include <QString>

#include <map>
#include <vector>

namespace kardelo::server {

constexpr int NO_SEAT = -1;

/// What is fixed about one deal; the rest is shuffled. Cards are named as in "AH 10S QD".
struct DealPlan {
    /// By seat. A hand of fewer than thirteen cards is filled up.
    std::map<int, QString> hands;
    QString joker;
    QString openCard;
    /// The top of the closed deck, in the order of drawing.
    QString deck;
    int firstSeat = NO_SEAT;
};

enum class BotStyle {
    Normal,
    /// Draws from the closed deck and discards the same card.
    NeverWins,
    /// Is dealt a winning hand, unless the deal names one, and declares in its first turn.
    WinsAtOnce,
};

/// The client tells these apart by the room's name.
enum class RoomKind {
    /// "I7": the server seats the player.
    Quick,
    /// "A7": the player picks a seat.
    PickSeat,
    /// "Table 7": the same, and the client shows the name.
    Named,
};

/// How a table is set up. The server draws one up for each new table, unless a test has arranged it.
struct TablePlan {
    static constexpr int SMALLEST = 2;
    static constexpr int LARGEST = 5;

    int size = SMALLEST;
    RoomKind kind = RoomKind::Quick;
    /// Where a quick room seats its first player. The bots that are there before leave it free.
    int playerSeat = 0;
    /// How many bots sit there from the start. The others come once a player has sat down.
    int seatedBots = 0;
    /// The seated bots, two at least, begin at once, so that a player arrives as a watcher.
    bool isRunning = false;
    BotStyle bots = BotStyle::Normal;
    /// For the first rounds, in order.
    std::vector<DealPlan> deals;
    /// The totals, by seat, with which a pool begins.
    std::map<int, int> startingScores;
    /// Empty for a table that anybody may join.
    QString password;
};

/// What a table plays for, and how long.
struct Stakes {
    int bet = 250;
    /// 0 is a single round; 1 and 2 are the pools.
    int length = 0;

    bool isPool() const { return length > 0; }
    /// The total at which a player is out of a pool: 101 or 201.
    int scoreLimit() const { return length * 100 + 1; }
};

} // namespace kardelo::server
