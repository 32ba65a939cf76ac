/*
 * Plays purchases and free-chip refills through the lobby's popups and checks them from three
 * sides: what the client shows, what the local server recorded and what the device stored. The
 * fixture starts a player, opens a popup and drives it by taps; tests then read the player's
 * balance, the server's request counts and the stored inventory. Store and device behaviour is set
 * through configuration keys, which some tests change while the client runs. A purchase travels
 * from the chosen pack to the store dialog, then as a report to the server, whose answer credits
 * the chips. The tests run on the parameterised suite repeat that on each screen setup and save
 * pictures.
 */
#include "client/common/controllers/PopupController.h"
#include "client/rummy/apppurchase/AppBillingService.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/data/UserAction.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/ui/popups/buypopups/BuyChips.h"
#include "client/rummy/ui/popups/buypopups/BuyPindroGoldPopup.h"
#include "client/rummy/ui/popups/buypopups/FreeChipsPopup.h"
#include "localserver/economy/ShopService.h"
#include "runtime/device/Dialog.h"
#include "support/Journey.h"

namespace kardelo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr qint64 STARTING_CHIPS = server::PlayerRecord::STARTING_CHIPS;
constexpr auto PURCHASE_REPORT = "cm.purchasesuccess";

class ShopJourney : public EveryScreenJourney {
protected:
    // Balances or settings that the client should start with have to be in place before this call,
    // because it performs the whole start-up before opening the shop.
    void openShop(const Setup& setup = {})
    {
        startToLobby(setup);
        tapNamed("buyChips_btn");
    }

    // Needs an open shop in which the pack is not yet chosen: tapping a chosen pack would unchoose
    // it and leave the buy button disabled. The last tap answers the store's dialog, so the helper
    // suits runs in which that dialog appears.
    void buy(const QString& pack, const QString& answer = "dialog_confirm_btn")
    {
        tapNamed(pack);
        tapNamed("buy_btn");
        tapNamed(answer);
    }

    // The balance is edited on the server before the client starts, so the client receives it with
    // the login like any real balance.
    void openFreeChips(qint64 chips, const Setup& setup = {})
    {
        server.editPlayer(GUEST_ID, [=](auto& player) { player.chips = chips; });
        startToLobby(setup);
        tapNamed("Freechip_btn");
    }

    // A pack counts as lit when its background stands on frame 2. Packs that are not shown are
    // passed over, so a hidden one never appears in the result.
    static QStringList litPacks()
    {
        QStringList names;
        for (const QString name : {"mc1", "mc2", "mc3", "mc4"}) {
            if (const auto pack = findShown<Sprite>(name); pack && pack->child<MovieClip>("bg")->currentFrame() == 2)
                names.append(name);
        }
        return names;
    }

    // The button must be on screen, since the result of the search is used without a check.
    static bool isEnabled(const QString& button) { return findShown(button)->mouseEnabled(); }
    // Reads the device's own list of purchases, which is separate from the list kept by the
    // server's shop service.
    static QStringList recordedProducts() { return LocalObject("myPurchases").value("inventory").keys(); }
};

using ShopLook = ShopJourney;
// The alias gives the parameterised tests a suite name of their own. Tests written with TEST_F
// stay under ShopJourney and run once, with no parameter to read.
KARDELO_ON_EVERY_SCREEN(ShopLook);

TEST_P(ShopLook, ABoughtPackIsReportedOnceAndCreditedByTheServerForGood)
{
    // Holding the answer back for a second opens a gap between report and credit, in which the
    // balance can be seen unchanged.
    server.delay(PURCHASE_REPORT, 1000);
    openShop(GetParam());
    saveScreen("shop");
    tapNamed("mc3");
    saveScreen("shop-chosen");
    tapNamed("buy_btn");
    saveScreen("shop-store");
    tapNamed("dialog_confirm_btn");

    // The report has already reached the server here while the chips have not moved, which shows
    // that the client does not credit itself.
    EXPECT_EQ(server.count(PURCHASE_REPORT), 1);
    EXPECT_EQ(Global::player()->Chips(), STARTING_CHIPS);
    advance(1100);
    EXPECT_EQ(Global::player()->Chips(), 310'000);
    // The open shop keeps the balance it was opened with: the text still reads 10000 while the
    // player already holds 310000.
    EXPECT_EQ(textOf("balanceChips_txt"), "10000");

    tapNamed("close_btn");
    EXPECT_FALSE(BuyChips::getInstance());
    advance(3000);
    EXPECT_TRUE(shows("$ 310000"));
    saveScreen("shop-credited");
    EXPECT_THAT(web.analyticsEvents(), IsSupersetOf({"PG3Event_BuyChipsClick", "PG3Event_SelecetPackageClick",
                                                     "PG3Event_BuyChips", "PG3Event_CloseBtnClicked"}));
    // A fresh start reads the balance from the server again, so 310000 must have been kept there.
    // The stored purchase must not be reported a second time either, hence the count of 1 across
    // both runs.
    restartToLobby();
    EXPECT_EQ(Global::player()->Chips(), 310'000);
    EXPECT_EQ(server.count(PURCHASE_REPORT), 1);
    EXPECT_THAT(recordedProducts(), ElementsAre("ziv.uradozavazu.ziredaroduvu.chipspack3"));
}

// The refill lifts the balance to 1000 rather than adding 1000: 120 becomes 1000, not 1120. The
// restart proves that the server holds the new balance too. A guest finds the invite button
// disabled.
TEST_P(ShopLook, TheRefillTopsUpALowBalance)
{
    openFreeChips(120, GetParam());
    EXPECT_TRUE(shows("$ 120"));
    EXPECT_FALSE(isEnabled("invitefriends_btn"));
    saveScreen("free-chips");
    tapNamed("refill_btn");

    EXPECT_FALSE(findShown<FreeChipsPopup>());
    EXPECT_EQ(server.count("cm.uact"), 1);
    EXPECT_EQ(Global::player()->Chips(), 1000);
    restartToLobby();
    EXPECT_EQ(Global::player()->Chips(), 1000);
}

TEST_P(ShopLook, TheGoldShopStartsBillingButBuysNothing)
{
    openShop(GetParam());
    tapNamed("close_btn");
    // The popup is handed straight to the controller instead of being reached by a button, after
    // the chip shop has been closed so that the names tapped below belong to the gold shop.
    PopupController::getInstance()->add(make<BuyPindroGoldPopup>(), true);
    tapNamed("mc2");
    saveScreen("gold-shop");
    tapNamed("buy_btn");

    EXPECT_TRUE(AppBillingService::getInstance()->initialized());
    EXPECT_FALSE(findShown<device::Dialog>());
    tapNamed("btnClose");
    EXPECT_FALSE(findShown<BuyPindroGoldPopup>());
}

TEST_F(ShopJourney, EachPackIsBoughtUnderItsOwnNumber)
{
    openShop();
    // The reported number is one above the pack's own: mc1 is sent as 2 and mc4 as 5.
    for (const QString pack : {"mc1", "mc2", "mc3", "mc4"})
        buy(pack);
    EXPECT_THAT(server.service<server::ShopService>().purchases(GUEST_ID), ElementsAre(2, 3, 4, 5));

    // A product outside the known list still goes through the store, but is reported as number 0.
    // The server ignores this report, as the test looks just at what the client sent.
    server.ignore(PURCHASE_REPORT);
    AppBillingService::getInstance()->purchaseRummyChips("unlisted");
    tapNamed("dialog_confirm_btn");
    EXPECT_EQ(server.last(PURCHASE_REPORT).parameters.getInt("ProductID"), 0);
}

TEST_F(ShopJourney, AnyOtherOutcomeChangesNothing)
{
    openShop();
    int failures = 0;
    // Counts failure events. Each check below reads the count with std::exchange, which also sets
    // it back to zero, so one case cannot hide behind another.
    AppBillingService::getInstance()->addEventListener(GameEvent::PURCHASE_FAILED, this, [&] { ++failures; });

    buy("mc1", "dialog_cancel_btn");
    EXPECT_EQ(std::exchange(failures, 0), 1);
    // A failed or cancelled purchase raises one failure event, a refunded or expired one raises
    // none. The same pack is bought each time, which works because a finished attempt leaves it
    // unchosen.
    for (const auto& [outcome, expected] :
         {std::pair{"failed", 1}, {"cancelled", 1}, {"refunded", 0}, {"expired", 0}}) {
        configure("store/onPurchase", outcome);
        buy("mc1");
        EXPECT_EQ(std::exchange(failures, 0), expected) << outcome;
    }
    EXPECT_EQ(server.count(PURCHASE_REPORT), 0);
    EXPECT_EQ(Global::player()->Chips(), STARTING_CHIPS);
    EXPECT_THAT(recordedProducts(), testing::IsEmpty());
}

TEST_F(ShopJourney, ARefundLeavesTheRecordButNotTheChips)
{
    // The store gives two outcomes for one purchase, in this order. The first credits the chips
    // and the second removes the product from the device's record, while the balance stays at
    // 35000.
    configure("store/onPurchase", "purchased, refunded");
    openShop();
    buy("mc1");
    EXPECT_EQ(Global::player()->Chips(), 35'000);
    EXPECT_THAT(recordedProducts(), testing::IsEmpty());
}

TEST_F(ShopJourney, WithoutAWorkingStoreBuyOnlyResetsThePacks)
{
    // An attempt without a store must leave the shop as if nothing had been chosen: no dialog, no
    // started billing, no lit pack and a disabled buy button.
    const auto expectNoPurchase = [&] {
        tapNamed("mc2");
        tapNamed("buy_btn");
        EXPECT_FALSE(findShown<device::Dialog>());
        EXPECT_FALSE(AppBillingService::getInstance()->initialized());
        EXPECT_THAT(litPacks(), testing::IsEmpty());
        EXPECT_FALSE(isEnabled("buy_btn"));
    };
    openShop({.buildType = BuildType::IOS});
    expectNoPurchase();

    quit();
    configure("store/onStart", "notSupported");
    openShop();
    expectNoPurchase();
    // The store itself would now become ready, but the device offers no billing extension, so the
    // attempt must still end the same way. The shop stays open from here on, so the extension list
    // is evidently consulted again at each attempt.
    configure("store/onStart", "restored, restoreFailed, ready");
    configure("device/extensions", "account");
    expectNoPurchase();

    // The earlier attempts must not add purchases of their own.
    configure("device/extensions", "account, billing");
    buy("mc4");
    EXPECT_FALSE(findShown<device::Dialog>());
    EXPECT_THAT(server.service<server::ShopService>().purchases(GUEST_ID), ElementsAre(5));
}

TEST_F(ShopJourney, ClosingTheShopWhileBillingStartsBuysNothing)
{
    configure("store/onStart", "");
    openShop();
    tapNamed("mc1");
    tapNamed("buy_btn");
    const auto shop = BuyChips::getInstance();
    PopupController::getInstance()->closeAllPopups();

    // The store becomes ready after the popups are gone, and billing is started by hand. Had the
    // tap on the buy button left a purchase waiting for that moment, its dialog would open now.
    configure("store/onStart", "ready");
    AppBillingService::getInstance()->Initialize();
    settle();
    EXPECT_FALSE(findShown<device::Dialog>());
}

TEST_F(ShopJourney, OnePackIsChosenAtATimeAndBuyStandsBesideIt)
{
    openShop();
    EXPECT_FALSE(isEnabled("buy_btn"));
    tapNamed("mc1");
    tapNamed("mc4");
    EXPECT_THAT(litPacks(), ElementsAre("mc4"));
    EXPECT_TRUE(isEnabled("buy_btn"));
    // The buy button moves to the height of the chosen pack; two units of difference are
    // tolerated.
    EXPECT_NEAR(centerOf(findShown("buy_btn")).y(), centerOf(findShown("mc4")).y(), 2);

    tapNamed("mc4");
    EXPECT_THAT(litPacks(), testing::IsEmpty());
    EXPECT_FALSE(isEnabled("buy_btn"));
}

TEST_F(ShopJourney, APackWithoutARecordIsHidden)
{
    startToLobby();
    // Replaces the records after the login and before the shop opens, which is when they are
    // shown. Two records fill the first two packs and leave mc3 and mc4 without one.
    GameData::get().creditDetails = {{.Currency = 7, .RummyChips = 700}, {.Currency = 9, .RummyChips = 900}};
    tapNamed("buyChips_btn");
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"7", "700", "9", "900"}));
    EXPECT_FALSE(findShown("mc3"));
    EXPECT_FALSE(findShown("mc4"));
}

TEST_F(ShopJourney, TheRefillIsOfferedUpToItsLevelAndWhileThatIsUnknown)
{
    // The limit is inclusive: 1000 chips still allow a refill, 1001 do not.
    openFreeChips(1000);
    EXPECT_TRUE(isEnabled("refill_btn"));
    tapNamed("freechips_offer_btn");

    Global::player()->updateSpecificInfo(Player::CHIPS, 1001);
    tapNamed("Freechip_btn");
    EXPECT_FALSE(isEnabled("refill_btn"));
    tapNamed("Freechip_close_btn");

    // The balance is still 1001 here, so it is the emptied action list that enables the button
    // again: without a known level the client does not refuse. No refill is tapped in this test,
    // hence no request.
    UserAction::getInstance()->setUSerActionList({});
    tapNamed("Freechip_btn");
    EXPECT_TRUE(isEnabled("refill_btn"));
    EXPECT_EQ(server.count("cm.uact"), 0);
    EXPECT_THAT(web.analyticsEvents(), Contains("PG3Event_FreeChipsClick"));
}

TEST_F(ShopJourney, ASocialPlayerCanInviteFriends)
{
    startToLobby({.login = Login::Social});
    tapNamed("Freechip_btn");
    saveScreen("free-chips-social");
    tapNamed("invitefriends_btn");
    EXPECT_FALSE(findShown<FreeChipsPopup>());
    EXPECT_TRUE(findShown<device::Dialog>());
}

} // namespace
} // namespace kardelo
