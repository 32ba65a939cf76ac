#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace kardelo::server {

class Database;

/// The gift that a player shows at the table; all empty for none.
struct ShownGift {
    /// The image name for which the client fetches no picture.
    static constexpr auto NO_IMAGE = "null";

    QString id;
    QString name;
    QString image;
    QString category;
};

/// What the server keeps of a player. The defaults are those of a new one.
struct PlayerRecord {
    static constexpr qint64 STARTING_CHIPS = 10'000;
    static constexpr qint64 STARTING_GOLD = 5;

    QString id;
    QString name;
    QString location;
    bool isBot = false;
    qint64 chips = STARTING_CHIPS;
    qint64 gold = STARTING_GOLD;
    int level = 1;
    /// Gathered inside the present level.
    int experience = 0;
    int gamesWon = 0;
    int gamesLost = 0;
    int winsInARow = 0;
    /// The local date of the latest visit, as a Julian day; 0 before the first.
    qint64 lastVisitDay = 0;
    int daysInARow = 0;
    ShownGift gift;
};

/// The players in the database. Stored chips and gold always fit the ints in which they travel.
class PlayerStore {
public:
    explicit PlayerStore(Database& database);

    std::optional<PlayerRecord> find(const QString& id) const;
    /// Throws for an unknown player.
    PlayerRecord get(const QString& id) const;
    /// Adds or replaces. Throws, and stores nothing, when chips or gold are negative.
    PlayerRecord save(PlayerRecord player);
    /// Reads, changes and saves; gives the new record.
    PlayerRecord edit(const QString& id, const std::function<void(PlayerRecord&)>& change);
    /// A negative amount takes chips away, and throws when the player has too few.
    PlayerRecord addChips(const QString& id, qint64 amount);

    /// The place among all players by level and experience, from 1.
    int rank(const PlayerRecord& player) const;

    /// In the order in which they were earned.
    std::vector<int> achievements(const QString& id) const;
    /// False when the player has it already.
    bool addAchievement(const QString& id, int achievement);

private:
    Database& _database;
};

} // namespace kardelo::server
