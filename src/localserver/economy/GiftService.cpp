#include "localserver/economy/GiftService.h"

#include "localserver/LocalServer.h"

namespace kardelo::server {

GiftService::GiftService(LocalServer& server) : Service(server)
{
    server.commands().on("cm.giftinbox", {this, &GiftService::onInbox});
}

void GiftService::onInbox(const Request& request)
{
    if (request.session->hasPlayerInfo)
        request.answer("Gifts", {{"GiftsArray", TypedArray()}});
}

} // namespace kardelo::server
