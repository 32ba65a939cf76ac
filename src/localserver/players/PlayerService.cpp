/*
 * Greets a player who asks for their own data. The stored record, or a fresh one, takes the name
 * and location from the request, is credited with the day's visit and is saved before anything is
 * sent, so the answer shows what the database holds. Balances can also be pushed at other times
 * through `sendBalance`, which reads them from the store on each call.
 */
#include "localserver/players/PlayerService.h"

#include "localserver/LocalServer.h"
#include "localserver/economy/RewardService.h"
#include "localserver/rooms/BuddyService.h"

#include <QDateTime>

namespace kardelo::server {

namespace {

/// What the first, second, and later days in a row pay. The last rung repeats.
constexpr std::array DAILY_BONUS{200, 400, 600, 800, 1000};
constexpr int LONGEST_TEXT = 40;

/// Gives the daily bonus that it has paid, or null. A first visit starts the row but has its starting chips instead.
TypedValue countVisit(PlayerRecord& player, qint64 today)
{
    // A second visit on the same day pays nothing, and neither does one after the clock was set
    // back.
    if (today <= player.lastVisitDay)
        return nullptr;
    const qint64 previousDay = std::exchange(player.lastVisitDay, today);
    // With a last visit on day 100 and a row of 3, coming on day 101 makes it 4, while coming on
    // day 102 starts again at 1.
    player.daysInARow = previousDay == today - 1 ? player.daysInARow + 1 : 1;
    if (previousDay == 0)
        return nullptr;
    // The row is at least 1 here, so the index cannot be negative. A row of 2 takes index 1 and
    // pays 400; a row of 7 is held to 5 and pays 1000.
    const int chips = DAILY_BONUS[std::min(player.daysInARow, int(DAILY_BONUS.size())) - 1];
    player.chips += chips;
    return TypedObject{{"ConsecutiveLogins", player.daysInARow}, {"Chips", chips}};
}

} // namespace

PlayerService::PlayerService(LocalServer& server) : Service(server)
{
    server.commands().on("lb.userinfo", {this, &PlayerService::onUserInfo});
    server.commands().on("cm.gold", {this, [this](const Request& request) { sendBalance(request.playerId()); }});
}

qint64 PlayerService::today()
{
    // Julian days rise by one from each date to the next, across months and years, which is what
    // lets `countVisit` compare with `today - 1`.
    return QDateTime::fromMSecsSinceEpoch(Clock::now()).date().toJulianDay();
}

void PlayerService::sendBalance(const QString& id) const
{
    const PlayerRecord player = server().players().get(id);
    server().rooms().send(id, "PlayerPindroGold", {{"PindroGold", int(player.gold)}, {"Chips", int(player.chips)}});
}

void PlayerService::onUserInfo(const Request& request)
{
    // The login says whose record this is; the id among the parameters is not believed.
    PlayerRecord player = server().players().find(request.playerId()).value_or(PlayerRecord{request.playerId()});
    // Must be read before `countVisit` sets the day. It is also true for a stored record that has
    // not had a visit yet.
    const bool isNew = player.lastVisitDay == 0;
    // A name of nothing but spaces becomes empty here and is then replaced by "Player".
    const QString name = request.parameters.getText("Name").simplified().left(LONGEST_TEXT);
    const QString formerName = std::exchange(player.name, name.isEmpty() ? "Player" : name);
    // A request without a location leaves the stored one in place.
    if (request.parameters.hasValue("Location"))
        player.location = request.parameters.getText("Location").left(LONGEST_TEXT);
    const TypedValue dailyBonus = countVisit(player, today());
    // The bonus is already in the record, so it is stored with the rest. `save` gives back the
    // capped balances, which fit the int casts below.
    player = server().players().save(player);

    request.session->setVariable("UserFName", player.name);
    // This holds for a new player as well, whose former name is empty.
    if (player.name != formerName)
        server().service<BuddyService>().announce(player.id);

    const TypedObject data{{"ChipsUpdatedAfterInvite", 0},
                           {"Chips", int(player.chips)},
                           {"PindroGold", int(player.gold)},
                           {"Level", player.level},
                           {"Experience", player.experience}};
    request.answer("PlayerInfo", {{"PlayerData", TypedArray{data}},
                                  {"IsNewPlayer", isNew},
                                  {"Rank", server().players().rank(player)},
                                  {"DailyBonus", dailyBonus},
                                  {"GiftID", player.gift.id},
                                  {"GiftName", player.gift.name},
                                  {"Image", player.gift.image.isEmpty() ? ShownGift::NO_IMAGE : player.gift.image},
                                  {"CategoryName", player.gift.category},
                                  {"Location", player.location}});
    request.session->hasPlayerInfo = true;
    server().service<RewardService>().sendActions(*request.session);
}

} // namespace kardelo::server
