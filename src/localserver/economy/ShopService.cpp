/*
 * Lists the chip packs, credits a reported purchase and keeps a record of it. The client sees each
 * pack's number in the list as "RCID" and reports it back as "ProductID", which is looked up in
 * the same fixed table.
 */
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
}

// One entry for each purchase, so a pack bought twice appears twice.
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
    // The price and the chips come from the table, not from the request; an unknown number throws
    // before anything is written.
    const auto pack = std::ranges::find(PACKS, number, &Pack::number);
    if (pack == PACKS.end())
        throw Error(QString("Pack %1 is not for sale").arg(number));

    // The chips and the record are stored together or not at all: pack 3 adds 100,000 chips and a
    // row that holds the same amount. The row keeps the chips as credited, so a later change to
    // the pack leaves old purchases as they were.
    server().database().transaction([&] {
        server().players().addChips(request.playerId(), pack->chips);
        server().database().run("INSERT INTO purchases VALUES (?, ?, ?, ?)",
                                {request.playerId(), number, pack->chips, Clock::now()});
    });
    // Follows the transaction, so the client is sent a balance that has been stored.
    server().service<PlayerService>().sendBalance(request.playerId());
}

} // namespace kardelo::server
