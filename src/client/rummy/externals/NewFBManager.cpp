/*
 * Signs the player in and shows dialogs through the device's own client of the social network. The
 * methods only ask; the answers come back as reports to the listeners that `Initialize` attaches.
 * The login leads to `onLoggedIn`, which asks for the profile, and `onResponse` then signs the
 * player in. The start-up monitor is told what is awaited and what went wrong.
 */
#include "client/rummy/externals/NewFBManager.h"

#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/core/utils/Const.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/RummyEvent.h"
#include "client/rummy/externals/OwnInstance.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "runtime/device/SocialClient.h"
#include "runtime/device/SocialWebApi.h"

namespace kardelo {

using device::SocialClient;
using device::SocialReport;

Ref<NewFBManager> NewFBManager::GetInstance()
{
    return ownInstance<NewFBManager>();
}

void NewFBManager::Initialize()
{
    const auto monitor = StartUpMonitor::getInstance();
    // Leaving here keeps `_client` null, and `sendRequest` then drops whatever needs a client.
    if (!SocialClient::isSupported())
        return monitor->fail("This device has no client of the social network");

    _client = SocialClient::create();
    if (_client->isNetworkSupported())
        _client->init(APP_ID(), "");

    // A cancelled or failed dialog and a logout change nothing.
    _client->addEventListener(SocialReport::LOGGED_IN, this, &NewFBManager::onLoggedIn);
    _client->addEventListener(SocialReport::REQUEST_RESPONSE, this, &NewFBManager::onResponse);
    _client->addEventListener(SocialReport::DIALOG_FINISHED, this, &NewFBManager::onDialogFinished);
    _client->addEventListener(SocialReport::REQUEST_FAILED, this, &NewFBManager::onFailure);
    // A failed and a cancelled login end alike: both go straight to the monitor, without passing
    // through this class.
    _client->addEventListener(SocialReport::LOGIN_FAILED, monitor.get(), &StartUpMonitor::abortLogin);
    _client->addEventListener(SocialReport::LOGIN_CANCELLED, monitor.get(), &StartUpMonitor::abortLogin);
    // Sent last, so that the listeners are in place before the login can report anything.
    sendRequest(RummyRequest(RummyRequest::LOG_ME_IN, RummyRequest::REQUEST_FB));
}

void NewFBManager::sendRequest(const RummyRequest& request)
{
    // The order matters, because the values are compared: each level includes those before it.
    enum class Needs { Nothing, Client, Login };
    // A type without a row, such as `BUY_CHIPS`, is ignored.
    constexpr struct {
        const char* name;
        Needs needs;
        void (NewFBManager::*carryOut)(const RummyRequest&);
    } ROUTES[] = {
        {RummyRequest::LOG_ME_IN, Needs::Client, &NewFBManager::logIn},
        {RummyRequest::LOG_ME_OUT, Needs::Client, &NewFBManager::logOut},
        {RummyRequest::GET_MY_PERSONAL_DATA, Needs::Login, &NewFBManager::requestProfile},
        {RummyRequest::GET_FRIEND_LIST, Needs::Login, &NewFBManager::requestFriends},
        {RummyRequest::SEND_INVITE, Needs::Login, &NewFBManager::invite},
        {RummyRequest::SEND_GROUP_INVITE, Needs::Login, &NewFBManager::invite},
        {RummyRequest::SEND_GIFT_NOTIFICATION, Needs::Login, &NewFBManager::announceGift},
        {RummyRequest::POST_ONTO_MY_WALL, Needs::Login, &NewFBManager::post},
        {RummyRequest::DELETE_FB_NOTIFICATION_REQUEST, Needs::Nothing, &NewFBManager::deleteAppRequest},
    };

    for (const auto& route : ROUTES) {
        if (request.RequestType() != route.name)
            continue;
        // The methods use `_client` without testing it, so this check is what protects them. With
        // a client but no login, `LOG_ME_OUT` runs and `GET_FRIEND_LIST` is dropped without a
        // report. Deleting an app request needs neither and runs even before `Initialize`.
        const Needs available = !_client ? Needs::Nothing : _client->isAuthenticated() ? Needs::Login : Needs::Client;
        if (route.needs <= available)
            (this->*route.carryOut)(request);
    }
}

void NewFBManager::logIn(const RummyRequest&)
{
    // With a login in place no new report would follow, so the monitor is not told to wait.
    if (_client->isAuthenticated())
        return;
    // Comes before the login starts, so the monitor is already waiting when an answer arrives.
    StartUpMonitor::getInstance()->waitForPlayer();
    _client->authenticate(READ_PERMISSIONS);
}

void NewFBManager::logOut(const RummyRequest&)
{
    _client->logout();
}

void NewFBManager::requestProfile(const RummyRequest&)
{
    _client->requestMyProfile();
    // Only an unset kind is filled in, so an earlier choice is kept. The profile is a copy, and
    // the change counts only once it is stored.
    if (auto profile = LocalStorage::getInstance()->localuserprofile(); profile._loggedInAs == 0) {
        profile._loggedInAs = Const::FB_LOGIN_OPTION;
        LocalStorage::getInstance()->setLocaluserprofile(profile);
    }
}

void NewFBManager::requestFriends(const RummyRequest&)
{
    _client->requestMyFriends(Value::map({{"fields", "installed,first_name"}}));
}

// Serves both kinds of invitation with the same fixed text. Nothing is read from the request, and
// no recipient is passed on.
void NewFBManager::invite(const RummyRequest&)
{
    _client->showRequestDialog(INVITATION_MESSAGE, INVITATION_TITLE);
}

void NewFBManager::announceGift(const RummyRequest& request)
{
    // The recipient must be in the game data before this request is sent.
    _client->showRequestDialog(request.as<SentGiftFBNotification>().MessageToPost(), GIFT_TITLE,
                               GameData::get().receiverGiftFBID);
}

void NewFBManager::post(const RummyRequest& request)
{
    const auto& post = request.as<PostOnWallRequest>();
    _client->showFeedDialog({"Kardelo on Android", post.Caption(), "Play Kardelo on your favourite mobile",
                             post.MessageToPost(), newPostLink(), post.ImagePath()});
}

void NewFBManager::onLoggedIn()
{
    // The profile is announced to the monitor before it is asked for.
    StartUpMonitor::getInstance()->expect("the social network");
    sendRequest(RummyRequest(RummyRequest::GET_MY_PERSONAL_DATA, RummyRequest::REQUEST_FB));
}

void NewFBManager::onResponse(const SocialReport& report)
{
    // Reports without a list of people have nothing to offer here.
    if (!report.friends)
        return;

    // The player's own profile also comes as a list, with the player at its front. An empty one is
    // passed over.
    if (report.graphPath == "me" && !report.friends->empty()) {
        const auto& me = report.friends->front();
        signIn(me.id, me.name, me.gender, me.email, me.properties["birthday"].toString(), me.locationName);
    } else if (report.graphPath == "me/friends") {
        auto& data = GameData::get();
        // Both lists are emptied first, so a repeated answer replaces the friends instead of
        // adding them again.
        data.RummyFriends.clear();
        data.NonRummyFriends.clear();
        for (const auto& person : *report.friends)
            (person.installed ? data.RummyFriends : data.NonRummyFriends).push_back({person.id, person.name});
        dispatchEvent(RummyEvent(RummyEvent::FRIENDLIST_COMPLETE));
    }
}

void NewFBManager::onDialogFinished(const SocialReport& report)
{
    // Only a finished request dialog has an app request to report. A finished feed dialog needs
    // nothing more.
    if (report.dialogType == device::SocialWebApi::REQUEST_DIALOG)
        reportAppRequest(report.data);
}

void NewFBManager::onFailure(const SocialReport& report)
{
    // The path in the message tells a failed profile request from a failed friend list.
    StartUpMonitor::getInstance()->fail("The social network did not answer \"" + report.graphPath +
                                        "\": " + report.data.toString());
}

} // namespace kardelo
