/*
 * Turns requests about the social network into calls to its web API, and the answers into game
 * data, events and further requests. `sendRequest` looks up the request's type in a table and runs
 * the matching method, which starts a call or opens a dialog and hands over a callback for the
 * answer. Signing in is a chain of such steps: `Initialize`, `OnAPIInit`, a login if there is no
 * session, the profile request and then `OnUserInfo`. In most callbacks a none answer means that
 * the step brought no result.
 */
#include "client/rummy/externals/FBManager.h"

#include "client/Global.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/OwnInstance.h"
#include "client/rummy/externals/sfs/requests/GiftRequests.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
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

// The corner is fixed and the size follows the screen: two thirds of its width and half of its
// height. A screen of 1200 by 800 gives a view of 800 by 400 at (180, 100).
QRectF webView()
{
    const QRectF screen = Stage::getInstance()->screenRect();
    return {180, 100, screen.width() - screen.width() / 3, screen.height() - screen.height() / 2};
}

void showDialog(const QString& type, std::initializer_list<Value::Entry> parameters, SocialWebApi::Result onResult)
{
    webApi()->dialog(type, Value::map(parameters), std::move(onResult), webView());
}

RummyRequest plainRequest(const char* name)
{
    return {name, RummyRequest::REQUEST_FB};
}

// The friends answer is read twice, once with each value of `whoPlay`. A person's flag equals just
// one of the two, so each person lands in exactly one of the lists.
std::vector<FriendInfo> friendsIn(const Value& answer, bool whoPlay)
{
    std::vector<FriendInfo> friends;
    // A named variable lives through the whole loop, whereas a temporary in the loop's header
    // might not.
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
    return ownInstance<FBManager>();
}

void FBManager::sendRequest(const RummyRequest& request)
{
    // The entries must share one signature, so a method that needs nothing from the request still
    // takes it. `deleteAppRequest` comes from the base class.
    const std::pair<const char*, void (FBManager::*)(const RummyRequest&)> ROUTES[] = {
        {RummyRequest::POST_ONTO_MY_WALL, &FBManager::post},
        {RummyRequest::DELETE_FB_NOTIFICATION_REQUEST, &FBManager::deleteAppRequest},
        {RummyRequest::LOG_ME_IN, &FBManager::logIn},
        {RummyRequest::LOG_ME_OUT, &FBManager::logOut},
        {RummyRequest::GET_MY_PERSONAL_DATA, &FBManager::requestProfile},
        {RummyRequest::GET_FRIEND_LIST, &FBManager::requestFriends},
        {RummyRequest::GET_USER_NAME, &FBManager::requestUserName},
        {RummyRequest::HAS_LIKED_FAN_PAGE, &FBManager::requestFanPageLike},
        {RummyRequest::SEND_INVITE, &FBManager::inviteFriend},
        {RummyRequest::SEND_GROUP_INVITE, &FBManager::inviteGroup},
        {RummyRequest::POST_ON_FRIENDS_WALL, &FBManager::postOnFriendsWall},
        {RummyRequest::ADD_AS_FB_FRIEND, &FBManager::addFriend},
        {RummyRequest::SEND_GIFT_NOTIFICATION, &FBManager::announceGift},
        {RummyRequest::BUY_CHIPS, &FBManager::buyChips},
    };
    // The loop does not stop at a match, so a type listed twice would be carried out twice. A type
    // that is not listed is dropped silently.
    for (const auto& [name, carryOut] : ROUTES) {
        if (request.RequestType() == name)
            (this->*carryOut)(request);
    }
}

void FBManager::post(const RummyRequest& request)
{
    // The type name alone chose this method, so whoever sends `POST_ONTO_MY_WALL` must send a
    // `PostOnWallRequest`. The other uses of `as` depend on the same pairing.
    const auto& post = request.as<PostOnWallRequest>();
    // The dialog takes its action link as JSON text within a single parameter, not as a nested
    // map.
    const QString actions = Utilities::jsonString(Value::map({{"name", "Play Now"}, {"link", gamePage()}}));
    showDialog(SocialWebApi::FEED_DIALOG,
               {{"link", newPostLink()},
                {"picture", post.ImagePath()},
                {"name", post.Heading()},
                {"caption", "Kardelo"},
                {"description", post.MessageToPost()},
                {"actions", actions}},
               {this, &FBManager::OnPostToWall});
}

// Local mode skips the set-up of the API and asks for the profile at once. Otherwise nothing more
// is sent until `OnAPIInit` has its answer.
void FBManager::Initialize()
{
    if (Global::get().runInLocalMode)
        sendRequest(plainRequest(RummyRequest::GET_MY_PERSONAL_DATA));
    else
        webApi()->init(APP_ID(), {this, &FBManager::OnAPIInit});
}

void FBManager::OnAPIInit(const Value& answer, const Value&)
{
    // A none answer means that no session exists yet, so the login comes first. With a session the
    // login is skipped.
    sendRequest(plainRequest(answer.isNone() ? RummyRequest::LOG_ME_IN : RummyRequest::GET_MY_PERSONAL_DATA));
}

void FBManager::logIn(const RummyRequest&)
{
    webApi()->login(READ_PERMISSIONS, {this, &FBManager::OnLoginResponse}, webView());
}

void FBManager::logOut(const RummyRequest&)
{
    webApi()->logout();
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

// The presence of an id decides whether this is a profile. Only then is the player signed in, and
// the event below is not raised here.
void FBManager::OnUserInfo(const Value& answer, const Value&)
{
    if (answer.contains("id")) {
        const auto field = [&](const char* name) { return answer[QString(name)].toString(); };
        return signIn(field("id"), field("name"), field("gender"), field("email"), field("birthday"),
                      field("location"));
    }
    if (Global::get().runInLocalMode)
        GameData::get().playerProfileLink = SocialWebApi::pictureUrl(Global::get().debugUserId);
    // Raised with or without local mode, so listeners learn that the start has ended even though
    // no profile came.
    dispatchEvent(FBInitCompleteEvent(false));
}

void FBManager::requestFriends(const RummyRequest&)
{
    // Outside local mode a none answer leaves both lists as they were and raises no event. In
    // local mode it goes on, so those who wait for the event are still served.
    const auto onFriends = [this](const Value& answer, const Value& failure) {
        if (answer.isNone() && !Global::get().runInLocalMode)
            return;
        OnRummyFriendsInfo(answer, failure);
        OnNonRummyFriendsInfo(answer, failure);
        // Raised after both lists are set, so a listener can read either of them.
        dispatchEvent(RummyEvent(RummyEvent::FRIENDLIST_COMPLETE));
    };
    // These are the fields that `friendsIn` needs besides the id. Without `installed` it could not
    // tell players from the rest.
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
    webApi()->api("/users", {this, &FBManager::OnGetUserName},
                  Value::map({{"id", request.as<UserNameRequest>().FacebookID()}, {"fields", "first_name"}}));
}

void FBManager::OnGetUserName(const Value& answer, const Value&)
{
    if (answer.contains("first_name"))
        dispatchEvent(UserNameObtainedEvent(answer["id"].toString(), answer["first_name"].toString()));
}

void FBManager::requestFanPageLike(const RummyRequest&)
{
    // The failure is tested here, because an empty list is a valid answer: no entry reports false,
    // one entry reports true, and a failed call reports nothing.
    const auto onLikes = [](const Value& answer, const Value& failure) {
        if (failure.isNone())
            Communicator::getInstance()->sendRequest(HasPlayerLikedFanPageOrNot(answer["data"].size() > 0));
    };
    webApi()->api("/me/likes", {this, onLikes}, Value::map({{"page", APP_ID()}}));
}

void FBManager::inviteFriend(const RummyRequest& request)
{
    const auto& invitation = request.as<InviteFriendRequest>();
    // Left empty for an invitation without a gift, so the callback needs to test only this value.
    const auto gift = invitation.IsInvitingWithGift() ? invitation.GiftInfoObj() : std::nullopt;
    // The callback runs when the dialog is answered, and the request, held only by reference, may
    // be gone by then. It therefore keeps copies of the gift and the count.
    const auto onResult = [this, gift, count = invitation.TotalInviteCount()](const Value& answer,
                                                                              const Value& failure) {
        OnInviteSent(answer, failure);
        if (gift && !answer.isNone())
            Communicator::getInstance()->sendRequest(InvitedFriendWithGift(gift->GiftName, count));
    };
    showDialog(SocialWebApi::REQUEST_DIALOG,
               {{"message", invitation.FBMsg()}, {"title", INVITATION_TITLE}, {"to", invitation.FacebookID()}},
               {this, onResult});
}

void FBManager::inviteGroup(const RummyRequest&)
{
    // No recipient is given, so the choice of friends is left to the dialog.
    showDialog(SocialWebApi::REQUEST_DIALOG, {{"message", INVITATION_MESSAGE}, {"title", INVITATION_TITLE}},
               {this, &FBManager::OnInviteSent});
}

// Invitations to one friend and to a group both end here, so each raises exactly one of the two
// events.
void FBManager::OnInviteSent(const Value& answer, const Value&)
{
    if (answer.isNone())
        return dispatchEvent(RummyEvent(RummyEvent::INVITE_NOT_SENT));
    reportAppRequest(answer);
    // The recipients stay empty because `trackInvite` does not use them. The request's id is first
    // brought to the length of a tracking tag.
    KontagentManager::trackInvite(getLoginId(), KontagentManager::correctInviteId(answer["request"].toString()), {});
    dispatchEvent(RummyEvent(RummyEvent::INVITE_SENT));
}

void FBManager::postOnFriendsWall(const RummyRequest& request)
{
    const auto& post = request.as<PostOnFriendsWallRequest>();
    // The lambda drops the failure, since `OnFriendsWallPost` takes the answer alone. The friend
    // and payment dialogs below do the same for their callbacks.
    showDialog(
        SocialWebApi::FEED_DIALOG,
        {{"to", post.FBID()}, {"link", newPostLink()}, {"name", post.FBCaption()}, {"description", post.FBMsg()}},
        {this, [this](const Value& answer, const Value&) { OnFriendsWallPost(answer); }});
}

void FBManager::addFriend(const RummyRequest& request)
{
    showDialog(SocialWebApi::FRIEND_DIALOG, {{"id", request.as<AddAsFriendRequest>().FacebookID()}},
               {this, [this](const Value& answer, const Value&) { OnAddedAsFBFriend(answer); }});
}

void FBManager::announceGift(const RummyRequest& request)
{
    // The recipient comes from the game data and not from the request, so `receiverGiftFBID` must
    // be set before the request is sent.
    showDialog(SocialWebApi::REQUEST_DIALOG,
               {{"message", request.as<SentGiftFBNotification>().MessageToPost()},
                {"title", GIFT_TITLE},
                {"to", GameData::get().receiverGiftFBID}},
               {this, &FBManager::OnGiftNitificationSent});
}

void FBManager::OnGiftNitificationSent(const Value& answer, const Value&)
{
    if (!answer.isNone())
        reportAppRequest(answer);
}

void FBManager::buyChips(const RummyRequest& request)
{
    const auto& purchase = request.as<BuyChipsRequest>();
    // Kept for `CreditsCallback`, which gets only the dialog's answer. It holds the price of the
    // purchase started last.
    _creditsToPay = purchase.FBCredit();
    showDialog(SocialWebApi::PAY_DIALOG,
               {{"name", "Kardelo"}, {"credits", _creditsToPay}, {"order_info", purchase.ItemID()}},
               {this, [this](const Value& answer, const Value&) { CreditsCallback(answer); }});
}

void FBManager::CreditsCallback(const Value& answer)
{
    // Revenue is counted only when the answer names an order, so a closed or refused payment adds
    // nothing.
    if (answer.contains("order_id"))
        KontagentManager::trackRevenue(getLoginId(), _creditsToPay);
}

} // namespace kardelo
