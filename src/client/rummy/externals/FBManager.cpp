#include "client/rummy/externals/FBManager.h"

#include "client/Global.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "runtime/device/SocialWebApi.h"
#include "runtime/display/Stage.h"

namespace kardelo {

using device::SocialWebApi;

namespace {

Ref<SocialWebApi> webApi()
{
    return SocialWebApi::getInstance();
}

QRectF webView()
{
    const QRectF screen = Stage::getInstance()->screenRect();
    return {180, 100, screen.width() - screen.width() / 3, screen.height() - screen.height() / 2};
}

RummyRequest plainRequest(const char* name)
{
    return {name, RummyRequest::REQUEST_FB};
}

std::vector<FriendInfo> friendsIn(const Value& answer, bool whoPlay)
{
    std::vector<FriendInfo> friends;
    const Value people = answer["data"];
    for (const Value& person : people.items()) {
        if (person["installed"].toBool() == whoPlay)
            friends.push_back({person["id"].toString(), person["name"].toString()});
    }
    return friends;
}

} // namespace

Ref<FBManager> FBManager::GetInstance()
{
    static Static<Ref<FBManager>> instance;
    if (!*instance)
        *instance = make<FBManager>();
    return *instance;
}

void FBManager::sendRequest(const RummyRequest& request)
{
    constexpr std::pair<const char*, void (FBManager::*)(const RummyRequest&)> ROUTES[] = {
        {RummyRequest::POST_ONTO_MY_WALL, &FBManager::post},
        {RummyRequest::DELETE_FB_NOTIFICATION_REQUEST, &FBManager::deleteRequest},
        {RummyRequest::LOG_ME_IN, &FBManager::logIn},
        {RummyRequest::GET_MY_PERSONAL_DATA, &FBManager::requestProfile},
        {RummyRequest::GET_FRIEND_LIST, &FBManager::requestFriends},
        {RummyRequest::GET_USER_NAME, &FBManager::requestUserName},
        {RummyRequest::HAS_LIKED_FAN_PAGE, &FBManager::requestFanPageLike},
        {RummyRequest::SEND_INVITE, &FBManager::invite},
        {RummyRequest::SEND_GROUP_INVITE, &FBManager::invite},
        {RummyRequest::SEND_GIFT_NOTIFICATION, &FBManager::announceGift},
        {RummyRequest::BUY_CHIPS, &FBManager::buyChips},
    };
    for (const auto& [name, carryOut] : ROUTES) {
        if (request.RequestType() == name)
            (this->*carryOut)(request);
    }
}

void FBManager::post(const RummyRequest& request)
{
    const auto& post = request.as<PostOnWallRequest>();
    const Value parameters = Value::map({
        {"link", newPostLink()},
        {"picture", post.ImagePath()},
        {"name", post.Heading()},
        {"caption", "Kardelo"},
        {"description", post.MessageToPost()},
        {"actions", Utilities::jsonString(Value::map({{"name", "Play Now"}, {"link", gamePage()}}))},
    });
    webApi()->dialog(SocialWebApi::FEED_DIALOG, parameters, {this, &FBManager::OnPostToWall}, webView());
}

void FBManager::deleteRequest(const RummyRequest& request)
{
    deleteAppRequest(request.as<DeleteFBNotificationRequest>().RequestID());
}

void FBManager::Initialize()
{
    if (Global::get().runInLocalMode)
        sendRequest(plainRequest(RummyRequest::GET_MY_PERSONAL_DATA));
    else
        webApi()->init(APP_ID(), {this, &FBManager::OnAPIInit});
}

void FBManager::OnAPIInit(const Value& answer, const Value&)
{
    sendRequest(plainRequest(answer.isNone() ? RummyRequest::LOG_ME_IN : RummyRequest::GET_MY_PERSONAL_DATA));
}

void FBManager::logIn(const RummyRequest&)
{
    webApi()->login(READ_PERMISSIONS, {this, &FBManager::OnLoginResponse}, webView());
}

void FBManager::OnLoginResponse(const Value& answer, const Value&)
{
    if (!answer.isNone())
        sendRequest(plainRequest(RummyRequest::GET_MY_PERSONAL_DATA));
}

void FBManager::requestProfile(const RummyRequest&)
{
    webApi()->api("/me", {this, &FBManager::OnUserInfo});
}

void FBManager::OnUserInfo(const Value& answer, const Value&)
{
    if (answer.contains("id")) {
        const auto field = [&](const char* name) { return answer[QString(name)].toString(); };
        return signIn(field("id"), field("name"), field("gender"), field("email"), field("birthday"),
                      field("location"));
    }
    if (Global::get().runInLocalMode)
        GameData::get().playerProfileLink = SocialWebApi::pictureUrl(Global::get().debugUserId);
    dispatchEvent(FBInitCompleteEvent(false));
}

void FBManager::requestFriends(const RummyRequest&)
{
    const auto onFriends = [this](const Value& answer, const Value& failure) {
        if (answer.isNone() && !Global::get().runInLocalMode)
            return;
        OnRummyFriendsInfo(answer, failure);
        OnNonRummyFriendsInfo(answer, failure);
        dispatchEvent(RummyEvent(RummyEvent::FRIENDLIST_COMPLETE));
    };
    webApi()->api("/me/friends", {this, onFriends}, Value::map({{"fields", "installed,name"}}));
}

void FBManager::OnRummyFriendsInfo(const Value& answer, const Value&)
{
    GameData::get().RummyFriends = friendsIn(answer, true);
}

void FBManager::OnNonRummyFriendsInfo(const Value& answer, const Value&)
{
    GameData::get().NonRummyFriends = friendsIn(answer, false);
}

void FBManager::requestUserName(const RummyRequest& request)
{
    webApi()->api('/' + Url::encode(request.as<UserNameRequest>().FacebookID()), {this, &FBManager::OnGetUserName});
}

void FBManager::OnGetUserName(const Value& answer, const Value&)
{
    if (answer.contains("first_name"))
        dispatchEvent(UserNameObtainedEvent(answer["id"].toString(), answer["first_name"].toString()));
}

void FBManager::requestFanPageLike(const RummyRequest&)
{
    const auto onLikes = [this](const Value& answer, const Value&) { _hasLikedFanPage = answer["data"].size() > 0; };
    webApi()->api("/me/likes/" + Url::encode(APP_ID()), {this, onLikes});
}

void FBManager::invite(const RummyRequest&)
{
    webApi()->dialog(SocialWebApi::REQUEST_DIALOG,
                     Value::map({{"message", INVITATION_MESSAGE}, {"title", INVITATION_TITLE}}),
                     {this, &FBManager::OnInviteSent}, webView());
}

void FBManager::OnInviteSent(const Value& answer, const Value&)
{
    if (answer.isNone())
        return dispatchEvent(RummyEvent(RummyEvent::INVITE_NOT_SENT));
    reportAppRequest(answer);
    KontagentManager::trackInvite(getLoginId(), KontagentManager::correctInviteId(answer["request"].toString()), {});
    dispatchEvent(RummyEvent(RummyEvent::INVITE_SENT));
}

void FBManager::announceGift(const RummyRequest& request)
{
    const Value parameters = Value::map({{"message", request.as<SentGiftFBNotification>().MessageToPost()},
                                         {"title", GIFT_TITLE},
                                         {"to", GameData::get().receiverGiftFBID}});
    webApi()->dialog(SocialWebApi::REQUEST_DIALOG, parameters, {this, &FBManager::OnGiftNitificationSent}, webView());
}

void FBManager::OnGiftNitificationSent(const Value& answer, const Value&)
{
    if (!answer.isNone())
        reportAppRequest(answer);
}

void FBManager::buyChips(const RummyRequest& request)
{
    const auto& purchase = request.as<BuyChipsRequest>();
    _creditsToPay = purchase.FBCredit();
    const Value parameters = Value::map({{"name", "Kardelo"},
                                         {"description", QString("Pay %1 credits?").arg(_creditsToPay)},
                                         {"order_info", purchase.ItemID()}});
    webApi()->dialog(SocialWebApi::PAY_DIALOG, parameters,
                     {this, [this](const Value& answer, const Value&) { CreditsCallback(answer); }}, webView());
}

void FBManager::CreditsCallback(const Value& answer)
{
    if (answer.contains("order_id"))
        KontagentManager::trackRevenue(getLoginId(), _creditsToPay);
}

} // namespace kardelo
