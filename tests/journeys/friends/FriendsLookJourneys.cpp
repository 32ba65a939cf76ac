/*
 * Takes the friends' features through whole scenes on each screen setup, saving pictures on the
 * way and checking texts, rows and seats beside them. Every test starts the client with its own
 * parameter, then brings people online and answers for them. Pauses before a picture let movement
 * come to rest. A popup or toast is awaited to its end where the next step must not meet the old
 * one.
 */
#include "journeys/friends/FriendsJourney.h"

namespace kardelo {

namespace {

using testing::ElementsAre;

// Long enough for a toast to have faded in before it is read or photographed.
constexpr Milliseconds FADE = 500;

// Has no SetUp() that enters the lobby, so each test has to call startToLobby() with its parameter
// first.
class FriendsLook : public FriendsJourney, public testing::WithParamInterface<Journey::Setup> {};
KARDELO_ON_EVERY_SCREEN(FriendsLook);

TEST_P(FriendsLook, TheListShowsEveryKindOfFriendAndScrolls)
{
    startToLobby(GetParam());
    openFriends();
    // With nobody online the label stands alone; the number in brackets appears further down, with
    // seven rows.
    EXPECT_EQ(textOf("currently_online_label"), localised("currently_online_label"));
    saveScreen("friends-empty");
    tapNamed("closebtn");

    // Sets up one person for each kind of row, not in the order in which the list will show them.
    ScriptedPlayer& vikram = acquaintance("Vikram Rathore");
    buddy("Meera Nair");
    seatAlone(buddy("Kabir"), 1000);
    ScriptedPlayer& isha = buddy("Isha");
    seatAlone(isha);
    isha.await("Ready");
    seatAlone(buddy("Arjun Deshpande"), 500);
    // At a table where seats are picked, Zoya has come in without sitting down, hence "has just
    // joined" in her row.
    server.arrange({.kind = RoomKind::PickSeat});
    buddy("Zoya").findTable();
    askToBeBuddies(acquaintance("Anaya"));
    advance(3000);
    saveScreen("friends-request");
    // Closing gives no answer, so the request remains as a row with both buttons.
    tapNamed("close_btn");

    openFriends();
    EXPECT_TRUE(shows(localised("currently_online_label") + " (7)"));
    // The open request comes first, then the buddies, and the acquaintance last, although Vikram
    // was the first to come online.
    EXPECT_THAT(rows(), ElementsAre("BUDDY INVITE\nAnaya: accept_btn refuse_btn", "Meera Nair: playNow_btn",
                                    "Kabir is seated in $ 1000 Room: sendGift_btn",
                                    "Isha is seated in $ 250 Room: sendGift_btn",
                                    "Arjun Deshpande is seated in $ 500 Room: join_btn",
                                    "Zoya has just joined $ 250 Room: join_btn", "Vikram Rathore: addBuddy_btn"));
    saveScreen("friends-list");

    // As the last of seven he lies outside the visible part, which makes the scrolling below
    // necessary.
    EXPECT_FALSE(reachablePoint(row("Vikram")->child("addBuddy_btn")));
    // The drag begins on a button and must only move the list. No event of that button may be
    // recorded.
    drag(centerOf(row("Meera")->child("playNow_btn")), centerOf(row("Meera")->child("playNow_btn")) - QPointF(0, 50));
    EXPECT_THAT(web.analyticsEvents(), testing::Not(testing::Contains("FriendListEvent_playNow_btn")));
    drag(centerOf(row("Isha")), centerOf(row("Isha")) - QPointF(0, 150));
    advance(2000);
    tapInRow("Vikram", "addBuddy_btn");
    EXPECT_TRUE(shows(sentence("waiting_buddy_accept", "Vikram Rathore")));
    awaitNoInvitation();
    // He was in reach a moment ago, so it is the open request and no longer the scrolling that
    // keeps the button away.
    EXPECT_FALSE(reachablePoint(row("Vikram")->child("addBuddy_btn")));
    saveScreen("friends-list-end");
    vikram.reply(InvitationReply::Refuse);
    // The name is cut after ten characters, "Vikram Rat", and dots are added.
    EXPECT_TRUE(shows(sentence("buddy_invite_declined", "Vikram Rat...")));
    saveScreen("friends-declined");
}

TEST_P(FriendsLook, ARequestFromASeatIsRefusedAndThenAccepted)
{
    startToLobby(GetParam());
    ScriptedPlayer& meera = stranger("Meera");
    shareTable(meera);

    askSeatToBeBuddy(1);
    advance(FADE);
    EXPECT_TRUE(shows(sentence("waiting_buddy_accept", "Meera")));
    // The toast of the request has to be gone first, so that the refusal is seen to bring one of
    // its own.
    awaitNoInvitation();
    meera.reply(InvitationReply::Refuse);
    advance(FADE);
    EXPECT_TRUE(shows(sentence("buddy_invite_declined", "Meera")));
    saveScreen("friends-toast-declined");
    awaitNoInvitation();

    // Now she asks and the player refuses, the other way round from the request above.
    askToBeBuddies(meera);
    advance(FADE);
    saveScreen("friends-toast-request");
    tapNamed("decline_btn");
    EXPECT_EQ(outcome(meera), "Refused");
    awaitNoInvitation();

    askSeatToBeBuddy(1);
    meera.reply(InvitationReply::Accept);
    EXPECT_TRUE(shows(sentence("buddy_confirm_text", "Meera")));
    // The text is the client's word for it; the server has to have recorded the friendship too.
    EXPECT_TRUE(buddies().areBuddies(GUEST_ID, meera.id()));
}

// Challenges the same buddy three times in a row, so a refusal or an expiry must leave the button
// usable.
TEST_P(FriendsLook, AChallengeIsRefusedExpiresAndThenLeadsToATable)
{
    startToLobby(GetParam());
    ScriptedPlayer& harpreet = buddy("Harpreet Singh");
    openFriends();

    tapInRow("Harpreet", "playNow_btn");
    EXPECT_TRUE(shows(sentence("waiting_buddy_accept", "Harpreet Singh")));
    saveScreen("friends-challenge-waiting");
    harpreet.reply(InvitationReply::Refuse);
    // The answer replaces the waiting message at once, without the countdown running to its end.
    EXPECT_FALSE(shows(sentence("waiting_buddy_accept", "Harpreet Singh")));
    EXPECT_TRUE(shows(sentence("game_invite_declined", "Harpreet S...")));
    awaitNoInvitation();

    tapInRow("Harpreet", "playNow_btn");
    awaitText(sentence("game_invite_expired", "Harpreet S..."));
    saveScreen("friends-challenge-expired");
    awaitNoInvitation();

    tapInRow("Harpreet", "playNow_btn");
    harpreet.reply(InvitationReply::Accept);
    // Accepting is not enough to be seated: she has to enter the room that the server then names
    // to her.
    harpreet.enterTable(harpreet.last("RoomCreated").getText("RoomID"));
    awaitDeal();
    EXPECT_TRUE(isSeatedWith(harpreet));
    EXPECT_FALSE(findShown<Popup>());
}

TEST_P(FriendsLook, AFreeSeatIsOfferedInVainAndThenTaken)
{
    startToLobby(GetParam());
    ScriptedPlayer& meera = buddy("Meera");
    buddy("Harpreet Singh");
    // Kabir is seated elsewhere, and the list at a free seat leaves him out, as checked below.
    seatAlone(buddy("Kabir"));
    for (const char* name : {"Zoya", "Dev", "Lakshmi"})
        acquaintance(name);
    enterTable({.size = 5});
    const auto openList = [&](int number) { tap(seat(number)->display()->child("inviteBtn")); };

    // Opens the list at two different seats, as it must fit on the screen wherever its seat
    // stands.
    for (const int number : {1, 4}) {
        openList(number);
        const auto list = findShown<InGameBuddyInviteList>();
        EXPECT_TRUE(stage()->screenRect().contains(list->display()->globalBounds()));
        saveScreen(QString("friends-seat-list-%1").arg(number));
    }
    // The list of seat 1 was never closed by hand. A single heading shows that the list of seat 4
    // took its place.
    EXPECT_EQ(visibleTexts().count(localised("invite_friends_txt")), 1);
    EXPECT_FALSE(shows("Kabir"));

    tapInvite("Meera");
    // The seat is that of the list opened last, not of the first one.
    EXPECT_EQ(server.last("cm.gameinvite").parameters.getInt("SeatNo"), 4);
    awaitNoInvitation();
    // While the invitation is open, its seat cannot be offered again, and Meera is missing from
    // the list at another seat.
    EXPECT_FALSE(reachablePoint(seat(4)->display()->child("inviteBtn")));
    openList(2);
    EXPECT_FALSE(shows("Meera"));
    tapNamed("closeBtn");

    meera.reply(InvitationReply::Refuse);
    EXPECT_TRUE(shows(sentence("game_invite_declined", "Meera")));
    saveScreen("friends-seat-declined");
    awaitNoInvitation();

    // The refusal has freed both the seat and the person, so the same invitation can be made
    // again.
    openList(4);
    tapInvite("Meera");
    meera.reply(InvitationReply::Accept);
    meera.enterTable(meera.last("RoomCreated").getText("RoomID"), 4);
    awaitNoInvitation();
    // Waits for her to be told of the countdown, by which time she has taken her place.
    meera.await("GameCountdownRunning");
    EXPECT_EQ(seat(4)->shownName(), "Meera");

    // The count-down is when people find time to make friends.
    tap(seat(1)->display()->child("imgHolder"));
    saveScreen("friends-seat-menu");
    awaitDeal();
}

TEST_P(FriendsLook, AnInvitationToASeatLeadsToThatSeat)
{
    startToLobby(GetParam());
    ScriptedPlayer& rohan = buddy("Rohan Mehta");
    seatAlone(rohan, 1000);
    // Seat 2 is the last at his table for three. The end of the test checks that the player got
    // exactly that one.
    inviteToGame(rohan, 2);
    advance(4000);
    EXPECT_TRUE(shows("Rohan Mehta " + sentence("buddy_invite_for_game_with_bet_amount", "1000")));
    saveScreen("friends-invitation");

    tapNamed("accept_btn");
    awaitDeal();
    EXPECT_TRUE(isSeatedWith(rohan));
    EXPECT_EQ(server.table(GUEST_ID).company().seatOf(GUEST_ID), 2);
}

TEST_P(FriendsLook, JoiningABuddysTableTakesItsBet)
{
    startToLobby(GetParam());
    ScriptedPlayer& meera = buddy("Meera");
    seatAlone(meera, 1000);
    // One chip less than the bet of 1000 has to be refused; exactly 1000, set below, is enough.
    setChips(999);
    openFriends();
    tapInRow("Meera", "join_btn");
    awaitMessage(GeneralPopup::INSUFFICIENT_BALANCE);
    saveScreen("friends-too-few-chips");
    tapNamed("x_btn");

    setChips(1000);
    // The list stayed open under the message, so the row can be tapped again without opening it
    // anew.
    tapInRow("Meera", "join_btn");
    awaitDeal();
    EXPECT_TRUE(server.last("gm.qjoin").parameters.getBool("frombuddylist"));
    EXPECT_TRUE(isSeatedWith(meera));
    saveScreen("friends-joined");
}

} // namespace

} // namespace kardelo
