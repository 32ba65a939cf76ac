/*
 * Drives buddy requests, invitations to a table, friend lists and invitation bonuses through
 * scripted clients, and checks what both ends are told. The helpers send raw commands and read
 * back the latest answer, while the buddy service is asked directly for the lasting result. Time
 * moves by advance(), so a test can stop just before a deadline or exactly on it. Asha and Bala
 * begin as strangers, so a test that needs buddies has to make them first.
 */
#include "localserver/TableFixture.h"

#include "localserver/friends/FriendService.h"
#include "localserver/friends/GameInviteService.h"
#include "localserver/rooms/BuddyService.h"

namespace kardelo::server {

namespace {

class FriendsTest : public TableFixture {
protected:
    BuddyService& buddies() { return server.service<BuddyService>(); }

    static void befriend(ScriptedPlayer& inviter, const QString& id)
    {
        inviter.send("cm.addbuddy", {{"FacebookID", id}, {"InviteeNickName", ""}});
    }

    static void invite(ScriptedPlayer& inviter, const QString& id, int seat = NO_SEAT)
    {
        // NO_SEAT makes this a challenge to a new table; a seat number offers a place at the table
        // where the inviter already sits.
        inviter.send("cm.gameinvite", {{"FacebookID", id}, {"InviteeNickName", ""}, {"SeatNo", seat}});
    }

    static QString outcome(const ScriptedPlayer& player)
    {
        // Reads just the latest response, so an unchanged outcome does not prove that no further
        // response came.
        return player.last("InvitationResponse").getText("ResponseType");
    }

    /// Asha sits alone at a table for three, and Bala is her buddy.
    void ashaWaits()
    {
        buddies().makeBuddies("asha", "bala");
        server.arrange({.size = 3});
        asha.findTable();
    }
};

TEST_F(FriendsTest, OnlyAnAcceptanceMakesBuddies)
{
    befriend(asha, "bala");
    befriend(asha, "bala");
    // The second request came while the first was still open, so Bala is asked once.
    EXPECT_EQ(bala.eventCount(room::InvitationEvent::INVITATION), 1);
    bala.reply(InvitationReply::Refuse, {{"IsAutoRefused", "nonsense"}});
    EXPECT_EQ(outcome(asha), "Refused");

    befriend(asha, "bala");
    advance(FriendService::SECONDS_TO_ANSWER * 1000);
    EXPECT_EQ(outcome(asha), "Expired");
    EXPECT_EQ(outcome(bala), "Expired");
    // The reply comes after the expiry and must have no effect, or a stale dialog could still make
    // buddies.
    bala.reply(InvitationReply::Accept);
    EXPECT_FALSE(buddies().areBuddies("asha", "bala"));

    befriend(asha, "bala");
    // The requests cross. One acceptance settles both: after the full waiting time Bala's latest
    // outcome is still Accepted, not Expired.
    befriend(bala, "asha");
    bala.reply(InvitationReply::Accept);
    EXPECT_TRUE(buddies().areBuddies("asha", "bala"));
    advance(FriendService::SECONDS_TO_ANSWER * 1000);
    EXPECT_EQ(outcome(bala), "Accepted");
}

TEST_F(FriendsTest, RefusesInvitationsThatCannotBe)
{
    befriend(asha, "asha");
    befriend(asha, "nobody");
    invite(asha, "bala");
    buddies().makeBuddies("asha", "bala");
    invite(asha, "bala", 1);
    ashaWaits();
    // With the four refusals above, these make eight errors: no seat named although Asha is at a
    // table, her own seat 0, seat 3 at a table whose seats end at 2, and a negative seat.
    for (const int seat : {NO_SEAT, 0, 3, -2})
        invite(asha, "bala", seat);

    EXPECT_EQ(asha.count("Error"), 8);
    EXPECT_EQ(bala.eventCount(room::InvitationEvent::INVITATION), 0);
}

TEST_F(FriendsTest, AnInvitationToSomebodyOfflineExpiresAtOnce)
{
    ashaWaits();
    bala.disconnect();
    invite(asha, "bala", 1);
    EXPECT_EQ(outcome(asha), "Expired");
    // No seat is held for an absent guest, so the deal comes within the ordinary wait.
    asha.await("Ready", Table::WAIT_FOR_GUEST);
}

TEST_F(FriendsTest, AChallengeIsPlayedForWhatThePoorerCanPay)
{
    buddies().makeBuddies("asha", "bala");
    server.editPlayer("asha", [](PlayerRecord& player) { player.chips = 60; });
    invite(asha, "bala");
    // The table is opened by the acceptance, not by the challenge.
    EXPECT_EQ(asha.count("RoomCreated") + bala.count("RoomCreated"), 0);
    bala.reply(InvitationReply::Accept);

    const QString name = asha.last("RoomCreated").getText("RoomID");
    EXPECT_EQ(bala.last("RoomCreated").getText("RoomID"), name);
    // Asha's 60 chips cover a bet of 50; Bala's larger purse does not raise it.
    EXPECT_EQ(server.tables().tableNamed(name)->stakes().bet, 50);
}

TEST_F(FriendsTest, AChallengerWhoHasBeenToAnotherTableIsNotCalled)
{
    buddies().makeBuddies("asha", "bala");
    invite(asha, "bala");
    asha.findTable();
    asha.send("gm.tolobby");
    bala.reply(InvitationReply::Accept);

    // This one room is from Asha's own findTable. Having left it again does not revive the
    // challenge.
    EXPECT_EQ(asha.count("RoomCreated"), 1);
    EXPECT_EQ(bala.count("RoomCreated"), 0);
    EXPECT_EQ(bala.count("Error"), 1);
}

TEST_F(FriendsTest, AnOfferedSeatIsKeptAndTheReplyCannotNameAnother)
{
    ashaWaits();
    advance(Table::TIME_TO_INVITE - 1000);
    EXPECT_TRUE(server.table("asha").company().botSeats().empty());
    invite(asha, "bala", 2);
    // One second is left to answer, and the seat must still be free although the table's own time
    // to invite has long run out.
    advance(GameInviteService::SECONDS_TO_ANSWER * 1000 - 1000);
    // The room and seat in the reply are ignored: Bala still lands in seat 2, as offered.
    bala.reply(InvitationReply::Accept, {{"RoomName", "Table 1"}, {"SeatNo", 0}});
    bala.enterTable(bala.last("RoomCreated").getText("RoomID"));

    EXPECT_EQ(server.table("asha").company().seatOf("bala"), 2);
    bala.await("Ready");
}

TEST_F(FriendsTest, ABotGivesItsSeatToABuddyWhoJoinsBeforeTheDeal)
{
    ashaWaits();
    asha.await("GameCountdownRunning");
    bala.enterTable(asha.room()->name);
    EXPECT_NE(server.table("asha").company().seatOf("bala"), NO_SEAT);
}

TEST_F(FriendsTest, OnlyFriendsOfTheSocialNetworkBecomeBuddiesUnasked)
{
    ScriptedPlayer priya(*this, server, "1000001");
    priya.send("lb.adddeffriends",
               {{"Friends", TypedArray{TypedObject{{"FacebookID", "1000002"}}, TypedObject{{"FacebookID", "asha"}}}}});
    EXPECT_EQ(buddies().permanentBuddies("1000001"), QStringList{"1000002"});
}

TEST_F(FriendsTest, AnInvitedFriendPaysOnceForTheInvitationAndOnceForJoining)
{
    ScriptedPlayer priya(*this, server, "1000001");
    // The repeated request pays nothing more, and the entries that are no numeric ids do not keep
    // the other two from earning the 200 chips.
    for (int time = 0; time < 2; ++time)
        priya.send("cm.invitereq", {{"RequestID", "r1"}, {"InvitedID", "r1,1000005,1000006,stranger"}});
    EXPECT_EQ(priya.count("InviteBonus"), 1);
    EXPECT_EQ(priya.last("InviteBonus"), (TypedObject{{"Chips", int(CHIPS + 200)}, {"Bonus", 200}}));

    ScriptedPlayer dev(*this, server, "1000006");
    for (ScriptedPlayer* player : {&asha, &dev, &dev})
        player->send("cm.invjoin", {{"RequestIDs", "r1"}, {"WhoAccepted", "1000005"}});
    // Of the 1200 chips, 200 are for inviting, which leaves 1000 for the three join messages
    // together. Asha was not invited, Dev's second message is a repeat, and the WhoAccepted that
    // they state earns nothing extra.
    EXPECT_EQ(priya.last("PlayerPindroGold").getInt("Chips"), CHIPS + 1200);
}

} // namespace

} // namespace kardelo::server
