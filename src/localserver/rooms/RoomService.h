#pragma once

#include "localserver/rooms/ServerRoom.h"

#include <map>

namespace kardelo::server {

class Listener;

/// The server's end of the room link: connections, logins, rooms and public messages.
class RoomService : public Service {
public:
    static constexpr auto ZONE = "Kardelo";

    /// Gets the whole message. A handler that throws takes it for malformed, which ends the link.
    using OperationHandler = Callback<Session&, const TypedObject&>;

    explicit RoomService(LocalServer& server);
    ~RoomService() override;

    void listen(int port);
    int port() const { return _port; }
    void stop();

    /// Serves an operation of the room link, for users who are logged in.
    void onOperation(const QString& operation, OperationHandler handler);

    /// Those who are logged in.
    std::vector<Ref<Session>> sessions() const;
    /// Empty when the player is not online.
    Ref<Session> session(const QString& name) const;
    /// Online and in no room.
    bool isInLobby(const QString& name) const;
    /// Sends an extension response to a player, if online.
    void send(const QString& name, const QString& command, const TypedObject& parameters = {}) const;
    /// Ends a link. A `reason` of `ConnectionEvent` is told to the client first.
    void disconnect(Session& session, const QString& reason = {});

    /// Throws when the name is taken.
    Ref<ServerRoom> createRoom(RoomSettings settings);
    /// Empty when there is none of that name.
    Ref<ServerRoom> room(const QString& name) const;
    const std::vector<Ref<ServerRoom>>& allRooms() const { return _rooms; }
    /// Changes anything but the name, and tells everybody.
    void updateRoom(ServerRoom& room, const std::function<void(RoomSettings&)>& change);
    void removeRoom(ServerRoom& room);

    /// Moves a user into a room, without asking for its password or for space.
    void join(Session& session, ServerRoom& room, bool asSpectator);
    /// Does nothing for a user who is in no room.
    void leave(Session& session);

private:
    void accept(QWebSocket* socket);
    void onMessage(Session& session, const QString& operation, const TypedObject& message);
    void onLogin(Session& session, const TypedObject& message);
    void onJoinRoom(Session& session, const TypedObject& message);
    void onLeaveRoom(Session& session, const TypedObject& message);
    void onSpectatorToPlayer(Session& session, const TypedObject& message);
    void onPublicMessage(Session& session, const TypedObject& message);
    void onExtensionRequest(Session& session, const TypedObject& message);

    void removeIfEmpty(ServerRoom& room);
    void announce(const ServerRoom& room);
    void postToAll(const QString& operation, const TypedObject& message);

    std::unique_ptr<Listener> _listener;
    int _port = 0;
    std::map<QString, OperationHandler> _operations;
    std::vector<Ref<Session>> _connections;
    std::vector<Ref<ServerRoom>> _rooms;
    int _lastRoomId = 0;
};

} // namespace kardelo::server
