/*
 * Answers two requests about players from stored data. One gives the asker their own achievements
 * and gifts, the other gives the figures of whichever player the request names. Both describe
 * achievements through the same helper, so the client gets them in one form.
 */
#include "localserver/players/ProfileService.h"

#include "localserver/LocalServer.h"
#include "localserver/economy/GiftService.h"

namespace kardelo::server {

ProfileService::ProfileService(LocalServer& server) : Service(server)
{
    server.commands().on("cm.profiledata", {this, &ProfileService::onProfileData});
    server.commands().on("cm.playerstats", {this, &ProfileService::onPlayerStats});
}

void ProfileService::onProfileData(const Request& request)
{
    // An inventory is private, so the login says whose is meant, not the id among the parameters.
    const QString& id = request.playerId();
    request.answer("PlayerProfileData", {{"Achievements", describeAchievements(id)},
                                         {"Gifts", server().service<GiftService>().describeInventory(id)}});
}

void ProfileService::onPlayerStats(const Request& request)
{
    // Any player may be looked up here, which is why the answer leaves out the gifts. An unknown
    // id throws in `get`, before any answer is made.
    const PlayerRecord player = server().players().get(request.parameters.getText("PlayerFBID"));
    // The int casts lose nothing, because `PlayerStore::save` caps both balances at the largest
    // int.
    request.answer("PlayerInfoStats", {{"FacebookID", player.id},
                                       {"Name", player.name},
                                       {"Level", player.level},
                                       {"Experience", player.experience},
                                       {"Rank", server().players().rank(player)},
                                       {"Chips", int(player.chips)},
                                       {"PindroGold", int(player.gold)},
                                       {"GamesWon", player.gamesWon},
                                       {"GamesLost", player.gamesLost},
                                       {"Achievements", describeAchievements(player.id)}});
}

TypedArray ProfileService::describeAchievements(const QString& playerId) const
{
    TypedArray rows;
    // Keeps the order in which they were earned. A player without achievements gets an empty
    // array.
    for (const int id : server().players().achievements(playerId))
        rows.add(TypedObject{{"AchievementID", id}});
    return rows;
}

} // namespace kardelo::server
