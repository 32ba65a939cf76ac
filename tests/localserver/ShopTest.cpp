/*
 * Buys chips and asks for free refills, then checks the balance that the client is told. The
 * purchase test closes one server and opens another on the same database, so both the balance and
 * the list of purchases must have been stored.
 */
#include "localserver/economy/RewardService.h"
#include "localserver/economy/ShopService.h"
#include "support/ScriptedPlayer.h"

namespace kardelo::server {
namespace {

using ShopTest = RuntimeTest;

TEST_F(ShopTest, OnlyListedPacksAreCreditedAndPurchasesOutlastTheServer)
{
    const LocalServer::Options options{.database = temporaryPath("shop.db")};
    {
        TestServer server(options);
        ScriptedPlayer asha(*this, server, "asha");
        for (const int pack : {0, 1, 5, 2, 6})
            asha.send("cm.purchasesuccess", {{"ProductID", pack}, {"ptype", 1}});
        // Of the five packs, 5 and 2 are listed; the other three bring an error and no chips.
        EXPECT_EQ(asha.count("Error"), 3);
        EXPECT_EQ(asha.count("CreditsScreen"), 0);
        EXPECT_EQ(asha.last("PlayerPindroGold").getInt("Chips"), 1'035'000);
    }
    TestServer server(options);
    EXPECT_EQ(server.player("asha").chips, 1'035'000);
    // The purchases come back in the order in which they were made, not by number.
    EXPECT_THAT(server.service<ShopService>().purchases("asha"), testing::ElementsAre(5, 2));
}

TEST_F(ShopTest, TheRefillTopsUpButNeverTakesAway)
{
    TestServer server;
    ScriptedPlayer asha(*this, server, "asha");
    // The first pair is spelt out so that the type of the braced list can be deduced.
    for (const auto& [before, after] : {std::pair{0, 1000}, {999, 1000}, {1000, 1000}, {5000, 5000}}) {
        server.editPlayer("asha", [chips = before](PlayerRecord& player) { player.chips = chips; });
        asha.send("cm.uact", {{"action_id", RewardService::REFILL.id}});
        EXPECT_EQ(asha.last("PlayerPindroGold").getInt("Chips"), after);
    }
    // The counter rises just for the two refills that added chips, from 0 and from 999.
    EXPECT_EQ(asha.last("alluacts").getArray("arractions").getObject(0).getInt("ctr"), 2);
}

} // namespace
} // namespace kardelo::server
