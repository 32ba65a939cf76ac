#include "localserver/economy/ShopService.h"

#include "localserver/LocalServer.h"
#include "localserver/players/PlayerService.h"

namespace kardelo::server {

ShopService::ShopService(LocalServer& server) : Service(server)
{
    server.database().run("CREATE TABLE IF NOT EXISTS purchases (player TEXT NOT NULL, pack INTEGER NOT NULL, "
                          "chips INTEGER NOT NULL, time INTEGER NOT NULL)");
    server.commands().on("cm.cpurchase", {this, &ShopService::onPackList});
    server.commands().on("cm.purchasesuccess", {this, &ShopService::onPurchase});
    server.commands().on("cm.convertgold", {this, &ShopService::onConvertGold});
}

std::vector<int> ShopService::purchases(const QString& id) const
{
    std::vector<int> numbers;
    for (const auto& row : server().database().run("SELECT pack FROM purchases WHERE player = ? ORDER BY rowid", {id}))
        numbers.push_back(row[0].toInt());
    return numbers;
}

void ShopService::onPackList(const Request& request)
{
    TypedArray rows;
    for (const Pack& pack : PACKS) {
        rows.add(TypedObject{{"RCID", pack.number},
                             {"CurrencyType", "INR"},
                             {"Currency", double(pack.rupees)},
                             {"INR", double(pack.rupees)},
                             {"PindroGold", double(pack.gold)},
                             {"RummyChips", double(pack.chips)},
                             {"FBCredit", 0.0}});
    }
    request.answer("CreditsScreen", {{"CurrencyValues", rows}});
}

void ShopService::onPurchase(const Request& request)
{
    const int number = request.parameters.getInt("ProductID");
    const auto pack = std::ranges::find(PACKS, number, &Pack::number);
    if (pack == PACKS.end())
        throw Error(QString("Pack %1 is not for sale").arg(number));

    server().database().transaction([&] {
        server().players().addChips(request.playerId(), pack->chips);
        server().database().run("INSERT INTO purchases VALUES (?, ?, ?, ?)",
                                {request.playerId(), number, pack->chips, Clock::now()});
    });
    server().service<PlayerService>().sendBalance(request.playerId());
}

void ShopService::onConvertGold(const Request& request)
{
    const PlayerRecord before = server().players().get(request.playerId());
    if (before.gold == 0)
        throw Error("There is no gold to convert");
    const PlayerRecord after = server().players().edit(
        before.id, [](PlayerRecord& player) { player.chips += std::exchange(player.gold, 0) * CHIPS_PER_GOLD; });
    request.answer("ChipsAndGoldUpdated", {{"NewChips", double(after.chips)},
                                           {"ChipsConverted", double(after.chips - before.chips)},
                                           {"PindroGoldConverted", int(before.gold)},
                                           {"PindroGoldRemaining", int(after.gold)}});
}

} // namespace kardelo::server
