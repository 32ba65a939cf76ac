/*
 * Drives the client's link through connecting, logging in, loading the player, joining rooms,
 * chatting and losing the connection. The steps build on each other: CONNECT comes before
 * SFLoginRequest, and that before UserInfoRequest; logIn() and startUp() take a test to a later
 * stage at once. send() needs no settle() after it, whereas changes made directly on the server
 * do. Results are read from the event texts, the requests that arrived, the shared data() and the
 * server's session.
 */
#include "client/Global.h"
#include "client/link/LinkTest.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/externals/sfs/requests/FriendRequests.h"
#include "client/rummy/externals/sfs/requests/GiftRequests.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "client/rummy/player/Player.h"
#include "localserver/rooms/BuddyService.h"
#include "localserver/web/WebServices.h"
#include "runtime/core/Configuration.h"

namespace kardelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ConnectionTest = LinkTest;

// The second argument picks the receiver: REQUEST_SFS means the game server, while REQUEST_FB,
// used further down, means the account manager.
const RummyRequest CONNECT(RummyRequest::CONNECT_SFS, RummyRequest::REQUEST_SFS);

// Keeps the part before the first bracket, so "RoomJoin(Locked, asha)" becomes "RoomJoin". A text
// without a bracket stays whole. Useful where payloads are long or vary.
QStringList typesOf(QStringList events)
{
    for (QString& event : events)
        event = event.section('(', 0, 0);
    return events;
}

TEST_F(ConnectionTest, ANewPlayerConnectsLogsInAndGetsTheirData)
{
    send(CONNECT);
    EXPECT_THAT(takeEvents(), ElementsAre("SFSConnected"));
    send(SFLoginRequest("asha"));
    EXPECT_THAT(takeEvents(), ElementsAre("LoginSuccessful(asha)"));

    bool wasNewWhenDataCame = false;
    // The flag is copied while the event is being dispatched, which proves that isNewPlayer was
    // set before listeners heard of the data. A check after send() could not show that order.
    hub()->addEventListener(RummyEvent::PLAYER_INFO_RECEIVED, this, [&] { wasNewWhenDataCame = data().isNewPlayer; });
    send(UserInfoRequest(Global::player()));
    EXPECT_THAT(typesOf(takeEvents()),
                ElementsAre("PlayingForFirstTime", "PlayerInfoReceived", "UserActionEvent", "RandomAppUsersLoaded"));
    // The test sent just the user info request; the link follows it up with cm.getappusers by
    // itself.
    EXPECT_THAT(takeRequests(), ElementsAre("lb.userinfo", "cm.getappusers"));
    EXPECT_TRUE(wasNewWhenDataCame);

    // latest() still finds the event object after takeEvents() has emptied the list of texts.
    const Ref<Player> player = latest<PlayerInfoReceivedEvent>()->PlayerInformation();
    EXPECT_EQ(player->Chips(), server.player("asha").chips);
    EXPECT_EQ(player->MailID(), "asha@example.org");

    send(GetReceivedGiftsRequest("asha"));
    EXPECT_THAT(typesOf(takeEvents()), ElementsAre("PendingGiftsLoaded"));
}

TEST_F(ConnectionTest, AReturningPlayerHearsOfTheDailyBonusFirst)
{
    // Moving the last visit back by a day makes the bonus due. The chips are noted before the
    // login, so the difference afterwards is the bonus itself.
    const qint64 chipsBefore = server.editPlayer("asha", [](auto& player) { --player.lastVisitDay; }).chips;
    logIn();
    takeEvents();
    send(UserInfoRequest(Global::player()));

    // Unlike for a new player, neither PlayingForFirstTime nor RandomAppUsersLoaded appears, and
    // the bonus must come before the player's data.
    EXPECT_THAT(typesOf(takeEvents()), ElementsAre("DailyBonusPopup", "PlayerInfoReceived", "UserActionEvent"));
    EXPECT_EQ(data().dailyBonusChips, server.player("asha").chips - chipsBefore);
    EXPECT_FALSE(data().isNewPlayer);
}

TEST_F(ConnectionTest, TheOnlineBuddiesAreCountedJustAfterTheLogin)
{
    const ScriptedPlayer ravi(*this, server, "ravi");
    server.service<server::BuddyService>().makeBuddies("asha", "ravi");
    server.service<server::BuddyService>().makeBuddies("asha", "offline");
    // Starting at -1 tells a listener that was not called from one that saw a count of 0.
    int countDuringEvent = -1;
    hub()->addEventListener(RummyEvent::LOGIN_SUCCESSFUL, this,
                            [&] { countDuringEvent = client()->onlineBuddiesCount(); });

    logIn();
    // Listeners to the login still see 0. The count settles at 1 afterwards, since just one of the
    // two buddies is connected.
    EXPECT_EQ(countDuringEvent, 0);
    EXPECT_EQ(client()->onlineBuddiesCount(), 1);
}

TEST_F(ConnectionTest, WithoutAnAddressTheConfigurationIsLookedForBesideTheSettings)
{
    // A blank address counts as none, so the connection has to find its configuration through
    // baseUrl.
    setStartUpValue("sfsConfigUrl", "");
    setStartUpValue("baseUrl", server.web().address() + "/rummy/");
    send(CONNECT);
    EXPECT_THAT(takeEvents(), ElementsAre("SFSConnected"));
}

TEST_F(ConnectionTest, AServerThatIsDownFailsTheConnection)
{
    server.stop();
    send(CONNECT);
    EXPECT_THAT(takeEvents(), ElementsAre("SFSConnectionFailed"));
    EXPECT_FALSE(latest<ConnectionFailedEvent>()->ErrorMessage().isEmpty());
}

TEST_F(ConnectionTest, ARefusedLoginEndsTheStartUp)
{
    bool hasFailed = false;
    // A refused login raises no event on the hub, as the list below shows. It is heard through the
    // monitor's FAILED event and a logged error.
    StartUpMonitor::getInstance()->addEventListener(StartUpMonitor::FAILED, this, [&] { hasFailed = true; });
    send(CONNECT);
    send(SFLoginRequest(""));
    EXPECT_THAT(takeEvents(), ElementsAre("SFSConnected"));
    EXPECT_TRUE(hasFailed);
    EXPECT_TRUE(takeError("refused"));
}

TEST_F(ConnectionTest, TheServersLastWordsReachTheHub)
{
    startUp();
    server.session().sendAdminMessage("Closing");
    // The reason for the disconnection becomes the second line of the message, after "Connection
    // lost."
    server.rooms().disconnect(server.session(), room::ConnectionEvent::REASON_KICK);
    settle();
    EXPECT_THAT(takeEvents(), ElementsAre("AdminMessageReceived(Closing, Admin Message)",
                                          "SFSConnectionLost(Connection lost.\nYou have been kicked)"));
}

TEST_F(ConnectionTest, TheAccountSideIsServedByTheAccountManager)
{
    startUp();
    send(RummyRequest(RummyRequest::GET_FRIEND_LIST, RummyRequest::REQUEST_FB));
    send(OpenGraphFacebookRequest("Won"));
    EXPECT_THAT(account->requests, ElementsAre("GetFriendList", "PostOpenGraph, Action Type: Won"));
    // Nothing reached the game server, so both requests went to the account manager.
    EXPECT_THAT(takeRequests(), IsEmpty());
    EXPECT_EQ(account->initializeCount, 1);

    QStringList heard;
    // The hub is listened to for both types, but just the first is passed on from the account
    // manager. The second must stay unheard.
    for (const char* type : {RummyEvent::FRIENDLIST_COMPLETE, "WebServiceLogin"}) {
        hub()->addEventListener(type, this, [&](const Event& event) { heard.append(event.type()); });
        account->dispatchEvent(RummyEvent(type));
    }
    EXPECT_THAT(heard, ElementsAre("FriendListComplete"));
}

TEST_F(ConnectionTest, TheAppIdFallsBackToTheSetting)
{
    // A blank start-up value is treated like a missing one; "77" then takes precedence over the
    // configured id.
    setStartUpValue("appId", "");
    EXPECT_EQ(SNManager::APP_ID(), Configuration::text("social/appId"));
    setStartUpValue("appId", "77");
    EXPECT_EQ(SNManager::APP_ID(), "77");
}

TEST_F(ConnectionTest, JoiningARoomNeedsItsPassword)
{
    startUp();
    server.rooms().createRoom({.name = "Locked", .password = "open", .isPermanent = true});
    settle();
    EXPECT_THAT(takeEvents(), ElementsAre("RoomAddedEvent"));

    // Set by hand as if the player had clicked. The failed join must clear it again.
    data().isJoinRoomClicked = true;
    send(JoinGameRoomRequest("Locked", false));
    EXPECT_THAT(takeEvents(), ElementsAre("RoomJoinFailed"));
    EXPECT_FALSE(data().isJoinRoomClicked);

    send(JoinGameRoomRequest("Locked", false, "open"));
    EXPECT_THAT(takeEvents(), ElementsAre("RoomJoin(Locked, asha)"));
    EXPECT_FALSE(server.session().isSpectator());

    send(QuitRoomRequest(listedRoom("Locked")));
    EXPECT_FALSE(server.session().room());
}

TEST_F(ConnectionTest, OnlyTheRemovalOfAListedGameRefreshesTheRoomList)
{
    startUp();
    // Pairs a room's variables with the number of RoomAddedEvents its removal raises. Neither a
    // quick play room nor one without a game type raises any.
    const std::pair<TypedObject, int> CASES[] = {
        {{{"GameTypeName", "Pool 101"}}, 1}, {{{"GameTypeName", "FP - Quick Play"}}, 0}, {{}, 0}};
    for (const auto& [variables, eventCount] : CASES) {
        const auto made = createRoom("Table", variables);
        // Creation raises the same event type as removal, so it is taken out here and the count
        // below covers the removal alone.
        EXPECT_THAT(takeEvents(), ElementsAre("RoomAddedEvent"));
        server.rooms().removeRoom(*made);
        settle();
        EXPECT_EQ(takeEvents().count("RoomAddedEvent"), eventCount) << testing::PrintToString(variables);
    }
}

TEST_F(ConnectionTest, ChatReachesBothPlayersUnderTheSendersName)
{
    startUp();
    const Ref<room::Room> table = enterRoom("Table");
    ScriptedPlayer ravi(*this, server, "ravi", "Ravi");
    ravi.joinRoom("Table");
    takeEvents();

    // Text outside ASCII checks that the encoding survives the way from one player to the other.
    ravi.say("नमस्ते");
    send(ChatMsgRequest("Hello", table));
    // The player's own message comes back as an event too, under the name Asha and not the id
    // asha.
    EXPECT_THAT(takeEvents(), ElementsAre("ChatMsgReceived(Ravi: नमस्ते)", "ChatMsgReceived(Asha: Hello)"));
    EXPECT_EQ(ravi.events<room::MessageEvent>(room::MessageEvent::PUBLIC_MESSAGE).back()->message, "Hello");

    // Without UserFName there is no name to show, and the message is dropped without an event.
    server.session("ravi").setVariable("UserFName", nullptr);
    ravi.say("Who am I?");
    EXPECT_THAT(takeEvents(), IsEmpty());
}

} // namespace
} // namespace kardelo
