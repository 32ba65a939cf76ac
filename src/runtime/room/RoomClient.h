#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/room/RoomEvents.h"

namespace kardelo::room {

class Channel;

/// Where the room server is.
struct ServerAddress {
    QString host;
    int port = 0;
    QString zone;
    bool isSecure = false;

    /// Reads a configuration file (see docs/protocol.md); throws when it is malformed.
    static ServerAddress fromXml(const QString& text);
};

/// One connection to a room server, with what the server has told about its rooms, the own user and the buddies.
///
/// Every outcome is an event of RoomEvents.h, raised on a later turn. A request without a connection is dropped.
class RoomClient : public EventDispatcher {
public:
    RoomClient();
    ~RoomClient() override;

    /// Fetches the configuration file and connects to the server that it names. Any failure ends in `CONNECTION`.
    void connectUsingConfiguration(const QString& url);
    void connect(const ServerAddress& address);
    void disconnect();
    bool isConnected() const { return _isConnected; }
    /// Logs every message in both directions.
    void setDebug(bool debug) { _debug = debug; }

    /// Logs in to the zone of the configuration.
    void login(const QString& userName);
    /// Empty before the login.
    Ref<User> mySelf() const { return _mySelf; }

    /// A user is in one room at a time: joining another leaves the present one.
    void joinRoom(const QString& name, const QString& password = {}, bool asSpectator = false);
    /// Without a room, these three mean the last joined one.
    void leaveRoom(const Ref<Room>& room = {});
    void spectatorToPlayer(const Ref<Room>& room = {});
    void sendPublicMessage(const QString& message, const Ref<Room>& room = {});
    /// Without a room, the request goes to the zone.
    void sendExtensionRequest(const QString& command, const TypedObject& parameters = {}, const Ref<Room>& room = {});

    /// Set by every join. Neither leaving the room nor its removal resets it.
    Ref<Room> lastJoinedRoom() const { return _lastJoinedRoom; }
    void setLastJoinedRoom(const Ref<Room>& room) { _lastJoinedRoom = room; }
    const std::vector<Ref<Room>>& roomList() const { return _rooms; }
    Ref<Room> roomByName(const QString& name) const;

    void initBuddyList();
    const std::vector<Ref<Buddy>>& buddyList() const { return _buddies; }
    std::vector<Ref<Buddy>> onlineBuddies() const;
    /// Empty when the name is not listed.
    Ref<Buddy> buddyByName(const QString& name) const;

    void replyToInvitation(const Ref<Invitation>& invitation, InvitationReply reply,
                           const TypedObject& parameters = {});

private:
    class Inbox;

    void send(const QString& operation, const TypedObject& message = {});
    void sendToRoom(const QString& operation, const Ref<Room>& room, TypedObject message = {});
    void onConfiguration(const QString& text);
    void onOpened();
    void onMessage(const QString& operation, const TypedObject& message);
    void onEnded(const QString& problem, const QString& reason);

    Ref<Channel> _channel;
    QString _zone;
    bool _isConnected = false;
    bool _debug = false;
    Ref<User> _mySelf;
    Ref<Room> _lastJoinedRoom;
    std::vector<Ref<Room>> _rooms;
    std::vector<Ref<Buddy>> _buddies;
};

} // namespace kardelo::room
