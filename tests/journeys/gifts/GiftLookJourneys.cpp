/*
 * Walks through the gift store, the inbox, the profiles and the gift offer on each screen setup
 * and saves pictures of them on the way. The setup parameter goes into the start of the client,
 * and the checks between the pictures make sure that the expected popup or gift is really there.
 * Data on the server is changed before the step that shows it, either ahead of the login or ahead
 * of opening the popup.
 */
#include "client/common/controllers/PopupController.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/ui/popups/AcceptGiftPopup.h"
#include "client/rummy/ui/popups/giftachievements/PlayerGiftAchievementsPopup.h"
#include "client/utils/ImageLoader.h"
#include "journeys/gifts/GiftJourney.h"

namespace kardelo {
namespace {

class GiftLook : public GiftJourney, public testing::WithParamInterface<Journey::Setup> {
protected:
    /// First lets the HUD catch up and the scroll bars fade.
    void look(const QString& name)
    {
        advance(200);
        saveScreen(name);
    }
};
KARDELO_ON_EVERY_SCREEN(GiftLook);

TEST_P(GiftLook, EveryGiftOfTheStoreHasAPictureAndANameInTheLanguage)
{
    startToLobby(GetParam());
    tapNamed("btnGift");

    int giftCount = 0;
    for (const QString tab : {"Drinks", "Snacks", "Pets", "Smokes", "Toys"}) {
        tapNamed(tab);
        look("gift-store-" + tab.toLower());
        for (const auto& object : shownObjects()) {
            const auto item = object.as<GiftSystemItem>();
            if (!item)
                continue;
            ++giftCount;
            const QString name = item->display()->child<TextField>("giftName_txt")->text();
            EXPECT_EQ(item->data().CategoryName, tab);
            // Both sides are truth values: in English the shown name must equal the catalogue's
            // name, and in another language it must differ, so an untranslated name fails.
            EXPECT_EQ(name == item->data().GiftName, GetParam().language == "en") << name;
            const auto loader = item->display()->child<Sprite>("imageHolder")->getChildAt(1).cast<ImageLoader>();
            // The loader's single child is the picture; a failed load would leave it without one.
            EXPECT_EQ(loader->numChildren(), 1) << name;
        }
    }
    // The count over the five tabs must match the catalogue, so a gift that is missing from its
    // tab is noticed.
    EXPECT_EQ(giftCount, std::ssize(server::Gift::catalogue()));
}

TEST_P(GiftLook, TheWayToMoreChipsOpensOverTheStore)
{
    // 24 chips are one too few for the gift of 25 that the store has picked when it opens.
    server.editPlayer(GUEST_ID, [](auto& player) { player.chips = 24; });
    startToLobby(GetParam());
    tapNamed("btnGift");
    tapNamed("btnBuyGift");
    look("gift-too-few-chips");
    tapNamed("ok_btn");
    look("gift-chip-shop");
    EXPECT_TRUE(findShown("balanceChips_txt"));
}

TEST_P(GiftLook, GiftsAndAProfileAtTheTable)
{
    startToLobby(GetParam());
    sitDownWithBots(5);

    openStoreAtSeat(1);
    look("gift-store-for-player");
    // Picking a gift switches the store from the one player to the whole table, which the two
    // pictures show.
    tap(cell("champagne"));
    look("gift-store-for-table");
    tapNamed("btnBuyGift");

    openStoreAtSeat(0);
    tapNamed("Pets");
    tap(cell("peacock"));
    // After the pick the store is set to the whole table, so this tap turns it back to the player
    // alone.
    tapNamed("btnGiftToAll");
    tapNamed("btnBuyGift");
    look("gifts-at-seats");
    EXPECT_EQ(giftAtSeat(0), "peacock");

    for (const int id : {1, 4, 5, 9})
        server.players().addAchievement(seat(2)->fbID, id);
    server.editPlayer(seat(2)->fbID, [](auto& bot) {
        bot.level = 11;
        bot.experience = 900;
    });
    openProfileAtSeat(2);
    look("profile-of-another");
    EXPECT_TRUE(findShown<PlayerGiftAchievementsPopup>());
}

TEST_P(GiftLook, TheInboxAndTheOwnProfile)
{
    startToLobby(GetParam());
    tapNamed("playerInfo");
    tapNamed("tabG");
    look("profile-without-gifts");
    tapNamed("closeButton");

    receive({"tiger"});
    tapNamed("btnInbox");
    look("inbox-of-one");
    tapNamed("closeButton");
    receive({"lassi", "top", "jalebi", "goldfish"});
    tapNamed("btnInbox");
    look("inbox");
    // Storing a gift removes its row, so row 0 is a new gift on each pass. The popup closes with
    // the last one, which ends the loop; the pause lets the rows move up.
    while (findShown<InboxPopup>()) {
        tapInboxRow(0, "store_btn");
        advance(300);
    }

    own({}, {1, 2, 4, 9});
    restartToLobby();
    tapNamed("playerInfo");
    look("profile-achievements");
    tapNamed("5");
    look("profile-achievement-details");
    tapNamed("tabG");
    tap(centerOf(findShown("imageHolder")));
    look("profile-gifts");
}

TEST_P(GiftLook, AnOfferedGiftClosesInTheLobbyAndReportsAtATable)
{
    startToLobby(GetParam());
    const auto offer = make<AcceptGiftPopup>("Meera " + localised("popups.opponent_sent_gift"), "Teddy Bear",
                                             make<ImageLoader>(120, 120, GameData::getGiftPath("teddy", "toys")));
    QString answer;
    offer->addEventListener(GameEvent::POPUP_EVENT, this, [&](const GameEvent& e) { answer = e.arg.toString(); });
    PopupController::getInstance()->add(offer, true);
    settle();
    look("gift-offer");

    // The flag alone decides whether an answer is reported. With it set, the listener hears
    // "reject_btn"; without it, the later accept closes the popup and the recorded answer stays as
    // it was.
    GameData::get().isInGame = true;
    tapNamed("reject_btn");
    EXPECT_EQ(answer, "reject_btn");
    GameData::get().isInGame = false;
    tapNamed("accept_btn");
    EXPECT_EQ(answer, "reject_btn");
    EXPECT_FALSE(findShown<AcceptGiftPopup>());
}

} // namespace
} // namespace kardelo
