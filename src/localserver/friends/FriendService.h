#pragma once

#include "localserver/Commands.h"

namespace kardelo::server {

/// What friends ask of the game, on top of the buddy lists.
class FriendService : public Service {
public:
    explicit FriendService(LocalServer& server);

private:
    void onOnlinePlayers(const Request& request);
};

} // namespace kardelo::server
