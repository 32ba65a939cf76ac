/*
 * Plays another device for a test over a connection of its own. The constructor connects and logs
 * in, and the methods that act send their requests and settle the test, so the answers that come
 * at once are in when they return. Extension responses gather in `_responses`, which last(),
 * count(), await() and takeCommands() read; the other events gather in `_events`. Only
 * takeCommands() moves a reading position, so looking at a response with last() does not use it
 * up.
 */
#include "support/ScriptedPlayer.h"

namespace kardelo {

using namespace room;

ScriptedPlayer::ScriptedPlayer(RuntimeTest& test, const TestServer& server, const QString& id, const QString& name)
    : _test(test), _id(id)
{
    // The listeners are in place before the connection is made, so that nothing the server says
    // early is missed. Events are cloned because they are kept beyond the callback.
    for (const char* type :
         {ConnectionEvent::CONNECTION_LOST, RefusalEvent::LOGIN_ERROR, RefusalEvent::ROOM_JOIN_ERROR,
          RefusalEvent::SPECTATOR_TO_PLAYER_ERROR, RoomEvent::ROOM_JOIN, RoomEvent::USER_EXIT_ROOM, RoomEvent::ROOM_ADD,
          RoomEvent::ROOM_REMOVE, MessageEvent::PUBLIC_MESSAGE, MessageEvent::ADMIN_MESSAGE, BuddyEvent::BUDDY_ADD,
          BuddyEvent::BUDDY_ONLINE_STATE_UPDATE, BuddyEvent::BUDDY_VARIABLES_UPDATE, InvitationEvent::INVITATION,
          InvitationEvent::INVITATION_REPLY, InvitationEvent::INVITATION_REPLY_ERROR})
        _client.addEventListener(type, this, [this](const Event& event) { _events.push_back(event.clone()); });
    _client.addEventListener(ExtensionEvent::EXTENSION_RESPONSE, this, &ScriptedPlayer::onResponse);

    _client.connect(server.address());
    _test.settle();
    if (!_client.isConnected())
        throw Error(id + " could not connect");
    // Neither of these two calls settles; the send() after them does so for all three. Only the
    // connection is checked here, and a refused login has to be looked for among the events.
    _client.login(id);
    _client.initBuddyList();
    send("lb.userinfo", {{"FacebookID", id}, {"Name", name.isEmpty() ? id : name}, {"Location", ""}});
}

void ScriptedPlayer::send(const QString& command, const TypedObject& parameters)
{
    _client.sendExtensionRequest(command, parameters, room());
    _test.settle();
}

void ScriptedPlayer::joinRoom(const QString& name, bool asSpectator, const QString& password)
{
    _client.joinRoom(name, password, asSpectator);
    _test.settle();
}

void ScriptedPlayer::leaveRoom()
{
    _client.leaveRoom();
    _test.settle();
}

void ScriptedPlayer::say(const QString& text)
{
    _client.sendPublicMessage(text);
    _test.settle();
}

void ScriptedPlayer::disconnect()
{
    _client.disconnect();
    _test.settle();
}

void ScriptedPlayer::reply(InvitationReply reply, const TypedObject& parameters)
{
    const auto invitations = events<InvitationEvent>(InvitationEvent::INVITATION);
    if (invitations.empty())
        throw Error(_id + " has not been invited");
    // Events come oldest first, so the last one is the latest invitation. It is not used up: a
    // second reply goes to the same one unless another has arrived.
    _client.replyToInvitation(invitations.back()->invitation, reply, parameters);
    _test.settle();
}

void ScriptedPlayer::findTable(int stake, int length)
{
    send("findroom", {{"stakeValues", TypedArray{stake}}, {"timetospend", length}});
    // send() has settled, so the answer should be among the responses by now; if there is none,
    // last() throws.
    enterTable(last("RoomCreated").getText("RoomID"));
}

void ScriptedPlayer::enterTable(const QString& name, int invitedSeat)
{
    // A copy, since the name may lie among the responses, which grow meanwhile.
    const QString wanted = name;
    // The room is entered as a spectator. The announcement below asks for a place at the table,
    // and onResponse() turns the spectator into a player once the server names this id as joined.
    joinRoom(wanted);
    if (wanted.startsWith('I'))
        send("gm.qjoin", {{"frombuddylist", false}, {"seatid", invitedSeat}});
    else
        send("gm.joinme", {{"SeatNo", invitedSeat}});
}

void ScriptedPlayer::discard(const QString& card)
{
    send("gm.cardiscard", {{"Card", toWire(server::Card::parse(card))}});
}

void ScriptedPlayer::declare(const QString& groups, const QString& lastDiscard)
{
    // An empty text must not reach the parser; it stands for "no card" and is sent as such.
    const auto card = lastDiscard.isEmpty() ? std::nullopt : std::optional(server::Card::parse(lastDiscard));
    send("gm.declare", {{"Slots", toWire(server::parseGroups(groups))}, {"Card", toWire(card)}});
}

const TypedObject& ScriptedPlayer::last(const QString& command) const
{
    // The search runs from the back to find the newest match. The reference points into
    // `_responses`, so it may dangle once another response arrives; copy what is needed longer.
    const auto found = std::ranges::find(_responses.rbegin(), _responses.rend(), command, &Response::command);
    if (found == _responses.rend())
        throw Error(_id + " has received no " + command);
    return found->parameters;
}

int ScriptedPlayer::count(const QString& command) const
{
    return int(std::ranges::count(_responses, command, &Response::command));
}

TypedObject ScriptedPlayer::await(const QString& command, Milliseconds limit)
{
    // Only a new response ends the wait: with two already in, it takes a third. One that arrived
    // while the preceding send() settled is therefore not waited for, but read with last(). On a
    // timeout, the message also uses up the names that takeCommands() would have given.
    const int before = count(command);
    if (!_test.advanceUntil([&] { return count(command) > before; }, limit))
        throw Error(_id + " has waited in vain for " + command + ", after: " + takeCommands().join(' '));
    return last(command);
}

QStringList ScriptedPlayer::takeCommands()
{
    QStringList names;
    for (; _taken < _responses.size(); ++_taken)
        names.append(_responses[_taken].command);
    return names;
}

void ScriptedPlayer::onResponse(const ExtensionEvent& event)
{
    _responses.push_back({event.command, event.parameters});
    if (event.command == "NewPlayerJoined" && event.parameters.getText("ExternalID") == _id)
        _client.spectatorToPlayer();
}

} // namespace kardelo
