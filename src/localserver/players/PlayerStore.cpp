/*
 * Reads and writes player records and achievements straight in the database, with no cache
 * between. `columns` ties a record's fields to the table's columns for both `find` and `save`.
 * `edit` and `addChips` go through `save`, so the limits on balances are kept in that one place.
 */
#include "localserver/players/PlayerStore.h"

#include "localserver/Database.h"
#include "runtime/core/Error.h"

#include <limits>

namespace kardelo::server {

namespace {

constexpr qint64 LARGEST_BALANCE = std::numeric_limits<int>::max();

/// The fields of a record in the order of the table's columns.
auto columns(PlayerRecord& p)
{
    // Gives references, so `find` can write through the tuple and `save` can read from it. A new
    // field needs the same place here and in the table, and one more question mark in `save`.
    return std::tie(p.id, p.name, p.location, p.isBot, p.chips, p.gold, p.level, p.experience, p.gamesWon, p.gamesLost,
                    p.winsInARow, p.lastVisitDay, p.daysInARow, p.gift.id, p.gift.name, p.gift.image, p.gift.category);
}

} // namespace

PlayerStore::PlayerStore(Database& database) : _database(database)
{
    // An existing table is left as it is, so a column added here does not appear in a database
    // made earlier.
    _database.run("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, name TEXT, location TEXT, is_bot INTEGER, "
                  "chips INTEGER, gold INTEGER, level INTEGER, experience INTEGER, games_won INTEGER, "
                  "games_lost INTEGER, wins_in_a_row INTEGER, last_visit_day INTEGER, days_in_a_row INTEGER, "
                  "gift_id TEXT, gift_name TEXT, gift_image TEXT, gift_category TEXT)");
    _database.run("CREATE TABLE IF NOT EXISTS achievements (player TEXT, id INTEGER, PRIMARY KEY (player, id))");
}

std::optional<PlayerRecord> PlayerStore::find(const QString& id) const
{
    const auto rows = _database.run("SELECT * FROM players WHERE id = ?", {id});
    if (rows.empty())
        return std::nullopt;
    PlayerRecord player;
    auto cell = rows.front().begin();
    // The comma fold runs from left to right, so each field takes the next cell, converted to the
    // field's own type.
    std::apply([&]<class... Field>(Field&... fields) { ((fields = qvariant_cast<Field>(*cell++)), ...); },
               columns(player));
    return player;
}

PlayerRecord PlayerStore::get(const QString& id) const
{
    const auto player = find(id);
    if (!player)
        throw Error("There is no player " + id);
    return *player;
}

PlayerRecord PlayerStore::save(PlayerRecord player)
{
    if (player.chips < 0 || player.gold < 0)
        throw Error(player.id + " cannot afford that");
    // What exceeds the limit is dropped without an error: at 2147483647 chips, a further win adds
    // nothing.
    player.chips = std::min(player.chips, LARGEST_BALANCE);
    player.gold = std::min(player.gold, LARGEST_BALANCE);
    // Replaces the whole row, so saving a copy that was read earlier undoes any change stored
    // since.
    _database.run("REPLACE INTO players VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  std::apply([](const auto&... fields) { return QVariantList{fields...}; }, columns(player)));
    return player;
}

PlayerRecord PlayerStore::edit(const QString& id, const std::function<void(PlayerRecord&)>& change)
{
    PlayerRecord player = get(id);
    // If `change` throws, nothing has been saved.
    change(player);
    return save(player);
}

PlayerRecord PlayerStore::addChips(const QString& id, qint64 amount)
{
    return edit(id, [&](PlayerRecord& player) { player.chips += amount; });
}

int PlayerStore::rank(const PlayerRecord& player) const
{
    // Level decides first and experience only within a level: level 3 with 0 is ahead of level 2
    // with 900. Equal players do not count as ahead, so two of them behind one leader both get
    // rank 2.
    const auto ahead = _database.run("SELECT COUNT(*) FROM players WHERE (level, experience) > (?, ?)",
                                     {player.level, player.experience});
    return ahead.front()[0].toInt() + 1;
}

std::vector<int> PlayerStore::achievements(const QString& id) const
{
    std::vector<int> earned;
    for (const auto& row : _database.run("SELECT id FROM achievements WHERE player = ? ORDER BY rowid", {id}))
        earned.push_back(row[0].toInt());
    return earned;
}

bool PlayerStore::addAchievement(const QString& id, int achievement)
{
    // Asked first, because inserting a pair that is already there would break the primary key.
    if (std::ranges::count(achievements(id), achievement) > 0)
        return false;
    _database.run("INSERT INTO achievements VALUES (?, ?)", {id, achievement});
    return true;
}

} // namespace kardelo::server
