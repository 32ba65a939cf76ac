/*
 * Applies one server message to the lists and the own user of a RoomClient. read() picks a handler
 * by the operation. The handler reads the fields and uses the take functions, which update the
 * room, buddy or own user that the client already has, so that references held elsewhere see the
 * change. It returns an event for RoomClient to dispatch, or nothing. An Error thrown on the way
 * reaches RoomClient::onMessage(), which ends the link.
 */
#include "runtime/room/Inbox.h"

#include "runtime/room/Operations.h"

#include <map>

namespace kardelo::room {

namespace {

Ref<Event> roomEvent(const char* type, const Ref<Room>& room, const Ref<User>& user = {})
{
    const auto event = make<RoomEvent>(type);
    event->room = room;
    event->user = user;
    return event;
}

} // namespace

Ref<Event> RoomClient::Inbox::read(const QString& name)
{
    static const std::map<QString, Ref<Event> (Inbox::*)()> READERS{
        {operation::LOGIN, &Inbox::login},
        {operation::REFUSAL, &Inbox::refusal},
        {operation::JOIN_ROOM, &Inbox::joinRoom},
        {operation::SPECTATOR_TO_PLAYER, &Inbox::spectatorToPlayer},
        {operation::ROOM_ADD, &Inbox::roomAdd},
        {operation::ROOM_UPDATE, &Inbox::roomUpdate},
        {operation::ROOM_REMOVE, &Inbox::roomRemove},
        {operation::USER_UPDATE, &Inbox::userUpdate},
        {operation::USER_EXIT, &Inbox::userExit},
        {operation::PUBLIC_MESSAGE, &Inbox::publicMessage},
        {operation::ADMIN_MESSAGE, &Inbox::adminMessage},
        {operation::EXTENSION, &Inbox::extension},
        {operation::BUDDY_LIST, &Inbox::buddyList},
        {operation::BUDDY_ADD, &Inbox::buddyAdd},
        {operation::BUDDY_ONLINE, &Inbox::buddyOnline},
        {operation::BUDDY_VARIABLES, &Inbox::buddyVariables},
        {operation::INVITATION, &Inbox::invitation},
        {operation::INVITATION_REPLY, &Inbox::invitationReply},
        {operation::INVITATION_ERROR, &Inbox::invitationError},
    };
    // An operation without an entry is ignored, not treated as an error. Heartbeats and the
    // goodbye are dealt with before they get here.
    const auto reader = READERS.find(name);
    return reader == READERS.end() ? nullptr : (this->*reader->second)();
}

Ref<Event> RoomClient::Inbox::login()
{
    // Before the first login isMe() matches nobody, so this makes a new user. A later login under
    // the same name updates the existing object.
    _client._mySelf = takeUser(_message.getObject("user"));
    // takeRoom() would carry isJoined over from a known room, so the old list goes first and each
    // room starts as not joined.
    _client._rooms.clear();
    for (const TypedValue& room : _message.getArray("rooms"))
        takeRoom(room.asObject());
    return roomEvent(RoomEvent::LOGIN, {}, _client._mySelf);
}

Ref<Event> RoomClient::Inbox::refusal()
{
    static const std::map<QString, const char*> TYPES{
        {operation::LOGIN, RefusalEvent::LOGIN_ERROR},
        {operation::JOIN_ROOM, RefusalEvent::ROOM_JOIN_ERROR},
        {operation::SPECTATOR_TO_PLAYER, RefusalEvent::SPECTATOR_TO_PLAYER_ERROR},
        {operation::BUDDY_LIST, RefusalEvent::BUDDY_ERROR},
    };
    const auto type = TYPES.find(_message.getText("request"));
    if (type == TYPES.end())
        return nullptr;
    const auto event = make<RefusalEvent>(type->second);
    event->errorMessage = _message.getText("reason");
    return event;
}

Ref<Event> RoomClient::Inbox::joinRoom()
{
    // Both lookups can throw, so they come before the room is marked as joined. The message is
    // taken to be about the own user; nothing is compared here, unlike in userExit().
    const Ref<User> user = takeUser(_message.getObject("user"));
    const Ref<Room> room = namedRoom();
    room->isJoined = true;
    _client._lastJoinedRoom = room;
    return roomEvent(RoomEvent::ROOM_JOIN, room, user);
}

Ref<Event> RoomClient::Inbox::spectatorToPlayer()
{
    return roomEvent(RoomEvent::SPECTATOR_TO_PLAYER, namedRoom(), takeUser(_message.getObject("user")));
}

Ref<Event> RoomClient::Inbox::roomAdd()
{
    return roomEvent(RoomEvent::ROOM_ADD, takeRoom(_message.getObject("room")));
}

Ref<Event> RoomClient::Inbox::roomUpdate()
{
    takeRoom(_message.getObject("room"));
    return nullptr;
}

Ref<Event> RoomClient::Inbox::roomRemove()
{
    const Ref<Room> room = namedRoom();
    // The last joined room may still refer to this one, so its state is corrected before it leaves
    // the list.
    room->isJoined = false;
    std::erase(_client._rooms, room);
    return roomEvent(RoomEvent::ROOM_REMOVE, room);
}

Ref<Event> RoomClient::Inbox::userUpdate()
{
    // This has a lasting effect for the own user only: for anyone else takeUser() makes a new
    // object, which is dropped here.
    takeUser(_message.getObject("user"));
    return nullptr;
}

Ref<Event> RoomClient::Inbox::userExit()
{
    const Ref<Room> room = namedRoom();
    const Ref<User> user = takeUser(_message.getObject("user"));
    if (isMe(user->name))
        room->isJoined = false;
    return roomEvent(RoomEvent::USER_EXIT_ROOM, room, user);
}

Ref<Event> RoomClient::Inbox::publicMessage()
{
    const auto event = make<MessageEvent>(MessageEvent::PUBLIC_MESSAGE);
    event->message = _message.getText("text");
    event->sender = takeUser(_message.getObject("user"));
    event->room = namedRoom();
    return event;
}

Ref<Event> RoomClient::Inbox::adminMessage()
{
    const auto event = make<MessageEvent>(MessageEvent::ADMIN_MESSAGE);
    event->message = _message.getText("text");
    return event;
}

Ref<Event> RoomClient::Inbox::extension()
{
    const auto event = make<ExtensionEvent>(ExtensionEvent::EXTENSION_RESPONSE);
    event->command = _message.getText("command");
    event->parameters = _message.getObject("parameters");
    return event;
}

Ref<Event> RoomClient::Inbox::buddyList()
{
    // The new list is made of new objects, so buddies handed out earlier are no longer updated.
    // The event names no buddy; listeners read the list.
    _client._buddies.clear();
    for (const TypedValue& buddy : _message.getArray("buddies"))
        takeBuddy(buddy.asObject());
    return make<BuddyEvent>(BuddyEvent::BUDDY_LIST_INIT);
}

// Serves three operations that differ in the event type only. A buddy not yet listed is added by
// takeBuddy(), unless it is the own user.
Ref<Event> RoomClient::Inbox::buddyChange(const char* type)
{
    const auto event = make<BuddyEvent>(type);
    event->buddy = takeBuddy(_message.getObject("buddy"));
    event->isItMe = isMe(event->buddy->name);
    return event;
}

Ref<Event> RoomClient::Inbox::invitationReply()
{
    const auto event = invitationEvent(InvitationEvent::INVITATION_REPLY);
    const QString& reply = _message.getText("reply");
    if (reply == "accepted")
        event->reply = InvitationReply::Accept;
    else if (reply == "expired")
        event->reply = InvitationReply::Expired;
    return event;
}

Ref<Event> RoomClient::Inbox::invitationError()
{
    const auto event = invitationEvent(InvitationEvent::INVITATION_REPLY_ERROR);
    event->errorMessage = _message.getText("reason");
    return event;
}

Ref<InvitationEvent> RoomClient::Inbox::invitationEvent(const char* type)
{
    const auto event = make<InvitationEvent>(type);
    // An error may come without an invitation, and then the event has none, so its listeners must
    // check. The other types need one.
    if (event->type() == InvitationEvent::INVITATION_REPLY_ERROR && !_message.hasValue("invitation"))
        return event;
    const TypedObject& description = _message.getObject("invitation");
    event->invitation = make<Invitation>();
    event->invitation->id = description.getInt("id");
    event->invitation->inviter = takeUser(description.getObject("inviter"));
    event->invitation->invitee = takeUser(description.getObject("invitee"));
    event->invitation->secondsToAnswer = description.getInt("seconds");
    event->invitation->parameters = description.getObject("parameters");
    return event;
}

// Callers can use the result without a check, since an unknown name throws. A room must therefore
// have come through takeRoom() before a message names it.
Ref<Room> RoomClient::Inbox::namedRoom() const
{
    const Ref<Room> room = _client.roomByName(_message.getText("room"));
    if (!room)
        throw Error("The server speaks of a room that it has not announced");
    return room;
}

Ref<Room> RoomClient::Inbox::takeRoom(const TypedObject& description)
{
    // Everything is read into a local first, so that a malformed field cannot leave a known room
    // half updated.
    Room read;
    read.id = description.getInt("id");
    read.name = description.getText("name");
    read.groupId = description.getText("group");
    read.maxUsers = description.getInt("maxUsers");
    read.userCount = description.getInt("users");
    read.spectatorCount = description.getInt("spectators");
    read.isHidden = description.getBool("hidden");
    read.isPasswordProtected = description.getBool("locked");
    read.variables = description.getObject("variables");

    const Ref<Room> known = _client.roomByName(read.name);
    if (!known)
        return _client._rooms.emplace_back(make<Room>(read));
    // The description says nothing about joining, so without this line an update of a joined room,
    // say from 3 users to 4, would mark it as not joined.
    read.isJoined = known->isJoined;
    *known = read;
    return known;
}

Ref<User> RoomClient::Inbox::takeUser(const TypedObject& description)
{
    User read;
    read.name = description.getText("name");
    read.isSpectator = description.getBool("spectator");
    read.variables = description.getObject("variables");

    // The client keeps no list of other users, so each mention gives a fresh object. The own user
    // is written in place, so that references from mySelf() see the change.
    if (!isMe(read.name))
        return make<User>(read);
    *_client._mySelf = read;
    return _client._mySelf;
}

Ref<Buddy> RoomClient::Inbox::takeBuddy(const TypedObject& description)
{
    Buddy read;
    read.name = description.getText("name");
    read.nickName = description.getText("nickName");
    read.isOnline = description.getBool("online");
    read.isTemporary = description.getBool("temporary");
    read.variables = description.getObject("variables");

    // The own entry is returned for the event but is kept out of the buddy list.
    if (isMe(read.name))
        return make<Buddy>(read);
    const Ref<Buddy> known = _client.buddyByName(read.name);
    if (!known)
        return _client._buddies.emplace_back(make<Buddy>(read));
    *known = read;
    return known;
}

} // namespace kardelo::room
