/*
 * Follows an invitation from Ravi's session to the player and the answer back. invite() goes
 * through the server's InvitationService; the client raises an event, stores a buddy request in
 * the temporary buddy's row, or refuses by itself. The answer is then seen from two sides:
 * replies() shows what reached Ravi's connection, and replyKeys holds the parameters handed to the
 * service's callback. The popup and in-game flags in data() decide which invitations get through.
 */
#include "client/link/LinkTest.h"
#include "client/link/ResponseCases.h"
#include "client/rummy/events/BuddyEvents.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/managers/LocaleVO.h"
#include "localserver/rooms/BuddyService.h"
#include "localserver/rooms/InvitationService.h"

namespace kardelo {
namespace {

using room::InvitationReply;
using testing::ElementsAre;
using testing::IsEmpty;
using Keys = TypedObject;

// The service counts in seconds, while advance() takes milliseconds.
constexpr Milliseconds TIME_TO_ANSWER = server::InvitationService::DEFAULT_SECONDS * 1000;

void useEnglish()
{
    const auto english = make<LocaleVO>(Xml::parse("<locale><code>en</code></locale>"));
    // The second text has a place for the buddy's name at {0}; the first is the general message
    // without one.
    english->setDetailedXML(Xml::parse(R"(
        <locale code="en"><data>
            <String name="messages.cm_errormsg">It failed.</String>
            <String name="messages.cm_errormsg_user_name">Sorry, {0} is away.</String>
        </data></locale>)"));
    LocaleManager::getInstance()->setCurrentLanguage(english);
}

/// Ravi, a temporary buddy on a connection of his own, invites the player.
class InvitationTest : public LinkTest {
protected:
    InvitationTest()
    {
        // Ravi is already connected here, since members are constructed before this body runs.
        // takeEvents() then removes what the new friendship raised, so tests start with an empty
        // record.
        startUp();
        server.service<server::BuddyService>().makeTemporaryBuddies("asha", "ravi");
        settle();
        takeEvents();
    }

    // Stopping ends the open invitations, whose outcomes are written to this fixture.
    ~InvitationTest() override { server.stop(); }

    void invite(const QString& type)
    {
        // Seat, room and bet are sent for each type, even where the client is expected to ignore
        // them.
        const Keys keys{{"InviteType", type}, {"InviterNickName", "Ravi"}, {"Sender", "ravi"},
                        {"SeatNo", 2},        {"RoomName", "A7"},          {"BetAmount", 500}};
        const auto onOutcome = [this](const server::InvitationOutcome& outcome) { replyKeys = outcome.parameters; };
        server.service<server::InvitationService>().invite(server.session("ravi"), server.session("asha"), keys,
                                                           {this, onOutcome});
        settle();
    }

    /// The replies that have reached Ravi.
    std::vector<InvitationReply> replies()
    {
        // Client calls that answer an invitation do not wait, so the answer must first travel
        // through the server to Ravi.
        settle();
        std::vector<InvitationReply> kinds;
        for (const auto& event : ravi.events<room::InvitationEvent>(room::InvitationEvent::INVITATION_REPLY))
            kinds.push_back(event->reply);
        return kinds;
    }

    // Needs at least one temporary buddy, as at() throws on an empty list. The reference points
    // into the row, so whoever needs the request after the row changes must copy it.
    static const Ref<room::InvitationEvent>& pendingRequest() { return data().tempBuddyList.at(0).AddBuddyInvited; }

    ScriptedPlayer ravi{*this, server, "ravi", "Ravi"};
    Keys replyKeys;
};

TEST_F(InvitationTest, AnInvitationToATableIsAccepted)
{
    invite("JoinExistingGame");
    EXPECT_THAT(takeEvents(), ElementsAre("JoinNewGameEvent(Ravi, 2, JoinExistingGame, A7, 500, ravi)"));

    data().isBuddyInvitePopupIsOnScreen = true;
    client()->onBuddyRequestAccepted(latest<JoinNewGameEvent>()->GetBuddySFSEventObj(), "JoinExistingGame", 2, "A7");
    EXPECT_THAT(replies(), ElementsAre(InvitationReply::Accept));
    // Accepting sends back the type, room and seat that were passed in; a refusal carries just the
    // name and the automatic flag.
    EXPECT_EQ(replyKeys, (Keys{{"Name", "Asha"},
                               {"IsAutoRefused", false},
                               {"InviteType", "JoinExistingGame"},
                               {"RoomName", "A7"},
                               {"SeatNo", 2}}));
    EXPECT_FALSE(data().isBuddyInvitePopupIsOnScreen);
}

TEST_F(InvitationTest, AnInvitationToANewGameIsRefused)
{
    invite("JoinNewGame");
    // Ravi sent seat 2, room A7 and bet 500, but a new game has no table yet, so the event shows
    // -1, '' and 0.
    EXPECT_THAT(takeEvents(), ElementsAre("JoinNewGameEvent(Ravi, -1, JoinNewGame, '', 0, ravi)"));

    data().isBuddyInvitePopupIsOnScreen = true;
    client()->onBuddyRequestRefused(latest<JoinNewGameEvent>()->GetBuddySFSEventObj(), false, "ravi", "JoinNewGame");
    EXPECT_THAT(replies(), ElementsAre(InvitationReply::Refuse));
    EXPECT_EQ(replyKeys, (Keys{{"Name", "Asha"}, {"IsAutoRefused", false}}));
    EXPECT_FALSE(data().isBuddyInvitePopupIsOnScreen);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(InvitationTest, APlayerAtATableRefusesGamesAutomatically)
{
    data().isInGame = true;
    invite("JoinNewGame");
    invite("JoinExistingGame");
    invite("SomethingElse");
    // Three invitations give two refusals: an unknown type is left without an answer while no
    // popup is open.
    EXPECT_THAT(replies(), ElementsAre(InvitationReply::Refuse, InvitationReply::Refuse));
    EXPECT_EQ(replyKeys, (Keys{{"Name", "Asha"}, {"IsAutoRefused", true}}));
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(InvitationTest, AnOpenPopupKeepsOutEveryFurtherInvitationButABuddyRequest)
{
    data().isBuddyInvitePopupIsOnScreen = true;
    // With a popup open even the unknown type is refused, so the popup is considered before the
    // type.
    invite("SomethingElse");
    invite("JoinNewGame");
    invite("AddAsBuddy");
    EXPECT_THAT(replies(), ElementsAre(InvitationReply::Refuse, InvitationReply::Refuse));
    EXPECT_THAT(takeEvents(), ElementsAre("AddBuddyRequestEvent(ravi, Ravi)"));
    EXPECT_TRUE(data().isBuddyInvitePopupIsOnScreen);
}

TEST_F(InvitationTest, ABuddyRequestOutlivesARebuildOfTheListsAndIsRefusedFromItsRow)
{
    invite("AddAsBuddy");
    // Rebuilds the lists. The pending request must move to the new row, or the player could no
    // longer answer it.
    push("RummyPlayers");
    takeEvents();
    ASSERT_TRUE(pendingRequest());

    client()->onBuddyRequestRefused(pendingRequest(), true, "ravi");
    EXPECT_THAT(replies(), ElementsAre(InvitationReply::Refuse));
    // Refusing puts the row back to AddBuddy, so the player can send a request in turn.
    EXPECT_THAT(takeEvents(), ElementsAre("UpdateOnlineBuddyItem(ravi, '', AddBuddy, 0, '')"));
    EXPECT_FALSE(pendingRequest());
}

TEST_F(InvitationTest, AnInvitationExpiresAndALateReplyIsReported)
{
    invite("AddAsBuddy");
    // A copy keeps the request alive after the row has let go of it, which the late replies below
    // need.
    const Ref<room::InvitationEvent> request = pendingRequest();
    advance(TIME_TO_ANSWER);
    EXPECT_THAT(replies(), ElementsAre(InvitationReply::Expired));

    // A stock response is turned into Ravi's expired request. Once the client has handled it, the
    // row must hold no pending request.
    Keys expired = responseCase("InvitationResponse").keys;
    push("InvitationResponse",
         expired.put("InviteType", "AddAsBuddy").put("ResponseType", "Expired").put("Inviter", "ravi"));
    EXPECT_FALSE(pendingRequest());

    useEnglish();
    takeEvents();
    client()->onBuddyRequestAccepted(request);
    settle();
    // The two numbers mark the name within the text: "Sorry, " takes 7 characters, so "Friend"
    // starts at 7 and ends before 13.
    EXPECT_THAT(takeEvents(), ElementsAre("BuddyInvitationError(Sorry, Friend is away., 7, 13)"));

    // By now the server has forgotten the invitation.
    advance(5 * TIME_TO_ANSWER);
    client()->onBuddyRequestAccepted(request);
    settle();
    // The general message contains no name, so both positions are 0.
    EXPECT_THAT(takeEvents(), ElementsAre("BuddyInvitationError(It failed., 0, 0)"));
}

} // namespace
} // namespace kardelo
