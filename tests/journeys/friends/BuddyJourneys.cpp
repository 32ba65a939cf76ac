/*
 * Plays through requests between the player and other people, in the lobby and at a table, and
 * checks both what the client shows and what the server or the other side has received. People
 * come online through the helpers of FriendsJourney, and the list of friends is compared as text,
 * a caption followed by the names of its visible buttons. Steps within a test build on each other:
 * counts of messages run on, and an open popup has to go before what lies under it can be tapped.
 */
#include "journeys/friends/FriendsJourney.h"

#include "client/common/controllers/PopupController.h"
#include "localserver/friends/FriendService.h"

namespace kardelo {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Buddies : public FriendsJourney {
protected:
    void SetUp() override { startToLobby(); }

    // Writes straight into the client's own data, past the server, with an id and no name. The
    // flag chooses the list and is also kept in the entry.
    static void listNameless(const QString& id, bool isBuddy)
    {
        GameData& data = GameData::get();
        (isBuddy ? data.myBuddyList : data.tempBuddyList).push_back({.FacebookID = id, .IsMyBuddy = isBuddy});
    }
};

// One person asks three times: the first request is declined in the popup, the second closed and
// refused in the list, the third left to expire and accepted in the list.
TEST_F(Buddies, ARequestInTheLobbyIsAnsweredInItsPopupOrLaterInTheList)
{
    ScriptedPlayer& meera = stranger("Meera");
    askToBeBuddies(meera);
    tapNamed("decline_btn");
    EXPECT_EQ(outcome(meera), "Refused");
    awaitNoInvitation();

    askToBeBuddies(meera);
    tapNamed("close_btn");
    awaitNoInvitation();
    // Still 1, from the first refusal: closing the popup sends no answer. The refusal in the list
    // then makes it 2.
    EXPECT_EQ(meera.count("InvitationResponse"), 1);
    openFriends();
    tapInRow("Meera", "refuse_btn");
    // Being refused does not remove her. She stays as an acquaintance who can be asked.
    EXPECT_THAT(rows(), ElementsAre("Meera: addBuddy_btn"));
    EXPECT_EQ(meera.count("InvitationResponse"), 2);
    tapNamed("closebtn");

    askToBeBuddies(meera);
    awaitNoInvitation();
    EXPECT_THAT(web.analyticsEvents(), Contains("AddBuddy_expired"));
    openFriends();
    tapInRow("Meera", "accept_btn");
    // The row keeps its old caption and merely loses its buttons. Only the list opened after the
    // restart shows her as an ordinary buddy.
    EXPECT_THAT(rows(), ElementsAre("BUDDY INVITE\nMeera:"));
    EXPECT_TRUE(shows("Meera is now your buddy."));

    restartToLobby();
    openFriends();
    EXPECT_THAT(rows(), ElementsAre("Meera: playNow_btn"));
}

TEST_F(Buddies, ASecondRequestOpensNoPopupAndExpiresInSilence)
{
    ScriptedPlayer& meera = stranger("Meera");
    askToBeBuddies(meera);
    askToBeBuddies(stranger("Kabir"));
    // The first popup is still open, so the second request has to wait in the list.
    EXPECT_FALSE(shows("Kabir"));
    tapNamed("accept_btn");
    EXPECT_EQ(outcome(meera), "Accepted");
    confirm(GeneralPopup::NOTICE);

    // Lets the whole time for an answer pass. Kabir's request runs out without a popup and leaves
    // him as an acquaintance.
    advance(server::FriendService::SECONDS_TO_ANSWER * 1000);
    EXPECT_FALSE(findShown<Popup>());
    openFriends();
    EXPECT_THAT(rows(), ElementsAre("Meera: playNow_btn", "Kabir: addBuddy_btn"));
}

TEST_F(Buddies, TheLobbyTellsOfARefusedAndOfAnExpiredRequest)
{
    // "Meera Nair" has exactly ten characters, the longest name that a refusal shows in full; a
    // longer one is cut to ten and dots.
    ScriptedPlayer& tenLetters = acquaintance("Meera Nair");
    acquaintance("Harpreet Singh");
    openFriends();
    tapInRow("Meera", "addBuddy_btn");
    tenLetters.reply(InvitationReply::Refuse);
    EXPECT_FALSE(findShown<InviteCountDown>());
    EXPECT_TRUE(shows("Meera Nair declined your buddy request."));
    confirm(GeneralPopup::NOTICE);

    tapInRow("Harpreet", "addBuddy_btn");
    // The notice of expiry gives all fourteen characters of the name, unlike the shortened names
    // in other messages.
    awaitText(sentence("buddy_invite_expired_text", "Harpreet Singh"));
    // Refusal and expiry both have to take the id out again, or it would still count as invited.
    EXPECT_THAT(GameData::get().invitedFBIDList, IsEmpty());
    EXPECT_THAT(web.analyticsEvents(), testing::IsSupersetOf({"AddAsBuddyRefused", "AddAsBuddyExpired"}));
}

TEST_F(Buddies, AnAcquaintanceWhoAcceptsTheListsRequestIsABuddyOnBothSides)
{
    ScriptedPlayer& meera = acquaintance("Meera");
    openFriends();
    tapInRow("Meera", "addBuddy_btn");
    EXPECT_EQ(meera.eventCount(room::InvitationEvent::INVITATION), 1);
    meera.reply(InvitationReply::Accept, {{"Name", "Meera"}, {"IsAutoRefused", false}, {"InviteType", ""}});

    EXPECT_TRUE(shows("Meera is now your buddy."));
    EXPECT_TRUE(buddies().areBuddies(GUEST_ID, meera.id()));
    const auto added = meera.events<room::BuddyEvent>(room::BuddyEvent::BUDDY_ADD);
    // Stops here if nothing came, since back() on an empty vector is undefined.
    ASSERT_FALSE(added.empty());
    // The guest's name on the server is the same as the id.
    EXPECT_EQ(added.back()->buddy->name, GUEST_ID);
    EXPECT_FALSE(added.back()->buddy->isTemporary);
    confirm(GeneralPopup::NOTICE);
    awaitNoInvitation();
    tapNamed("closebtn");
    // Opened afresh, the list shows her once, as a buddy and no longer as an acquaintance.
    openFriends();
    EXPECT_THAT(rows(), ElementsAre("Meera: playNow_btn"));
}

TEST_F(Buddies, AToastAnswersOnceHoldsNoPopupBackAndEndsOnce)
{
    ScriptedPlayer& meera = stranger("Meera");
    shareTable(meera);
    askToBeBuddies(meera);
    // Both taps fall before any answer, so only the first may count: she hears "Accepted", and no
    // decline is recorded below.
    tapAtOnce({findShown("accept_btn"), findShown("decline_btn")});
    EXPECT_EQ(outcome(meera), "Accepted");

    // The first toast finishes fading while the news of the new buddy is up.
    advance(1000);
    EXPECT_TRUE(shows("Meera is now your buddy."));
    // The flag belongs to the news by now. The end of the first toast must not clear it while the
    // second is up.
    EXPECT_TRUE(GameData::get().isBuddyInvitePopupIsOnScreen);
    EXPECT_THAT(web.analyticsEvents(), testing::Not(Contains("AddBuddy_decline_btn")));
    EXPECT_FALSE(findShown<GeneralPopup>());

    // An error raises an ordinary popup, which has to appear beside the toast and not wait for it.
    server.push("Error", {}, GUEST_ID);
    advance(500);
    EXPECT_TRUE(findShown<GeneralPopup>() && findShown<InGameBuddyInvitePopup>());
}

TEST_F(Buddies, AskingABotSendsNothing)
{
    sitDownToPlay({.bots = BotStyle::NeverWins});
    askSeatToBeBuddy(1);
    // The player sees the usual waiting message, though no request leaves the client.
    EXPECT_TRUE(shows("Waiting for " + seat(1)->shownName() + " to accept your buddy invite."));
    EXPECT_EQ(server.count("cm.addbuddy"), 0);
}

TEST_F(Buddies, NamelessFriendsAreLookedUpUnderTheirEncodedIds)
{
    acquaintance("Vikram");
    // The same id goes into both lists and has to yield one row, as a buddy. Rohan is the name
    // that the lookup finds for it.
    listNameless("1000002", true);
    listNameless("1000002", false);
    listNameless("../odd?id", false);
    listNameless("1000003", true);
    listNameless("1000004", true);
    // One lookup fails and the other returns something unreadable; neither of these two gets a row
    // below.
    web.fail("1000003");
    web.garble("1000004");
    openFriends();

    EXPECT_THAT(rows(), ElementsAre("Rohan: playNow_btn", "Vikram: addBuddy_btn", "Player: addBuddy_btn"));
    // The rows must not overlap. The hundredth allows for rounding in the bounds.
    EXPECT_GE(row("Vikram")->globalBounds().top() + 0.01, row("Rohan")->globalBounds().bottom());
    // Unencoded, the dots could climb out of the path and the question mark would begin a query.
    // The whole id arrives as one path, once for the name and once for the picture.
    EXPECT_EQ(web.count("/graph/../odd?id"), 1);
    EXPECT_EQ(web.count("/graph/../odd?id/picture"), 1);
}

TEST_F(Buddies, TheListAtASeatAsksAnAcquaintanceAndGoesWithTheTable)
{
    buddy("Meera");
    ScriptedPlayer& zoya = acquaintance("Zoya");
    listNameless("1000002", true);
    enterTable({.size = 3});
    tap(seat(1)->display()->child("inviteBtn"));
    EXPECT_TRUE(shows("Rohan"));
    // She is only an acquaintance, so the button beside her name asks for friendship and not for a
    // game.
    tapInvite("Zoya");
    EXPECT_FALSE(findShown<InGameBuddyInviteList>());
    EXPECT_EQ(zoya.eventCount(room::InvitationEvent::INVITATION), 1);
    awaitNoInvitation();

    tap(seat(1)->display()->child("inviteBtn"));
    // Her request is still open, so the list does not offer her a second time.
    EXPECT_FALSE(shows("Zoya"));
    quitTable();
    EXPECT_FALSE(findShown<InGameBuddyInviteList>());
}

TEST_F(Buddies, ARowAsksForTheProfileAndAddressesAGiftToAPerson)
{
    ScriptedPlayer& isha = buddy("Isha");
    seatAlone(isha);
    isha.await("Ready");
    // The question for the profile stays unanswered, so that no reply comes between this tap and
    // the one on the gift.
    server.ignore("cm.playerstats");
    // A leftover from an earlier gift to a bot, which choosing a person has to clear.
    GameData::get().isSendingGiftToBot = true;
    openFriends();

    tapInRow("Isha", "playerInfoBtn");
    EXPECT_EQ(server.last("cm.playerstats").parameters.getText("PlayerFBID"), "isha");
    tapInRow("Isha", "sendGift_btn");
    EXPECT_EQ(server.count("cm.giftshop"), 1);
    EXPECT_EQ(GameData::get().receiverGiftFBID, "isha");
    EXPECT_FALSE(GameData::get().isSendingGiftToBot);
}

TEST_F(Buddies, ACountDownShowsEachNumberForASecondAndMarksOnlyANameThatIsThere)
{
    const QString text = "Somebody is busy.";
    // The name does not occur in the text, so no part of the message may get the marking, not even
    // its first character.
    const auto notice = make<InviteCountDown>(1, "Meera", "Refused", text, NameSpan::of("Meera", text));
    PopupController::getInstance()->add(notice, true);
    EXPECT_NE(findShown<TextField>("msg_txt")->getTextFormat(0).font, "Tahoma");
    // Starting from 1, the numbers are read at 0.9 and 1.9 seconds, and the popup is gone at 2.0:
    // zero gets its full second too.
    for (const char* count : {"1", "0"}) {
        advance(900);
        EXPECT_EQ(textOf("txt"), count);
        EXPECT_TRUE(GameData::get().isBuddyInvitePopupIsOnScreen);
        advance(100);
    }
    EXPECT_FALSE(findShown<InviteCountDown>());
    EXPECT_FALSE(GameData::get().isBuddyInvitePopupIsOnScreen);
}

} // namespace

} // namespace kardelo
