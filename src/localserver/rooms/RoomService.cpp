/*
 * Runs the room link from accepted socket to logout, and owns the lists of connections and rooms.
 * Messages go to the login handler or, once a user has a name, to the handler registered for the
 * operation, which may belong to another service. Joining, leaving, disconnecting and removing
 * rooms call one another, so each first takes its object out of the shared state and then tells
 * clients and services. That order is what ends the recursion and keeps departed users and removed
 * rooms out of the broadcasts.
 */
#include "localserver/rooms/RoomService.h"

#include "localserver/LocalServer.h"
#include "localserver/rooms/Listener.h"
#include "runtime/core/Log.h"
#include "runtime/room/Operations.h"
#include "runtime/room/RoomEvents.h"

namespace kardelo::server {

namespace operation = room::operation;

namespace {

constexpr Milliseconds WAIT_FOR_FIRST_USER = 60'000;
constexpr int LONGEST_USER_NAME = 128;
constexpr int LONGEST_PUBLIC_MESSAGE = 500;

/// The user's room, provided that it is the one that the message names.
Ref<ServerRoom> addressedRoom(const Session& session, const TypedObject& message)
{
    // A message can name a room that the user has left in the meantime; it then finds no room,
    // even if the user sits in another.
    const QString& name = message.getText("room");
    return session.room() && session.room()->name() == name ? session.room() : nullptr;
}

} // namespace

RoomService::RoomService(LocalServer& server) : Service(server)
{
    onOperation(operation::JOIN_ROOM, {this, &RoomService::onJoinRoom});
    onOperation(operation::LEAVE_ROOM, {this, &RoomService::onLeaveRoom});
    onOperation(operation::SPECTATOR_TO_PLAYER, {this, &RoomService::onSpectatorToPlayer});
    onOperation(operation::PUBLIC_MESSAGE, {this, &RoomService::onPublicMessage});
    onOperation(operation::EXTENSION, {this, &RoomService::onExtensionRequest});
}

RoomService::~RoomService() = default;

void RoomService::listen(int port)
{
    _listener = std::make_unique<Listener>(port, Callback<QWebSocket*>{this, &RoomService::accept});
    // Read back from the listener, since port 0 lets the system choose one.
    _port = _listener->port();
}

void RoomService::stop()
{
    // Links end first, so services hear of the departures and logouts while the permanent rooms
    // still exist. Temporary rooms go as their last users leave; the second loop removes the rest.
    while (!_connections.empty())
        disconnect(*_connections.back());
    while (!_rooms.empty())
        removeRoom(*_rooms.back());
    _listener.reset();
}

void RoomService::onOperation(const QString& operation, OperationHandler handler)
{
    // A second handler for the same operation replaces the first.
    _operations[operation] = std::move(handler);
}

std::vector<Ref<Session>> RoomService::sessions() const
{
    // The result is a copy, so callers can loop over it while connections come and go.
    auto loggedIn = _connections;
    std::erase_if(loggedIn, [](const Ref<Session>& session) { return session->name().isEmpty(); });
    return loggedIn;
}

Ref<Session> RoomService::session(const QString& name) const
{
    const auto found = std::ranges::find(_connections, name, &Session::_name);
    // Connections that have not logged in carry an empty name, so an empty search would otherwise
    // find one of them.
    return name.isEmpty() || found == _connections.end() ? nullptr : *found;
}

bool RoomService::isInLobby(const QString& name) const
{
    const Ref<Session> user = session(name);
    return user && !user->room();
}

void RoomService::send(const QString& name, const QString& command, const TypedObject& parameters) const
{
    if (const Ref<Session> user = session(name))
        user->send(command, parameters);
}

void RoomService::disconnect(Session& session, const QString& reason)
{
    if (!session.isConnected())
        return;
    // The reason has to be posted while the session still has its channel.
    if (!reason.isEmpty())
        session.post(operation::GOODBYE, {{"reason", reason}});
    std::exchange(session._channel, nullptr)->close();
    // From here on session() no longer finds the user, so what the services send by name during
    // the steps below does not reach for the ended link.
    std::erase(_connections, &session);
    // Without a login there is no room to leave and nothing that the services have heard of.
    if (session.name().isEmpty())
        return;
    // Services get leftRoom() before loggedOut(), and the session keeps its name through both.
    leave(session);
    for (const auto& service : server().services())
        service->loggedOut(session);
}

Ref<ServerRoom> RoomService::createRoom(RoomSettings settings)
{
    if (room(settings.name))
        throw Error("There is a room named " + settings.name + " already");
    const Ref<ServerRoom> created = _rooms.emplace_back(make<ServerRoom>(++_lastRoomId, std::move(settings)));
    // A new room is empty, so the rule that removes empty rooms cannot apply at once; it is
    // checked after a minute unless someone joins sooner. Permanent rooms pass that check.
    created->_firstUserTimer.startOnce(WAIT_FOR_FIRST_USER, {this, [this, &room = *created] { removeIfEmpty(room); }});
    postToAll(operation::ROOM_ADD, {{"room", created->describe()}});
    return created;
}

Ref<ServerRoom> RoomService::room(const QString& name) const
{
    const auto found = std::ranges::find(_rooms, name, &ServerRoom::name);
    return found == _rooms.end() ? nullptr : *found;
}

void RoomService::updateRoom(ServerRoom& room, const std::function<void(RoomSettings&)>& change)
{
    change(room._settings);
    announce(room);
}

void RoomService::removeRoom(ServerRoom& room)
{
    // Unlisting comes first: when the last user leaves below, leave() comes back here through
    // removeIfEmpty() and finds nothing to erase. It also keeps announce() from sending updates
    // about a room that is going.
    if (std::erase(_rooms, &room) == 0)
        return;
    room._firstUserTimer.stop();
    // leave() takes the user out of this list, so the loop always looks at the new last one.
    while (!room._users.empty())
        leave(*room._users.back());
    postToAll(operation::ROOM_REMOVE, {{"room", room.name()}});
    for (const auto& service : server().services())
        service->roomRemoved(room);
}

void RoomService::join(Session& session, ServerRoom& room, bool asSpectator)
{
    if (session.room() == &room)
        return;
    // A user is in one room at most. Leaving may remove the old room if it becomes empty.
    leave(session);
    session._room = &room;
    session._isSpectator = asSpectator;
    room._users.push_back(&session);
    // From the first user on, it is leave() that decides when the room is empty.
    room._firstUserTimer.stop();
    // The user is already in the list, so everybody gets the new counts; the confirmation with the
    // user's entry goes to the one who joined.
    announce(room);
    session.post(operation::JOIN_ROOM, {{"room", room.name()}, {"user", session.describe()}});
}

void RoomService::leave(Session& session)
{
    // Clearing the room first makes a nested call for the same user return at once.
    const Ref<ServerRoom> left = std::exchange(session._room, nullptr);
    if (!left)
        return;
    session._isSpectator = false;
    // Posted before the user is taken off the list, so a user who is still connected hears of the
    // exit too.
    left->post(operation::USER_EXIT, {{"room", left->name()}, {"user", session.describe()}});
    std::erase(left->_users, &session);
    // The counts are right only after the erasure.
    announce(*left);
    for (const auto& service : server().services())
        service->leftRoom(session, *left);
    // Comes last, so that services hear that the user has left before they hear that the room is
    // removed.
    removeIfEmpty(*left);
}

void RoomService::accept(QWebSocket* socket)
{
    // The connection is listed at once, but stays nameless and out of sessions() until its login.
    Session& session = *_connections.emplace_back(make<Session>());
    // The session owns its channel, so it is there whenever the channel reports.
    const auto onChannelMessage = [this, &session](const QString& operation, const TypedObject& message) {
        onMessage(session, operation, message);
    };
    session._channel = make<room::Channel>(
        socket, room::Channel::Handlers{.onMessage = {this, onChannelMessage},
                                        .onEnded = {this, [this, &session] { disconnect(session); }}});
}

void RoomService::onMessage(Session& session, const QString& name, const TypedObject& message)
{
    try {
        // Login is the one operation open to nameless sessions. An operation without a handler is
        // ignored, while an Error thrown by a handler ends the link.
        if (name == operation::LOGIN)
            onLogin(session, message);
        else if (session.name().isEmpty())
            session.refuse(name, "Log in first");
        else if (const auto handler = _operations.find(name); handler != _operations.end())
            handler->second(session, message);
    } catch (const Error& error) {
        Log::info(QString("Closing a link after a bad \"%1\": %2").arg(name, error.message()));
        disconnect(session);
    }
}

void RoomService::onLogin(Session& user, const TypedObject& message)
{
    const QString& name = message.getText("name");
    if (message.getText("zone") != ZONE)
        return user.refuse(operation::LOGIN, "There is no such zone");
    if (name.isEmpty() || name.size() > LONGEST_USER_NAME)
        return user.refuse(operation::LOGIN, "The name is not valid");
    // This must come before the search for an earlier link, or a user who repeats the login would
    // be found and disconnected as the earlier one.
    if (!user.name().isEmpty())
        return user.refuse(operation::LOGIN, "You are logged in already");
    // The newer link wins, so that a player whose old one hangs can come back.
    if (const Ref<Session> earlier = session(name))
        disconnect(*earlier, room::ConnectionEvent::REASON_KICK);

    // The name is taken only after the earlier link has been wound up, so the services finish with
    // the old session before the new one can be found. The rooms are listed after that too, and
    // show any change it caused.
    user._name = name;
    TypedArray rooms;
    for (const Ref<ServerRoom>& room : _rooms)
        rooms.add(room->describe());
    user.post(operation::LOGIN, {{"user", user.describe()}, {"rooms", rooms}});
}

void RoomService::onJoinRoom(Session& session, const TypedObject& message)
{
    const Ref<ServerRoom> wanted = room(message.getText("room"));
    const bool asSpectator = message.getBool("asSpectator");
    const auto refuse = [&](const char* reason) { session.refuse(operation::JOIN_ROOM, reason); };
    if (!wanted)
        return refuse("There is no such room");
    // join() would return silently here, and the client would get no answer.
    if (session.room() == wanted)
        return refuse("You are in that room already");
    if (const QString& password = wanted->settings().password;
        !password.isEmpty() && password != message.getText("password"))
        return refuse("The password is wrong");
    // Spectators take no seat and may enter a full room, but they need the password like players.
    if (!asSpectator && wanted->isFull())
        return refuse("The room is full");
    join(session, *wanted, asSpectator);
}

void RoomService::onLeaveRoom(Session& session, const TypedObject& message)
{
    if (addressedRoom(session, message))
        leave(session);
}

void RoomService::onSpectatorToPlayer(Session& session, const TypedObject& message)
{
    const Ref<ServerRoom> room = addressedRoom(session, message);
    // Becoming a player takes a seat, so the room's limit applies again.
    if (!room || !session.isSpectator() || room->isFull())
        return session.refuse(operation::SPECTATOR_TO_PLAYER, "You cannot become a player there");
    session._isSpectator = false;
    announce(*room);
    session.post(operation::SPECTATOR_TO_PLAYER, {{"room", room->name()}, {"user", session.describe()}});
}

void RoomService::onPublicMessage(Session& session, const TypedObject& message)
{
    const QString text = message.getText("text").left(LONGEST_PUBLIC_MESSAGE);
    // The sender is among the room's users and receives the message as well.
    if (const Ref<ServerRoom> room = addressedRoom(session, message))
        room->post(operation::PUBLIC_MESSAGE, {{"room", room->name()}, {"user", session.describe()}, {"text", text}});
}

void RoomService::onExtensionRequest(Session& session, const TypedObject& message)
{
    // The room name is passed on as the client sent it, without comparing it with the user's room.
    server().commands().dispatch(
        {&session, message.getText("command"), message.getObject("parameters"), message.getText("room")});
}

void RoomService::removeIfEmpty(ServerRoom& room)
{
    if (room._users.empty() && !room.settings().isPermanent)
        removeRoom(room);
}

void RoomService::announce(const ServerRoom& room)
{
    // The identity is compared, not just the name, so a room already taken off the list is not
    // announced, even if another has its name.
    if (this->room(room.name()) == &room)
        postToAll(operation::ROOM_UPDATE, {{"room", room.describe()}});
}

void RoomService::postToAll(const QString& operation, const TypedObject& message)
{
    for (const Ref<Session>& session : sessions())
        session->post(operation, message);
}

} // namespace kardelo::server
