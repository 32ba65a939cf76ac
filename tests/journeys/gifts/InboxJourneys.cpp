/*
 * Sends gifts from a second player and has the guest store or use them from the inbox. A gift that
 * is stored only joins the inventory, while a used one also becomes the gift the player wears. The
 * tests compare the rows on screen, the client's list of waiting gifts and the server's records,
 * since the three can drift apart when a new delivery replaces the list under an open popup.
 */
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "journeys/gifts/GiftJourney.h"

namespace kardelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InboxJourney : public GiftJourney {
protected:
    static QStringList waitingGifts()
    {
        QStringList ids;
        for (const GiftItemInfo& gift : GameData::get().receivedGiftList)
            ids << gift.GiftID;
        return ids;
    }
};

TEST_F(InboxJourney, GiftsOfASecondPlayerArriveAndAreStoredOrUsed)
{
    startToLobby();
    tapNamed("btnInbox");
    EXPECT_FALSE(findShown<InboxPopup>());

    receive({"cake", "kite", "tiger"});
    tapNamed("btnInbox");
    server.forgetReceived();
    tapInboxRow(1, "store_btn");
    EXPECT_THAT(server.receivedCommands(), ElementsAre("cm.giftupdate", "cm.inventory"));
    EXPECT_THAT(waitingGifts(), ElementsAre("cake", "tiger"));
    // Storing the kite must not put it on.
    EXPECT_EQ(server.player(GUEST_ID).gift.id, "");

    advance(200);
    // After the pause the tiger has moved up into the second place, so row 1 now means the tiger.
    EXPECT_DOUBLE_EQ(findShown<InboxPopup>()->rows()[1]->y(), 49.2);
    tapInboxRow(1, "useNow_btn");
    EXPECT_EQ(server.player(GUEST_ID).gift.id, "tiger");
    EXPECT_THAT(Global::player()->InventoryGifts(), ElementsAre("kite", "tiger"));

    server.forgetReceived();
    tap(QPointF(10, 600));
    EXPECT_FALSE(findShown<InboxPopup>());
    EXPECT_THAT(server.received(), IsEmpty());

    // The cake is still waiting on the server. Storing it empties the inbox, which closes, and
    // brings the inventory to three with the kite and the tiger.
    restartToLobby();
    tapNamed("btnInbox");
    tapInboxRow(0, "store_btn");
    EXPECT_FALSE(findShown<InboxPopup>());
    EXPECT_EQ(GameData::get().giftInventoryList.size(), 3u);
}

TEST_F(InboxJourney, AGiftThatIsUsedReplacesTheFormerOneAtTheNextTable)
{
    startToLobby();
    tapNamed("btnGift");
    tapNamed("btnBuyGift");
    receive({"robot"});
    tapNamed("btnInbox");
    tapInboxRow(0, "useNow_btn");
    sitDownWithBots(2);
    EXPECT_TRUE(seat(0)->PlayerInformation()->GiftPath().endsWith("/toys/robot.png"));
}

TEST_F(InboxJourney, ARowRemovesItsOwnGiftFromAListThatWasReplacedMeanwhile)
{
    startToLobby();
    receive({"cake", "kite"});
    tapNamed("btnInbox");

    // The cake vanishes on the server only, and the next delivery replaces the client's list,
    // while the open popup keeps its old rows. Row 1 is still the kite, but position 1 of the list
    // is now the tiger, so a removal by position would take the wrong gift.
    store().take(GUEST_ID, store().inbox(GUEST_ID).front().id);
    receive({"tiger"});
    ASSERT_THAT(waitingGifts(), ElementsAre("kite", "tiger"));
    tapInboxRow(1, "store_btn");
    EXPECT_THAT(waitingGifts(), ElementsAre("tiger"));
}

TEST_F(InboxJourney, ALongListScrollsAndFollowsItsEnd)
{
    startToLobby();
    receive({"cake", "kite", "tiger", "top", "pipe", "robot"});
    tapNamed("btnInbox");
    const auto panel = findShown("mcBackGround");
    EXPECT_NEAR(panel->height(), 230, 0.01);

    const QPointF middle = centerOf(panel);
    // Drags upwards by 250 to bring the last row into view.
    drag(middle + QPointF(0, 100), middle - QPointF(0, 150));
    // Going from the last row to the first keeps the indices valid. Each removal shortens the
    // list, and the view must follow its new end for the next tap to hit.
    for (int row = 5; row >= 0; --row) {
        SCOPED_TRACE(row);
        advance(1000);
        tapInboxRow(row, "store_btn");
    }
    EXPECT_FALSE(findShown<InboxPopup>());
}

TEST_F(InboxJourney, OnlyTheSendersNameReachesARow)
{
    startToLobby();
    receive({"cake"});
    tapNamed("btnInbox");
    Communicator::getInstance()->dispatchEvent(UserNameObtainedEvent("somebody", "Kabir"));
    EXPECT_EQ(textOf("playerName_txt"), localised("player_name_genric_txt"));
    Communicator::getInstance()->dispatchEvent(UserNameObtainedEvent(FRIEND_ID, "Meera"));
    EXPECT_EQ(textOf("playerName_txt"), "Meera" + localised("opponent_sent_gift"));
}

} // namespace
} // namespace kardelo
