/*
 * Runs room clients against a local server, then replaces one side with a bare socket to see how
 * the other copes with bad frames and silence. `ScriptedPlayer` logs in and records events, and
 * the tests read these afterwards. `settle` lets messages reach the other side and `advance` moves
 * the time on, so a check placed before them would see the old state. Several tests hold on to a
 * room or buddy across changes, which requires the client to update that same object instead of
 * replacing it.
 */
#include "localserver/rooms/BuddyService.h"
#include "localserver/rooms/InvitationService.h"
#include "localserver/rooms/Listener.h"
#include "runtime/room/Frame.h"
#include "support/ScriptedPlayer.h"

#include <QWebSocket>

namespace kardelo::room {
namespace {

using testing::ElementsAre;

class RoomClientTest : public RuntimeTest {
protected:
    server::BuddyService& buddies() { return server.service<server::BuddyService>(); }

    void ashaInvitesBala()
    {
        // The outcome comes later through the callback, so `outcomes` lists the ends of
        // invitations in the order in which they happened.
        const auto record = [this](const server::InvitationOutcome& outcome) { outcomes.push_back(outcome.reply); };
        server.service<server::InvitationService>().invite(server.session("asha"), server.session("bala"),
                                                           {{"InviteType", "AddAsBuddy"}}, {this, record});
        settle();
    }

    static QString lossReason(const ScriptedPlayer& player)
    {
        // `at` throws when no loss was recorded, so a missing event fails the test.
        return player.events<ConnectionEvent>(ConnectionEvent::CONNECTION_LOST).at(0)->reason;
    }

    // Stands before the players, which refer to it, so that it is destroyed after them.
    TestServer server;
    ScriptedPlayer asha{*this, server, "asha", "Asha"};
    ScriptedPlayer bala{*this, server, "bala", "Bala"};
    std::vector<InvitationReply> outcomes;
};

TEST_F(RoomClientTest, ARoomIsListedKeptUpToDateAndRemovedOnceEmpty)
{
    const auto hall = server.rooms().createRoom({.name = "Hall", .groupId = "100", .variables = {{"Bet", 250}}});
    asha.joinRoom("Hall");
    // A join without further arguments makes a spectator, which is why the user count below is
    // still 0 with asha inside.
    EXPECT_TRUE(asha.client().mySelf()->isSpectator);
    EXPECT_TRUE(asha.room()->isJoined);

    // Bala never joins the room, so the changes seen through this reference come from the room
    // list alone.
    const Ref<Room> listed = bala.client().roomByName("Hall");
    EXPECT_EQ(listed->groupId, "100");
    EXPECT_EQ(listed->userCount, 0);
    asha.client().spectatorToPlayer();
    server.rooms().updateRoom(*hall, [](server::RoomSettings& settings) { settings.variables.put("Bet", 500); });
    settle();
    EXPECT_FALSE(asha.client().mySelf()->isSpectator);
    EXPECT_EQ(listed->userCount, 1);
    EXPECT_EQ(listed->variables.getInt("Bet"), 500);
    // A client that logs in after the changes must find the room too.
    EXPECT_EQ(ScriptedPlayer(*this, server, "late").client().roomList().size(), 1u);

    asha.leaveRoom();
    // Leaving twice must not remove the room a second time.
    asha.leaveRoom();
    EXPECT_EQ(bala.eventCount(RoomEvent::ROOM_REMOVE), 1);
    EXPECT_TRUE(bala.client().roomList().empty());

    // The room is gone by now, but the server still files the message under it and answers.
    asha.send("cm.gold");
    EXPECT_EQ(server.last("cm.gold").room, "Hall");
    EXPECT_EQ(asha.count("PlayerPindroGold"), 1);
}

TEST_F(RoomClientTest, AJoinNeedsTheRoomItsPasswordAndForAPlayerSpace)
{
    server.rooms().createRoom({.name = "Den", .maxUsers = 1, .password = "open"});
    // Asha takes the only player's place.
    asha.joinRoom("Den", false, "open");
    // Three different refusals: no such room, a wrong password, and no place left for a player.
    bala.joinRoom("Nowhere");
    bala.joinRoom("Den", true, "shut");
    bala.joinRoom("Den", false, "open");
    EXPECT_EQ(bala.eventCount(RefusalEvent::ROOM_JOIN_ERROR), 3);
    EXPECT_FALSE(bala.room());

    // Spectators don't use up a player's place, so this join succeeds and only the change to
    // player is refused.
    bala.joinRoom("Den", true, "open");
    bala.client().spectatorToPlayer();
    settle();
    EXPECT_TRUE(bala.room()->isPasswordProtected);
    EXPECT_EQ(bala.eventCount(RefusalEvent::SPECTATOR_TO_PLAYER_ERROR), 1);
}

TEST_F(RoomClientTest, APublicMessageReachesTheWholeRoomAndNobodyElse)
{
    ScriptedPlayer outsider(*this, server, "outsider");
    server.rooms().createRoom({.name = "Hall"});
    asha.joinRoom("Hall");
    bala.joinRoom("Hall");
    // Naming the room isn't enough to speak in it. If this message got through, the lists below
    // would hold two entries.
    outsider.client().sendPublicMessage("from outside", outsider.client().roomByName("Hall"));
    asha.say("नमस्ते");

    for (const ScriptedPlayer* player : {&asha, &bala}) {
        const auto heard = player->events<MessageEvent>(MessageEvent::PUBLIC_MESSAGE);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0]->message, "नमस्ते");
        EXPECT_EQ(heard[0]->sender->variables.getText("UserFName"), "Asha");
    }
    EXPECT_EQ(outsider.eventCount(MessageEvent::PUBLIC_MESSAGE), 0);
}

TEST_F(RoomClientTest, BuddiesFollowEachOtherAndOnlyPermanentOnesOutlastALogin)
{
    ScriptedPlayer chand(*this, server, "chand");
    // Bala gets two temporary buddies, but only the tie with asha is made permanent below. That
    // leaves chand as the one who has to be missing after the next login.
    buddies().makeTemporaryBuddies("asha", "bala");
    buddies().makeTemporaryBuddies("chand", "bala");
    settle();
    const Ref<Buddy> buddy = asha.client().buddyByName("bala");
    EXPECT_TRUE(buddy->isTemporary);
    EXPECT_EQ(buddy->nickName, "Bala");

    buddies().makeBuddies("asha", "bala");
    buddies().setVariables("bala", {{"Mood", "lucky"}});
    settle();
    EXPECT_FALSE(buddy->isTemporary);
    // Turning a temporary buddy into a permanent one is announced as a second add, although the
    // object stays the same.
    EXPECT_EQ(asha.eventCount(BuddyEvent::BUDDY_ADD), 2);
    EXPECT_EQ(buddy->variables.getText("Mood"), "lucky");

    bala.disconnect();
    EXPECT_EQ(lossReason(bala), ConnectionEvent::REASON_MANUAL);
    EXPECT_TRUE(asha.client().onlineBuddies().empty());

    ScriptedPlayer again(*this, server, "bala");
    EXPECT_TRUE(buddy->isOnline);
    // The variables set before bala left don't come back with the new login.
    EXPECT_TRUE(buddy->variables.isEmpty());
    ASSERT_EQ(again.client().buddyList().size(), 1u);
    EXPECT_EQ(again.client().buddyList()[0]->name, "asha");
}

TEST_F(RoomClientTest, AnInvitationEndsOnceByItsInviteeOrByTime)
{
    ashaInvitesBala();
    const auto invitation = bala.events<InvitationEvent>(InvitationEvent::INVITATION).at(0)->invitation;
    EXPECT_EQ(invitation->inviter->name, "asha");
    EXPECT_EQ(invitation->parameters.getText("InviteType"), "AddAsBuddy");
    // Asha is not the invitee, so she gets an error without an invitation, and the invitation
    // stays open for bala to accept.
    asha.client().replyToInvitation(invitation, InvitationReply::Refuse);
    settle();
    EXPECT_FALSE(asha.events<InvitationEvent>(InvitationEvent::INVITATION_REPLY_ERROR).at(0)->invitation);
    bala.reply(InvitationReply::Accept);

    ashaInvitesBala();
    bala.reply(InvitationReply::Refuse);
    ashaInvitesBala();
    // After 20 seconds the invitation has expired, so the acceptance that follows earns bala an
    // error and doesn't change the outcome.
    advance(20'000);
    bala.reply(InvitationReply::Accept);

    EXPECT_THAT(outcomes, ElementsAre(InvitationReply::Accept, InvitationReply::Refuse, InvitationReply::Expired));
    // The third reply, after those for accept and refuse: the inviter hears of the expiry as well.
    EXPECT_EQ(asha.events<InvitationEvent>(InvitationEvent::INVITATION_REPLY).at(2)->reply, InvitationReply::Expired);
    EXPECT_EQ(bala.events<InvitationEvent>(InvitationEvent::INVITATION_REPLY_ERROR).at(0)->invitation->invitee->name,
              "bala");
}

TEST_F(RoomClientTest, AnIdleLinkLastsUntilASecondLoginOrTheServerEndsIt)
{
    // Five minutes is far more than the 40 seconds after which the tests below see a silent link
    // closed.
    advance(300'000);
    const ScriptedPlayer again(*this, server, "asha");
    EXPECT_EQ(lossReason(asha), ConnectionEvent::REASON_KICK);

    server.stop();
    settle();
    EXPECT_EQ(lossReason(bala), ConnectionEvent::REASON_UNKNOWN);
}

// Sent to the server and to the client in turn. Two entries are well-formed frames whose content
// is no valid message, so decoding alone doesn't catch them. The last one is a single byte over
// the size limit.
const std::vector<QByteArray> BAD_FRAMES{
    "no frame",
    frame::encode({{"op", 1}}),
    frame::encode({{"op", "login"}}),
    QByteArray::fromHex("a16161" + QByteArray("81").repeated(1000) + "00"),
    QByteArray(frame::MAX_BYTES + 1, 'x'),
};

TEST_F(RoomClientTest, TheServerClosesALinkThatSendsABadFrameOrNothing)
{
    const auto staysOpenAfter = [&](const std::function<void(QWebSocket&)>& misbehave) {
        QWebSocket socket;
        socket.open(QString("ws://127.0.0.1:%1").arg(server.roomPort()));
        settle();
        // Makes sure that the link was up first, or a failed connection would pass for one that
        // the server closed.
        EXPECT_TRUE(socket.isValid());
        misbehave(socket);
        settle();
        return socket.state() == QAbstractSocket::ConnectedState;
    };
    for (const QByteArray& bytes : BAD_FRAMES)
        EXPECT_FALSE(staysOpenAfter([&](QWebSocket& socket) { socket.sendBinaryMessage(bytes); })) << bytes.size();
    EXPECT_FALSE(staysOpenAfter([&](QWebSocket&) { advance(40'000); }));
    // Neither the other links' bad frames nor the 40 seconds may cost a well-behaved client its
    // link.
    EXPECT_TRUE(asha.client().isConnected());
}

/// A client before a server that does only what the test does with its socket.
class BrokenServerTest : public RuntimeTest {
protected:
    BrokenServerTest()
    {
        // Writes both events into one list: "up" or "failed" for an attempt to connect, and the
        // reason for a loss.
        const auto record = [this](const ConnectionEvent& event) {
            heard.append(event.type() == ConnectionEvent::CONNECTION ? (event.success ? "up" : "failed")
                                                                     : event.reason);
        };
        client.addEventListener(ConnectionEvent::CONNECTION, this, record);
        client.addEventListener(ConnectionEvent::CONNECTION_LOST, this, record);
    }

    void connect(int port, bool isSecure = false)
    {
        heard.clear();
        client.connect({"127.0.0.1", port, "Zone", isSecure});
        // The result must not arrive inside the call, even when the attempt fails at once.
        EXPECT_TRUE(heard.isEmpty());
        settle();
    }

    // Port 0 lets the system choose a free port. The test owns the accepted socket, and each new
    // connection replaces the one before.
    server::Listener listener{0, {this, [this](QWebSocket* socket) { peer.reset(socket); }}};
    std::unique_ptr<QWebSocket> peer;
    RoomClient client;
    QStringList heard;
};

TEST_F(BrokenServerTest, TheClientClosesALinkThatSendsABadFrameOrNothing)
{
    for (const QByteArray& bytes : BAD_FRAMES) {
        // The same client connects again in each round, so a loss must leave it fit for another
        // attempt.
        connect(listener.port());
        peer->sendBinaryMessage(bytes);
        settle();
        EXPECT_THAT(heard, ElementsAre("up", ConnectionEvent::REASON_UNKNOWN)) << bytes.size();
    }
    connect(listener.port());
    // 39,000 and 1,000 milliseconds make up the limit of 40 seconds, so this also shows that the
    // link isn't dropped early.
    advance(39'000);
    EXPECT_TRUE(client.isConnected());
    advance(1000);
    EXPECT_THAT(heard, ElementsAre("up", ConnectionEvent::REASON_IDLE));
}

TEST_F(BrokenServerTest, AClosedPortOrAMissingConfigurationIsAFailedConnection)
{
    // The temporary listener finds a free port and is gone after this statement, so nobody answers
    // there.
    const int closedPort = server::Listener(0, {}).port();
    connect(closedPort);
    // This call doesn't go through `connect`, which would empty `heard`, so the list ends up with
    // one failure from each way of connecting.
    client.connectUsingConfiguration(QString("http://127.0.0.1:%1/config.xml").arg(closedPort));
    settle();
    EXPECT_THAT(heard, ElementsAre("failed", "failed"));
}

TEST_F(BrokenServerTest, ASecureLinkNeverFallsBackToAPlainOne)
{
    connect(listener.port(), true);
    // The listener speaks only plain WebSocket. The wait gives a plain second attempt time to show
    // up as "up" or as another "failed".
    advance(40'000);
    EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST(ServerAddressTest, IsReadFromAConfigurationFile)
{
    // The blanks around the host are dropped, while port 0 in the second file is refused.
    const auto address = ServerAddress::fromXml(
        "<config><host> example.org </host><port>443</port><zone>Z</zone><secure>true</secure></config>");
    EXPECT_EQ(address.host, "example.org");
    EXPECT_EQ(address.port, 443);
    EXPECT_TRUE(address.isSecure);
    EXPECT_THROW(ServerAddress::fromXml("<config><host>h</host><port>0</port><zone>Z</zone></config>"), Error);
}

} // namespace
} // namespace kardelo::room
