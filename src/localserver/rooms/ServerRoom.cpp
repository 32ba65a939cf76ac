/*
 * Counts a room's users, posts messages to them and builds the public description of the room.
 */
#include "localserver/rooms/ServerRoom.h"

namespace kardelo::server {

int ServerRoom::playerCount() const
{
    return int(std::ranges::count_if(_users, [](const Ref<Session>& user) { return !user->isSpectator(); }));
}

void ServerRoom::post(const QString& operation, const TypedObject& message) const
{
    for (const Ref<Session>& user : _users)
        user->post(operation, message);
}

TypedObject ServerRoom::describe() const
{
    // Bots count as users without being in the user list: two players, one spectator and one bot
    // give 3 users and 1 spectator. Of the password, only its presence is told.
    return {{"id", _id},
            {"name", _settings.name},
            {"group", _settings.groupId},
            {"maxUsers", _settings.maxUsers},
            {"users", playerCount() + _settings.botCount},
            {"spectators", int(_users.size()) - playerCount()},
            {"hidden", _settings.isHidden},
            {"locked", !_settings.password.isEmpty()},
            {"variables", _settings.variables}};
}

} // namespace kardelo::server
