/*
 * Buys gifts in the store and compares the price, the chips and the receiver on the client with
 * those on the server. Most purchases go through one helper, which clears the server's record,
 * taps Buy and expects a single request and equal balances on both sides. Other tests cover the
 * limits: too few chips, no one else at the table, no gift picked. At a table the store can switch
 * between one receiver and everybody else, and several tests rely on which of the two is set after
 * a tap.
 */
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/ui/popups/buypopups/BuyChips.h"
#include "client/rummy/ui/popups/gifts/GiftSystemTabNavigator.h"
#include "journeys/gifts/GiftJourney.h"

namespace kardelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GiftStoreJourney : public GiftJourney {
protected:
    /// Taps Buy, and expects one purchase at that price on both sides.
    void expectBuyToCost(int price)
    {
        const qint64 before = chips();
        // Earlier purchases would otherwise be counted with this one.
        server.forgetReceived();
        tapNamed("btnBuyGift");
        EXPECT_EQ(server.count("cm.gift"), 1);
        EXPECT_EQ(server.last("cm.gift").parameters.getInt("Price"), price);
        EXPECT_EQ(chips(), before - price);
        EXPECT_EQ(server.player(GUEST_ID).chips, before - price);
        EXPECT_FALSE(findShown<GiftMain>());
    }

    static bool canBuy() { return findShown("btnBuyGift")->mouseEnabled(); }
};

TEST_F(GiftStoreJourney, AGiftForOneselfIsPaidOwnedAndKeptOverARestart)
{
    startToLobby();
    tapNamed("btnGift");
    EXPECT_EQ(textOf("player_txt"), "For You");
    EXPECT_FALSE(findShown("btnGiftToAll"));
    tapNamed("Pets");
    tap(cell("puppy"));
    expectBuyToCost(250);

    // The record was cleared just before Buy, so these three commands, in this order, are all that
    // one purchase sends.
    EXPECT_THAT(server.receivedCommands(), ElementsAre("cm.gift", "cm.giftupdate", "cm.inventory"));
    ASSERT_EQ(GameData::get().giftInventoryList.size(), 1u);
    EXPECT_EQ(GameData::get().giftInventoryList[0].Count, 1);
    EXPECT_TRUE(Global::player()->GiftPath().endsWith("/gifts/pets/puppy.png"));

    restartToLobby();
    EXPECT_EQ(chips(), server::PlayerRecord::STARTING_CHIPS - 250);
    EXPECT_TRUE(Global::player()->GiftPath().endsWith("/gifts/pets/puppy.png"));
}

TEST_F(GiftStoreJourney, GiftsForOneselfAPlayerAndTheTableCostTheirPriceAndShowAtTheSeats)
{
    startToLobby();
    sitDownWithBots(4);
    const auto giftsAtSeats = [] { return QStringList{giftAtSeat(0), giftAtSeat(1), giftAtSeat(2), giftAtSeat(3)}; };

    openStoreAtSeat(0);
    // Nothing is picked here, so this buys the gift that the store preselects, a chai for 25.
    expectBuyToCost(25);
    EXPECT_THAT(giftsAtSeats(), ElementsAre("chai", "", "", ""));

    openStoreAtSeat(2);
    tap(cell("beer"));
    // Picking the beer set the store to the whole table; this tap returns it to the player in seat
    // 2, who then pays nothing and is the only receiver.
    tapNamed("btnGiftToAll");
    expectBuyToCost(100);
    EXPECT_EQ(server.last("cm.gift").parameters.getText("FBIDReceiver"), seat(2)->fbID);
    EXPECT_THAT(giftsAtSeats(), ElementsAre("chai", "", "beer", ""));

    openStoreAtSeat(0);
    tap(cell("lassi"));
    // Four are seated and the buyer is left out, so the price is 3 times 50. The chai at seat 0
    // stays for the same reason.
    expectBuyToCost(150);
    EXPECT_TRUE(server.last("cm.gift").parameters.getBool("ForAll"));
    EXPECT_THAT(giftsAtSeats(), ElementsAre("chai", "lassi", "lassi", "lassi"));
}

TEST_F(GiftStoreJourney, TheTextAlwaysNamesWhomBuyWouldChargeFor)
{
    startToLobby({.language = "hn"});
    sitDownWithBots(3);
    openStoreAtSeat(1);
    tapNamed("closeButton");

    // Five letters fit as they are; the sixth of "Vikram" makes the label cut the name to five and
    // add dots.
    for (const auto& [name, shown] : {std::pair("Meera", "Meera"), {"Vikram", "Vikra..."}}) {
        GameData::get().giftReceiverName = name;
        RummyController::raiseHudEvent("sendGift_ingame");
        const QString forPlayer = LocaleManager::getInstance()->getComposedString("for_player_label", shown);
        EXPECT_EQ(textOf("player_txt"), forPlayer);
        tapNamed("btnGiftToAll");
        EXPECT_EQ(textOf("player_txt"), localised("for_all_label"));
        tapNamed("btnGiftToAll");
        EXPECT_EQ(textOf("player_txt"), forPlayer);
        // Changing the tab also switches to the whole table, and the label has to follow.
        tapNamed("Toys");
        EXPECT_EQ(textOf("player_txt"), localised("for_all_label"));
        tapNamed("closeButton");
    }
}

TEST_F(GiftStoreJourney, ATableWithoutOthersBuysNothing)
{
    startToLobby();
    sitDownWithBots(2);
    openStoreAtSeat(0);
    tap(cell("wine"));
    const qint64 before = chips();
    // A price per other player would come to zero with one player and below zero with none, so a
    // purchase must not go out or add chips.
    for (const int players : {1, 0}) {
        GameData::get().inGameNoOfPlayer = players;
        tapNamed("btnBuyGift");
        EXPECT_EQ(chips(), before);
    }
    EXPECT_THAT(server.received("cm.gift"), IsEmpty());
}

TEST_F(GiftStoreJourney, OneChipTooFewLeadsToTheChipShopAndTheLastChipCanBeSpent)
{
    // The coffee costs all 40 chips, so the purchase must succeed at a balance that ends at
    // exactly zero.
    server.editPlayer(GUEST_ID, [](auto& player) { player.chips = 40; });
    startToLobby();
    tapNamed("btnGift");
    tap(cell("coffee"));
    expectBuyToCost(40);

    server.editPlayer(GUEST_ID, [](auto& player) { player.chips = 24; });
    restartToLobby();
    // Drops the record of the coffee purchase, which would break the check for no request below.
    server.forgetReceived();
    tapNamed("btnGift");
    tapNamed("btnBuyGift");
    confirm(GeneralPopup::INSUFFICIENT_BALANCE);
    EXPECT_TRUE(findShown<BuyChips>());
    // The store stays open under the chip shop.
    EXPECT_TRUE(findShown<GiftMain>());
    EXPECT_THAT(server.received("cm.gift"), IsEmpty());
    EXPECT_EQ(chips(), 24);
}

TEST_F(GiftStoreJourney, BuyNeedsAPickWhichAnEmptyTabLeavesAlone)
{
    startToLobby();
    const GiftShopItemInfo samosa{"samosa", "Samosa", "samosa", "Snacks", 2, 25};
    // The first tab is empty and the second holds one gift, so the store opens without a pick and
    // Buy is disabled.
    GameData::get().giftShopList = {{}, {samosa}};
    tapNamed("btnGift");
    EXPECT_FALSE(canBuy());
    tapNamed("Snacks");
    EXPECT_TRUE(canBuy());
    // The tab had already picked its first gift, so tapping it again clears the pick.
    tap(cell("samosa"));
    EXPECT_FALSE(canBuy());
    tap(cell("samosa"));
    // There is no list for this tab. The samosa picked under Snacks must survive the change and be
    // what Buy charges for.
    tapNamed("Toys");
    expectBuyToCost(25);
}

TEST_F(GiftStoreJourney, AGiftForAFriendIsAnnouncedOnTheSocialNetworkUnlessItIsABot)
{
    server.editPlayer(FRIEND_ID);
    // Achievement 4 is the one for sending a gift. The player holds it beforehand, so that the
    // purchases do not bring it as news.
    server.players().addAchievement(SOCIAL_ID, 4);
    startToLobby({.login = Login::Social});
    GameData::get().giftReceiverName = "Meera";
    GameData::get().receiverGiftFBID = FRIEND_ID;

    for (const bool isBot : {true, false}) {
        GameData::get().isSendingGiftToBot = isBot;
        RummyController::getInstance()->openWithGiftShop("sendGift_btn");
        settle();
        EXPECT_FALSE(findShown("btnGiftToAll"));
        tapNamed("btnBuyGift");
        EXPECT_EQ(shows("has sent you a Masala Chai."), !isBot);
    }
    // Both gifts arrive; the bot setting only holds back the announcement.
    EXPECT_EQ(store().inbox(FRIEND_ID).size(), 2u);
}

TEST_F(GiftStoreJourney, ANavigatorBringsTheTappedTabToTheFrontAndNamesIt)
{
    // "C" is two steps from the start. A width of 200 gives 2 times 190, which is 380, so
    // neighbours overlap by 10; a width of 0 uses steps of 100.
    for (const double buttonWidth : {0, 200}) {
        const auto tabs = stage()->addChild(make<GiftSystemTabNavigator>(QStringList{"A", "B", "C"}, 10, buttonWidth));
        int heard = 0;
        stage()->addEventListener("C", this, [&] { ++heard; });
        EXPECT_NEAR(tabs->child("C")->x(), buttonWidth > 0 ? 380 : 200, 0.01);
        tapNamed("C");
        EXPECT_EQ(heard, 1);
        // The highest of the three child positions is drawn on top.
        EXPECT_EQ(tabs->getChildAt(2)->name(), "C");
        EXPECT_EQ(tabs->child<MovieClip>("A.btn")->currentFrame(), 1);
        // The listener refers to a counter that ends with this pass, so it must be gone before the
        // next tap on "C".
        stage()->removeEventListeners(this);
    }
}

} // namespace
} // namespace kardelo
