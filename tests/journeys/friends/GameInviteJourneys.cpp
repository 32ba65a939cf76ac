/*
 * Plays game invitations between the player and a scripted buddy, in both directions. The tests
 * set a chip balance, send or receive an invitation, answer it or let it run out, then check what
 * the buddy's side received and which notices and analytics events followed. Several of them join
 * the buddy's table after an acceptance and wait for the deal, which proves that the invitation
 * led to a shared game.
 */
#include "journeys/friends/FriendsJourney.h"

#include "client/rummy/assets/RummyAssetManager.h"

namespace kardelo {

namespace {

using testing::Contains;

class GameInvites : public FriendsJourney {
protected:
    void SetUp() override { startToLobby(); }

    void dismissShortOfChips()
    {
        awaitMessage(GeneralPopup::INSUFFICIENT_BALANCE);
        tapNamed("x_btn");
        awaitNoInvitation();
    }

    // The initialiser runs while the fixture is built, so the buddy exists before SetUp starts the
    // client.
    ScriptedPlayer& meera = buddy("Meera");
};

TEST_F(GameInvites, AChallengeTakes25ChipsAndOutlivesItsList)
{
    // 24 is one chip short, so neither a request nor an analytics event may leave the client; 25
    // below is just enough.
    setChips(24);
    openFriends();
    tapInRow("Meera", "playNow_btn");
    dismissShortOfChips();
    EXPECT_EQ(server.count("cm.gameinvite"), 0);
    EXPECT_THAT(web.analyticsEvents(), testing::Not(Contains("FriendListEvent_playNow_btn")));

    setChips(25);
    // The list is closed in the same moment, yet the challenge must still go through.
    tapAtOnce({row("Meera")->child("playNow_btn"), findShown("closebtn")});
    EXPECT_THAT(web.analyticsEvents(), Contains("FriendListEvent_playNow_btn"));
    meera.reply(InvitationReply::Accept);
    meera.enterTable(meera.last("RoomCreated").getText("RoomID"));
    awaitDeal();
    EXPECT_TRUE(isSeatedWith(meera));
}

TEST_F(GameInvites, AcceptingTakes250ChipsAndOnlyTheFirstTapCounts)
{
    setChips(249);
    inviteToGame(meera);
    tapNamed("accept_btn");
    dismissShortOfChips();
    EXPECT_EQ(outcome(meera), "Refused");

    setChips(250);
    tapNamed("btnPlay");
    inviteToGame(meera);
    tapAtOnce({findShown("accept_btn"), findShown("decline_btn"), findShown("accept_btn")});
    EXPECT_EQ(outcome(meera), "Accepted");
    meera.enterTable(meera.last("RoomCreated").getText("RoomID"));
    awaitDeal();
    advance(5000);

    EXPECT_TRUE(isSeatedWith(meera));
    EXPECT_FALSE(findShown<Popup>()) << "a second reply would have brought an error notice";
    // One event stems from the attempt with 249 chips and one from the accepted invitation; the
    // decline and the repeated tap add none.
    EXPECT_EQ(web.analyticsEvents().filter("JoinNewGame_"), QStringList(2, "JoinNewGame_accept_btn"));
}

TEST_F(GameInvites, ASeatThatCostsTooMuchIsRefused)
{
    // 600 chips pass the limit of 250 but do not cover the buddy's seat.
    setChips(600);
    RummyAssetManager::getInstance()->loadAsset(RummyAssetManager::GAMEPLAY_ASSET);
    seatAlone(meera, 1000);
    inviteToGame(meera, 1);
    tapNamed("accept_btn");
    dismissShortOfChips();
    EXPECT_EQ(outcome(meera), "Refused");
    EXPECT_TRUE(isInLobby());
}

TEST_F(GameInvites, ClosingRefusesAndWaitingSendsNothing)
{
    inviteToGame(meera);
    tapNamed("close_btn");
    EXPECT_EQ(outcome(meera), "Refused");
    EXPECT_FALSE(meera.last("InvitationResponse").getBool("IsAutoRefused"));
    awaitNoInvitation();

    inviteToGame(meera);
    // The popup is still there after 10.9 seconds and gone after 11.1.
    advance(10'900);
    EXPECT_TRUE(findShown<BuddyInvitePopup>());
    advance(200);
    EXPECT_FALSE(findShown<BuddyInvitePopup>());
    EXPECT_THAT(web.analyticsEvents(), Contains("JoinNewGame_Expired"));
    EXPECT_EQ(meera.await("InvitationResponse").getText("ResponseType"), "Expired");
}

TEST_F(GameInvites, ABusyOrSilentBuddyFreesTheOfferedSeat)
{
    enterTable({.size = 2});
    const auto offerSeat = [&] {
        tap(seat(1)->display()->child("inviteBtn"));
        tapInvite("Meera");
    };
    offerSeat();
    meera.reply(InvitationReply::Refuse, {{"IsAutoRefused", true}});
    EXPECT_TRUE(shows(sentence("buddy_is_busy_msg", "Meera")));
    awaitNoInvitation();

    offerSeat();
    awaitText(sentence("game_invite_expired", "Meera"));
    EXPECT_EQ(seat(1)->invitationID, -1);
    EXPECT_TRUE(GameData::get().invitedFBIDList.isEmpty());
}

TEST_F(GameInvites, ACountDownThatAScreenSwitchClosesLetsInvitationsInAgain)
{
    enterTable({.size = 2});
    tap(seat(1)->display()->child("inviteBtn"));
    tapInvite("Meera");
    // The server reports the player's own departure, which closes the table while the countdown is
    // still running. If the flag stayed set, it would go on claiming that an invitation is on
    // screen.
    server.push("PlayerQuit", {{"ExternalID", GUEST_ID}, {"SeatNo", 0}}, GUEST_ID);
    settle();
    ASSERT_TRUE(isInLobby());
    EXPECT_FALSE(GameData::get().isBuddyInvitePopupIsOnScreen);
}

} // namespace

} // namespace kardelo
