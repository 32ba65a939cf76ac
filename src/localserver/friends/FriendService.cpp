#include "localserver/friends/FriendService.h"

#include "localserver/LocalServer.h"

namespace kardelo::server {

FriendService::FriendService(LocalServer& server) : Service(server)
{
    server.commands().on("cm.getappusers", {this, &FriendService::onOnlinePlayers});
}

void FriendService::onOnlinePlayers(const Request& request)
{
    // The answer is only a signal: the client takes the players from its buddy list.
    if (request.session->hasPlayerInfo)
        request.answer("RummyPlayers");
}

} // namespace kardelo::server
