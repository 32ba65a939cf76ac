/*
 * Holds the steps that social-network managers share around sign-in, feed posts and app requests.
 * A post takes its link from `newPostLink`, which stores the stream id that `OnPostToWall` later
 * reports. `signIn` creates the player, and the requests to the game server and to the web API
 * then carry the id from `getLoginId`.
 */
#include "client/rummy/externals/SocialManager.h"

#include "client/Global.h"
#include "client/common/OrvaneGlobal.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/sfs/requests/FriendRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/utils/Unescape.h"
#include "runtime/core/Configuration.h"
#include "runtime/device/SocialWebApi.h"

namespace kardelo {

using device::SocialWebApi;

QString SocialManager::getLoginId() const
{
    return Global::player()->FacebookID();
}

void SocialManager::OnPostToWall(const Value& answer, const Value&)
{
    if (!answer.isNone())
        KontagentManager::trackStreamPost(getLoginId(), _streamId);
}

QString SocialManager::gamePage()
{
    return Configuration::text("social/pageHost") + "/kardelo/";
}

QString SocialManager::newPostLink()
{
    // The id has to outlive this call, because the answer to the post doesn't bring it back.
    _streamId = KontagentManager::getStreamId();
    return Url::withQuery(gamePage(), {{"streamid", _streamId}});
}

void SocialManager::signIn(const QString& id, const QString& name, const QString& gender, const QString& mail,
                           const QString& birthday, const QString& location)
{
    OrvaneGlobal::get().player =
        make<Player>(id, unescape(name), gender, mail, birthday, location.isEmpty() ? "IND" : location);
    // Player and picture link are both set before the event, so its listeners can already read
    // them.
    GameData::get().playerProfileLink = SocialWebApi::pictureUrl(id);
    dispatchEvent(FBInitCompleteEvent(true));
}

void SocialManager::reportAppRequest(const Value& answer) const
{
    // The server expects every value of the answer here, the request's own id among them.
    QStringList values;
    for (const auto& [name, value] : answer.entries())
        values.append(value.toString());
    // For request 9 with one recipient 5, the joined list holds both 9 and 5, while 9 also goes
    // separately as the first argument.
    Communicator::getInstance()->sendRequest(
        InviteRequest(answer["request"].toString(), getLoginId(), values.join(',')));
}

void SocialManager::deleteAppRequest(const RummyRequest& request)
{
    const QString& requestId = request.as<DeleteFBNotificationRequest>().RequestID();
    // Request 12 of player 34 gives the path `/12_34`. The deletion travels as a POST whose
    // `method` parameter says delete.
    SocialWebApi::getInstance()->api('/' + Url::encode(requestId) + '_' + Url::encode(getLoginId()),
                                     {this, &SocialManager::onDeleteFBNotification}, Value::map({{"method", "delete"}}),
                                     HttpRequest::Method::Post);
}

} // namespace kardelo
