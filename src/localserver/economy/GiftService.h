#pragma once

#include "localserver/Commands.h"

namespace kardelo::server {

/// Gifts between players.
class GiftService : public Service {
public:
    explicit GiftService(LocalServer& server);

private:
    void onInbox(const Request& request);
};

} // namespace kardelo::server
