/*
 * Buys gifts with scripted clients and follows them from the price paid to the receiver's inbox,
 * inventory and achievements. The purchases carry false details on purpose, so the checks show
 * that sender and price come from the server's own knowledge. Messages are compared as whole
 * ordered lists, which is why tests empty the queue with takeCommands() before the step that
 * matters. The store is read directly where a client's answer would not show the lasting state.
 */
#include "localserver/TableFixture.h"
#include "localserver/economy/GiftService.h"

namespace kardelo::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GiftsTest : public TableFixture {
protected:
    /// Without a receiver the gift is for the table. The sender and the price that it states are lies.
    static void buy(ScriptedPlayer& buyer, const QString& gift, const QString& receiver = {})
    {
        buyer.send("cm.gift", {{"GiftID", gift},
                               {"ForAll", receiver.isEmpty()},
                               {"FBIDReceiver", receiver},
                               {"FBIDSender", "bala"},
                               {"Price", -1}});
    }

    static TypedArray inboxOf(ScriptedPlayer& player)
    {
        // The answer has arrived when send() returns, so last() reads the reply to this very
        // request.
        player.send("cm.giftinbox");
        return player.last("Gifts").getArray("GiftsArray");
    }

    GiftStore& store() { return server.service<GiftService>().store(); }
};

TEST_F(GiftsTest, TheTablesGiftCostsTheCataloguesPriceForEachOtherSeatAndEverybodySeesIt)
{
    bothPlay(3);
    buy(asha, "champagne");

    // Three seats less the buyer's own make two gifts of 500; the bet went at the deal. The stated
    // price of -1 plays no part, and Bala, named as the sender, pays nothing.
    EXPECT_EQ(asha.last("PlayerPindroGold").getInt("Chips"), CHIPS - BET - 2 * 500);
    EXPECT_EQ(server.player("bala").chips, CHIPS - BET);
    EXPECT_THAT(bala.takeCommands(), ElementsAre("UpdatePlayerGift", "TableGift", "UpdatePlayerGift"));
    EXPECT_EQ(inboxOf(bala).getObject(0).getText("Sender"), "asha");
    EXPECT_TRUE(inboxOf(asha).isEmpty());
    EXPECT_THAT(server.players().achievements("asha"), ElementsAre(4, 7));
}

TEST_F(GiftsTest, AnInboxGiftIsTakenOnceAndOnlyByItsReceiver)
{
    buy(asha, "kite", "bala");
    buy(asha, "kite", "bala");
    // Two equal gifts wait in the inbox, so the exchange id has to tell them apart.
    const int exchange = inboxOf(bala).getObject(0).getInt("GiftExchangeID");
    // The GiftID is wrong on purpose: the exchange id decides, and Bala ends up with a kite.
    const TypedObject take{{"GiftID", "tiger"}, {"GiftExchangeID", exchange}, {"IsSetAsCurrent", true}};

    asha.send("cm.giftupdate", take);
    EXPECT_EQ(asha.count("Error"), 1);
    bala.send("cm.giftupdate", take);
    bala.send("cm.giftupdate", take);
    EXPECT_EQ(bala.count("Error"), 1);

    // Two came and one was taken; the repeated request did not use up the second.
    EXPECT_EQ(inboxOf(bala).size(), 1);
    EXPECT_EQ(server.player("bala").gift.id, "kite");
    ASSERT_EQ(store().inventory("bala").size(), 1u);
    EXPECT_EQ(store().inventory("bala")[0].count, 1);
}

TEST_F(GiftsTest, ARefusedRequestChangesNothingAndCorrectsTheClientsChips)
{
    server.editPlayer("asha", [](PlayerRecord& player) { player.chips = 999; });
    asha.takeCommands();

    buy(asha, "tiger", "bala");
    // The chips are sent first, so a client that has already subtracted the price is put right
    // before it is told to buy more.
    EXPECT_THAT(asha.takeCommands(), ElementsAre("PlayerPindroGold", "BuyChips"));
    for (const QString receiver : {"nobody", ""}) {
        buy(asha, "chai", receiver);
        // The second answer is Error and not BuyChips: the receiver is at fault here, not the
        // purse.
        EXPECT_THAT(asha.takeCommands(), ElementsAre("PlayerPindroGold", "Error"));
    }
    buy(asha, "unicorn", "bala");
    asha.send("cm.giftupdate", {{"Receiver", "asha"}, {"GiftID", "tiger"}});
    EXPECT_THAT(asha.takeCommands(), ElementsAre("Error", "Error"));

    EXPECT_EQ(server.player("asha").chips, 999);
    EXPECT_EQ(server.player("asha").gift.id, "");
    EXPECT_THAT(store().inbox("bala"), IsEmpty());
}

TEST_F(GiftsTest, ABotThanksForAPersonalGift)
{
    ashaPlays(2);
    // The bot's id is chosen by the server, so it is read from the table.
    buy(asha, "pizza", server.table().company().playerAt(1));
    asha.await("TableGift", GiftService::TIME_TO_THANK);
    EXPECT_EQ(inboxOf(asha).getObject(0).getText("GiftID"), "chai");
}

TEST_F(GiftsTest, ASteakAndAThirdDrinkAreAchievements)
{
    for (const QString gift : {"chai", "steak", "beer"})
        buy(asha, gift, "asha");
    EXPECT_THAT(server.players().achievements("asha"), ElementsAre(25));
    buy(bala, "wine", "asha");
    // The steak does not count as a drink. Chai and beer make two, and the wine is the third
    // although Bala pays for it.
    EXPECT_THAT(server.players().achievements("asha"), ElementsAre(25, 26));
}

} // namespace
} // namespace kardelo::server
