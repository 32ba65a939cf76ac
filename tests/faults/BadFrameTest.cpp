/*
 * Spoils frames between client and server and checks that both sides can live with it. In the
 * first test the relay passes frames through a filter, one direction at a time, while a whole
 * client starts, plays and looks for the way out. In the second a bare socket posts spoilt
 * requests straight to the server, while another player stays connected and must still find a
 * table at the end. Both tests get their filter from spoiler.
 */
#include "faults/FaultJourney.h"
#include "runtime/room/Frame.h"
#include "runtime/room/Operations.h"
#include "support/ScriptedPlayer.h"

#include <QTcpSocket>

namespace kardelo {
namespace {

namespace operation = room::operation;

/// One of each request, in an order in which most of them succeed.
std::vector<std::pair<QString, TypedObject>> soundRequests()
{
    const TypedObject card{{"Suit", 0}, {"Rank", 1}};
    const TypedObject buddy{{"FacebookID", "bala"}, {"InviteeNickName", "Bala"}, {"SeatNo", -1}};
    const TypedArray groups{TypedObject{{"SlotID", 0}, {"Sequence", TypedArray{card, card}}}};
    return {
        {"lb.userinfo", {{"FacebookID", "asha"}, {"Name", "Asha"}, {"Gender", ""}, {"Location", ""}}},
        {"lb.adddeffriends", {{"Friends", TypedArray{TypedObject{{"Name", "Bala"}, {"FacebookID", "bala"}}}}}},
        {"lb.usersinroom", {{"RoomID", 1}}},
        {"cm.getappusers", {{"TotalOnlineBuddies", 1}}},
        {"cm.kingoftheday", {{"Criteria", "Today"}}},
        {"cm.giftinbox", {{"FBIDReceiver", "asha"}}},
        {"cm.purchasesuccess", {{"ProductID", 2}, {"ptype", 1}}},
        {"cm.uact", {{"action_id", 6}}},
        {"cm.playerstats", {{"PlayerFBID", "bala"}}},
        {"cm.profiledata", {{"PlayerFBID", "asha"}}},
        {"cm.invitereq", {{"RequestID", "7"}, {"SenderID", "asha"}, {"InvitedID", "7,1000005"}}},
        {"cm.invjoin", {{"RequestIDs", "7"}, {"WhoAccepted", "asha"}}},
        {"cm.addbuddy", buddy},
        {"cm.gameinvite", buddy},
        {"cm.gift", {{"ForAll", false}, {"GiftID", "1"}, {"FBIDReceiver", "bala"}, {"Price", 50}}},
        {"cm.giftupdate", {{"IsSetAsCurrent", true}, {"GiftID", "1"}, {"GiftExchangeID", 1}}},
        {"DemoPlay", {{"Chips", 250}}},
        {"PlayNow", {{"Chips", 250}}},
        {"findroom", {{"stakeValues", TypedArray{250, 500}}, {"timetospend", 1}}},
        {"gm.joinme", {{"SeatNo", -1}}},
        {"gm.qjoin", {{"frombuddylist", false}, {"seatid", -1}}},
        {"gm.seataken", {{"seatid", 1}}},
        {"gm.demosort", {{"sortcriteria", 1}}},
        {"gm.cardpicked", {{"pickedfrom", 0}}},
        {"gm.cardiscard", {{"Card", card}}},
        {"gm.initshow", {}},
        {"gm.declare", {{"Slots", groups}, {"Card", card}}},
        {"gm.dropme", {}},
        {"gm.tolobby", {}},
    };
}

class BadFrame : public FaultJourney {
public:
    /// Spoils one frame in `rarity`: mostly what it says, sometimes its very bytes.
    Relay::Filter spoiler(int rarity)
    {
        return [this, rarity](const QByteArray& frame) {
            if (!mutator.oneIn(rarity))
                return frame;
            count("frames spoilt");
            // With a rarity of 5, about one frame in 5 is spoilt, and one in 40 has spoilt bytes
            // that may no longer decode.
            if (mutator.oneIn(8))
                return mutator.spoilBytes(frame);
            TypedObject message = room::frame::decode(frame);
            // Spoiling the parameters alone leaves the op and the command as they were, so that
            // the damage gets as far as the code that handles them.
            if (message.contains("parameters") && !mutator.oneIn(8))
                message.put("parameters", mutator.spoil(message.getObject("parameters")));
            else
                message = mutator.spoil(message);
            trace("frame " + room::TypedValue(message).toString());
            return room::frame::encode(message);
        };
    }

    /// A player who goes by the screen alone, and shrugs at whatever does not react.
    void lookAroundAndPlay()
    {
        constexpr int MOVES = 5;
        lookAroundTheLobby();
        server.arrange(
            {.size = 3, .seatedBots = 2, .bots = mutator.oneIn(2) ? BotStyle::WinsAtOnce : BotStyle::Normal});
        for (const char* button : {"btnPlay", "playnow_btn"}) {
            if (!showsNotice() && tryTap(button))
                advance(500);
        }
        for (int move = 0; move < MOVES && screen() && !showsNotice(); ++move) {
            advance(5000);
            // The table may have gone, or a notice come up, while the five seconds passed, so both
            // are looked at again before the hand is used.
            if (!screen() || handCards().isEmpty() || showsNotice())
                continue;
            tap(centerOf(table()->closedDeck));
            discard(handCards().last());
            tryTap("btnSubmit");
        }
        paint();
    }

    // The direction is one of the relay's own filters, taken by reference, so that assigning to it
    // changes the link while the client runs.
    void visitWithSpoiltFrames(Relay::Filter& direction)
    {
        abandon();
        refill();
        // The few frames of a start are spoilt less often, or hardly a visit would get beyond them.
        direction = spoiler(20);
        launch();
        await("the lobby or the sign", [] { return isStartUpOver() || showsSign(); });
        count("visits");
        if (isStartUpOver()) {
            direction = spoiler(5);
            findWayOut();
            lookAroundAndPlay();
            // The way out is sought with whole frames, so a client that cannot leave is held by
            // the state it got into and not by fresh damage.
            direction = {};
            findWayOut();
        }
        direction = {};
    }
};

TEST_F(BadFrame, InEitherDirectionNeverFreezesTheScreen)
{
    startToLobby();
    mutator.setKnownTexts({GUEST_ID});
    for (int round = 0; round < Mutator::rounds(); ++round) {
        for (Relay::Filter* direction : {&relay.toClient, &relay.toServer})
            visitWithSpoiltFrames(*direction);
    }
    abandon();
}

TEST_F(BadFrame, FromAHostileClientDoesTheServerNoHarm)
{
    constexpr int PASSES = 8;
    ScriptedPlayer bystander(*this, server, "bala", "Bala");
    mutator.setKnownTexts({"asha", "bala", "1", "2", "I1", "Table 1"});
    const Relay::Filter spoil = spoiler(2);

    QWebSocket socket;
    const auto post = [&](const char* name, TypedObject message, bool isSpoilt = true) {
        const QByteArray frame = room::frame::encode(message.put("op", name));
        // The filter returns an optional frame, and spoiler gives one on each of its paths, so it
        // can be dereferenced here.
        socket.sendBinaryMessage(isSpoilt ? *spoil(frame) : frame);
        settle();
    };
    const auto comeBack = [&] {
        socket.abort();
        socket.open(QUrl(QString("ws://127.0.0.1:%1").arg(server.roomPort())));
        settle();
        // Small frames now go out at once instead of being gathered by TCP. The socket is looked
        // up after the connection was opened and has settled.
        socket.findChild<QTcpSocket*>()->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The login goes out whole, since a spoilt one could leave the requests that follow
        // without a session.
        post(operation::LOGIN, {{"zone", server::RoomService::ZONE}, {"name", "asha"}}, false);
        post(operation::BUDDY_LIST, {}, false);
    };

    for (int pass = 0; pass < PASSES * Mutator::rounds(); ++pass) {
        // A pass starts with 10,000 chips again, whatever the requests of the pass before have
        // cost or brought in.
        server.editPlayer("asha", [](auto& player) { player.chips = 10'000; });
        server.arrange({.seatedBots = 1, .deals = {winningDeal()}});
        for (const auto& [command, keys] : soundRequests()) {
            // A spoilt frame may have cost the player the session, and the rest of the list needs
            // one to be handled as asha's.
            if (!server.rooms().session("asha"))
                comeBack();
            post(operation::EXTENSION, {{"room", ""}, {"command", command}, {"parameters", keys}});
            if (command == "findroom" && !server.rooms().allRooms().empty()) {
                const QString name = mutator.pick(server.rooms().allRooms())->name();
                // The join goes out whole, so that the chat and seat requests after it have a
                // chance to concern a room that the player has entered.
                post(operation::JOIN_ROOM, {{"room", name}, {"password", ""}, {"asSpectator", true}}, false);
                post(operation::PUBLIC_MESSAGE, {{"room", name}, {"text", "Hello"}});
                post(operation::SPECTATOR_TO_PLAYER, {{"room", name}});
                post(operation::INVITATION_REPLY, {{"id", pass}, {"accepted", true}, {"parameters", TypedObject()}});
            }
            // Ten seconds after gm.seataken give a hand time to get under way before the requests
            // about cards. After the other commands less than a second passes.
            advance(command == "gm.seataken" ? 10'000 : mutator.below(1000));
        }
        server.forgetReceived();
    }

    // The server counts as unharmed if another client has kept its connection throughout and can
    // still be brought to a table.
    EXPECT_TRUE(bystander.client().isConnected());
    bystander.findTable();
    EXPECT_TRUE(bystander.room());
}

} // namespace
} // namespace kardelo
