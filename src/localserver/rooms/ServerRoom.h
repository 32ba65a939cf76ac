#pragma once

#include "localserver/rooms/Session.h"

namespace kardelo::server {

struct RoomSettings {
    /// No two rooms share a name.
    QString name;
    QString groupId = "default";
    /// The number of players; any number may watch.
    int maxUsers = 5;
    /// Empty for an open room.
    QString password;
    bool isHidden = false;
    /// Any other room is removed once it is empty.
    bool isPermanent = false;
    TypedObject variables;
    /// Players whom the server plays itself. They count in the room list, but keep nobody out.
    int botCount = 0;
};

/// A room with the users in it. `RoomService` makes, changes and removes it.
class ServerRoom : public Object {
public:
    ServerRoom(int id, RoomSettings settings) : _id(id), _settings(std::move(settings)) {}

    int id() const { return _id; }
    const QString& name() const { return _settings.name; }
    const RoomSettings& settings() const { return _settings; }
    const std::vector<Ref<Session>>& users() const { return _users; }
    int playerCount() const;
    bool isFull() const { return playerCount() >= _settings.maxUsers; }

    /// Sends a message of the room link to everybody in the room.
    void post(const QString& operation, const TypedObject& message) const;
    /// The room as messages carry it.
    TypedObject describe() const;

private:
    friend class RoomService;

    int _id;
    RoomSettings _settings;
    std::vector<Ref<Session>> _users;
    Timer _firstUserTimer;
};

} // namespace kardelo::server
