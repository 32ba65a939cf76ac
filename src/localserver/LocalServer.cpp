/*
 * Builds the server and brings it up in a fixed order: first the services, then the room port,
 * then the web services. Each service gets a reference to the half-built server, and the gift,
 * reward and shop services already use its commands and database in their constructors, so those
 * members are declared ahead of the services.
 */
#include "localserver/LocalServer.h"

#include "localserver/economy/GiftService.h"
#include "localserver/economy/RewardService.h"
#include "localserver/economy/ShopService.h"
#include "localserver/friends/FriendService.h"
#include "localserver/friends/GameInviteService.h"
#include "localserver/friends/ReferralService.h"
#include "localserver/players/LeaderboardService.h"
#include "localserver/players/PlayerService.h"
#include "localserver/players/ProfileService.h"
#include "localserver/players/ProgressService.h"
#include "localserver/rooms/BuddyService.h"
#include "localserver/rooms/InvitationService.h"
#include "localserver/tables/TableService.h"
#include "localserver/web/WebServices.h"

namespace kardelo::server {

LocalServer::LocalServer(Options options)
    : _options(std::move(options)), _database(_options.database), _players(_database)
{
    add<RoomService>();
    add<BuddyService>();
    add<InvitationService>();
    add<PlayerService>();
    add<ProgressService>();
    add<LeaderboardService>();
    add<RewardService>();
    add<ShopService>();
    add<GiftService>();
    add<ProfileService>();
    add<FriendService>();
    add<GameInviteService>();
    add<ReferralService>();
    add<TableService>();
    rooms().listen(_options.roomPort);

    _web = std::make_unique<WebServices>(WebServices::Options{_options.contentFolder, _options.language});
    // With a `roomPort` option of 0 the real number is known only once the room service listens,
    // so `roomPort()` is read here and not the option.
    _web->setRoomServer(roomPort(), RoomService::ZONE);
    _web->listen(QHostAddress::LocalHost, _options.webPort);
}

LocalServer::~LocalServer()
{
    // Closes the links while the services, the players and the database still exist, since members
    // are destroyed after this body. After an explicit `stop()` it is the second call.
    stop();
}

void LocalServer::stop()
{
    rooms().stop();
}

} // namespace kardelo::server
