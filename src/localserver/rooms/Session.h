#pragma once

#include "localserver/Service.h"
#include "runtime/room/Channel.h"

namespace kardelo::server {

/// One client's connection, and the user who has logged in on it.
class Session : public Object {
public:
    /// The player's id; empty before the login.
    const QString& name() const { return _name; }
    bool isConnected() const { return bool(_channel); }
    /// Empty in the lobby.
    Ref<ServerRoom> room() const { return _room; }
    bool isSpectator() const { return _isSpectator; }

    /// Sends an extension response. Nothing is sent once the link has ended.
    void send(const QString& command, const TypedObject& parameters = {}) const;
    void sendAdminMessage(const QString& text) const;
    /// Sends any message of the room link.
    void post(const QString& operation, const TypedObject& message) const;
    void refuse(const QString& operation, const QString& reason) const;

    void setVariable(const QString& name, const TypedValue& value);
    /// The user as messages carry it.
    TypedObject describe() const;

    /// True once the client has its player's data. Before that it cannot take the inbox or the online players.
    bool hasPlayerInfo = false;

private:
    friend class RoomService;

    Ref<room::Channel> _channel;
    QString _name;
    WeakRef<ServerRoom> _room;
    bool _isSpectator = false;
    TypedObject _variables;
};

} // namespace kardelo::server
