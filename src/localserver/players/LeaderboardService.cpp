/*
 * Counts each player's wins and winnings of the day and answers who leads. `recordWin` adds to the
 * player's row for today, and the request handler ranks today's rows. The day changes at local
 * midnight with `PlayerService::today`, which empties the board without any timer.
 */
#include "localserver/players/LeaderboardService.h"

#include "localserver/LocalServer.h"
#include "localserver/players/PlayerService.h"

namespace kardelo::server {

LeaderboardService::LeaderboardService(LocalServer& server) : Service(server)
{
    server.database().run("CREATE TABLE IF NOT EXISTS daily_wins (day INTEGER, player TEXT, games INTEGER, "
                          "chips INTEGER, PRIMARY KEY (day, player))");
    server.commands().on("cm.kingoftheday", {this, &LeaderboardService::onKingOfTheDay});
}

void LeaderboardService::recordWin(const QString& id, int chipsEarned)
{
    Database& database = server().database();
    // Old days go with the next win, not at midnight. Until then the query's own filter on the day
    // hides them.
    database.run("DELETE FROM daily_wins WHERE day < ?", {PlayerService::today()});
    // The first win of a day inserts the row and later ones add to it. The sum stops at the
    // largest int, because it is read back as one.
    database.run("INSERT INTO daily_wins VALUES (?, ?, 1, ?) ON CONFLICT (day, player) "
                 "DO UPDATE SET games = games + 1, chips = MIN(chips + excluded.chips, ?)",
                 {PlayerService::today(), id, chipsEarned, std::numeric_limits<int>::max()});
}

void LeaderboardService::onKingOfTheDay(const Request& request)
{
    TypedArray leaders;
    // Rank 0 tells the client that the player has not won today.
    TypedObject standing{{"Rank", 0}, {"GamesWon", 0}, {"ChipsEarned", 0}};
    int rank = 0;
    // There is no limit in the query, because the asker may stand below the leaders: the 14th
    // still learns their rank. Ordering by id last keeps ties in a steady order.
    for (const Database::Row& row : server().database().run(
             "SELECT player, games, chips FROM daily_wins WHERE day = ? ORDER BY games DESC, chips DESC, player",
             {PlayerService::today()})) {
        const QString id = row[0].toString();
        const int games = row[1].toInt();
        const int chips = row[2].toInt();
        if (++rank <= LEADERS_SHOWN) {
            const QString name = server().players().get(id).name;
            leaders.add(TypedObject{{"FacebookID", id}, {"Name", name}, {"GamesWon", games}, {"ChipsEarned", chips}});
        }
        if (id == request.playerId())
            standing = {{"Rank", rank}, {"GamesWon", games}, {"ChipsEarned", chips}};
    }
    request.answer("KingOfTheDay", {{"Leaders", leaders}, {"PlayerStandings", standing}});
}

} // namespace kardelo::server
