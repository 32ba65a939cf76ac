/*
 * Takes the player from the chosen login to a loaded game through a chain of events, where each
 * answer leads to the next request. A social-network login passes through the friend list first,
 * while a guest goes straight to the game server; both paths meet in connectToSfs. From there the
 * order is connection, login, player's data, and then the gift and app user lists. _thingsToLoad
 * counts the answers after the login, and gameLoaded marks that the wait is over. StartUpMonitor
 * is told what is awaited up to the player's data.
 */
#include "client/rummy/inits/ExternalsInit.h"

#include "client/Global.h"
#include "client/Kardelo.h"
#include "client/Settings.h"
#include "client/common/OrvaneGlobal.h"
#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/core/utils/Const.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/FBManager.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/SNManagerFactory.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/externals/sfs/requests/FriendRequests.h"
#include "client/rummy/externals/sfs/requests/GiftRequests.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "client/rummy/player/Player.h"

namespace kardelo {

namespace {

constexpr int MUSIC_LOOPS = 3;

void addProgress(int percent)
{
    Kardelo::getInstance()->dispatchProgress(percent);
}

void expect(const QString& what)
{
    StartUpMonitor::getInstance()->expect(what);
}

void startAnalytics()
{
    // Needs a player to exist, as the id is read from it. The version is the one that GlobalInit
    // took from the start-up values.
    KontagentManager::init(GameData::KontagentApiKey(), Global::player()->FacebookID(), OrvaneGlobal::get().version);
}

QString startUpValue(const QString& key)
{
    return Global::getFlashParam(key).toString();
}

/// Shorter labels and ids are placeholders, which analytics ignore.
bool isMeaningful(const QString& label)
{
    // Two characters fail and three pass.
    return label.size() > 2;
}

void reportTrafficSource()
{
    // Without "st1" there is no source to report, and the fields in GameData keep their values.
    if (Global::getFlashParam("st1").isNone())
        return;
    GameData& data = GameData::get();
    data.st1 = startUpValue("st1");
    data.st2 = startUpValue("st2");
    data.st3 = startUpValue("st3");
    data.type = startUpValue("type");
    KontagentManager::playerEvent("TrafficEvent_" + data.st1);
    // The event above needs only "st1", but the ad report needs all three labels. With "abc", "x"
    // and "def", only TrafficEvent_abc is sent.
    if (isMeaningful(data.st1) && isMeaningful(data.st2) && isMeaningful(data.st3))
        KontagentManager::trakAds(Global::player()->id(), {data.st1, data.st2, data.st3}, data.type);
}

void consumeAppRequests()
{
    const QString ids = startUpValue("requestid");
    // Tracking looks at the whole string, deletion at each id. "12,34" is tracked once and leads
    // to two deletions; "7" is too short to be tracked but is still deleted.
    if (isMeaningful(ids))
        KontagentManager::trackInviteResponse(KontagentManager::correctInviteId(ids));
    // Splitting an empty string gives one empty entry, which would send a deletion request without
    // an id.
    if (ids.isEmpty())
        return;
    for (const QString& id : ids.split(','))
        FBManager::GetInstance()->sendRequest(DeleteFBNotificationRequest(id));
}

} // namespace

void ExternalsInit::execute()
{
    _communicatorObj = Communicator::getInstance();
    // When neither case holds, no connection is begun here.
    if (Global::get().loginOption == Const::FB_LOGIN_OPTION)
        _communicatorObj->addEventListener(RummyEvent::FB_INIT_COMPLETE, this, &ExternalsInit::fbInitialized);
    else if (Global::get().dLoginState == Global::GUEST_LOGIN_ACCEPTED)
        connectGuestToSfs();
    // sfsConnectedSuccessfully takes the login id from this manager, so it has to be set before
    // that event is handled.
    _snUser = SNManagerFactory::getSNManager();
    MainSoundManager::getInstance()->playSound(MainSoundManager::BG, MUSIC_LOOPS);
}

void ExternalsInit::fbInitialized(const FBInitCompleteEvent& event)
{
    LocalStorage::getInstance()->initialize();
    Kardelo::getInstance()->onFbLoading();
    if (!event.FBInitSuccessful() && !Global::get().runInLocalMode)
        return StartUpMonitor::getInstance()->fail("The social network did not start");

    _communicatorObj->addEventListener(RummyEvent::FRIENDLIST_COMPLETE, this, &ExternalsInit::friendListLoaded);
    // In local mode the start-up goes on even if the network did not start, but without this
    // listener, and so without the analytics and reports of friendListIntialized.
    if (event.FBInitSuccessful())
        _communicatorObj->addEventListener(RummyEvent::FRIEND_LIST_INITIALIZED, this,
                                           &ExternalsInit::friendListIntialized);
    expect("the friend list");
    _communicatorObj->sendRequest(RummyRequest(RummyRequest::GET_FRIEND_LIST, RummyRequest::REQUEST_FB));
}

void ExternalsInit::friendListLoaded()
{
    addProgress(Settings::PRELOADER_FRIEND_LIST_LOAD_PERCENT);
    // Heard only once, because another friend list would otherwise connect and log in again.
    _communicatorObj->removeEventListener(RummyEvent::FRIENDLIST_COMPLETE, this, &ExternalsInit::friendListLoaded);
    GameData::get().playerProfileLink = GameData::getFacebookPath(Global::player()->FacebookID());
    connectToSfs();
}

void ExternalsInit::connectGuestToSfs()
{
    Kardelo::getInstance()->onGuestLoading();
    connectToSfs();
    // Guests do not pass through friendListIntialized, which starts the analytics for the other
    // login.
    if (Global::player())
        startAnalytics();
}

void ExternalsInit::connectToSfs()
{
    // The listeners are in place before the request goes out, so no answer can be missed.
    _communicatorObj->addEventListener(RummyEvent::SFS_CONNECTED, this, &ExternalsInit::sfsConnectedSuccessfully);
    _communicatorObj->addEventListener(RummyEvent::SFS_CONNECTION_FAILED, this, [](const ConnectionFailedEvent& event) {
        StartUpMonitor::getInstance()->fail("The game server cannot be reached: " + event.ErrorMessage());
    });
    _communicatorObj->addEventListener(RummyEvent::SFS_CONNECTION_LOST, this, [] {
        // This listener outlives the start-up. Once the monitor has finished, a lost connection is
        // no longer a start-up failure and is passed over here.
        if (const auto monitor = StartUpMonitor::getInstance(); !monitor->isFinished())
            monitor->fail("The connection to the game server was lost");
    });
    expect("the game server");
    _communicatorObj->sendRequest(RummyRequest(RummyRequest::CONNECT_SFS, RummyRequest::REQUEST_SFS));
}

void ExternalsInit::sfsConnectedSuccessfully()
{
    addProgress(Settings::PRELOADER_SFS_CONNECT_LOAD_PERCENT);
    _communicatorObj->addEventListener(RummyEvent::LOGIN_SUCCESSFUL, this, &ExternalsInit::sfsLoginSuccessful);
    expect("the login to the game server");
    _communicatorObj->sendRequest(SFLoginRequest(_snUser->getLoginId()));
}

void ExternalsInit::sfsLoginSuccessful(const LoginSuccessfulEvent& event)
{
    addProgress(Settings::PRELOADER_SFS_LOGIN_LOAD_PERCENT);
    Global::player()->setSfsUser(event.LoggedInUser());

    // The handler registers first, so it hears the two lists while `gameLoaded` is still false, and leaves them alone.
    SFSEventsHandler::getInstance()->initialize();
    _communicatorObj->addEventListener(RummyEvent::PLAYER_INFO_RECEIVED, this, &ExternalsInit::onReceivePlayerInfo);
    _communicatorObj->addEventListener(RummyEvent::PENDING_GIFTS_LOADED, this, &ExternalsInit::onPendingGiftsLoaded);
    _communicatorObj->addEventListener(RummyEvent::RANDOM_APP_USERS_LOADED, this, &ExternalsInit::onAppUsersLoaded);

    // The player's data, and whichever of the two lists comes first.
    _thingsToLoad = 2;
    expect("the player's data");
    _communicatorObj->sendRequest(UserInfoRequest(Global::player()));
}

void ExternalsInit::onReceivePlayerInfo(const PlayerInfoReceivedEvent& event)
{
    // Both lists are requested for a new player too, whose start-up just does not wait for them.
    _communicatorObj->sendRequest(GetReceivedGiftsRequest(Global::player()->FacebookID()));
    _communicatorObj->sendRequest(OnlinePlayerRequest(_communicatorObj->smartFoxClientObj()->onlineBuddiesCount()));
    addProgress(Settings::PRELOADER_PLAYER_INFO_LOAD_PERCENT);
    OrvaneGlobal::get().player = event.PlayerInformation();

    // A new player has neither gifts nor buddies to wait for.
    if (GameData::get().isNewPlayer)
        _thingsToLoad -= 2;
    checkAllInfoIsLoaded();
}

void ExternalsInit::onPendingGiftsLoaded(const PendingGiftsLoadedEvent& event)
{
    // Stored before the check, so that gifts arriving after the start-up still replace the list.
    GameData::get().receivedGiftList = event.PendingGifts();
    if (GameData::get().gameLoaded)
        return;
    addProgress(Settings::PRELOADER_PENDING_GIFTS_LOAD_PERCENT);
    checkAllInfoIsLoaded();
}

void ExternalsInit::onAppUsersLoaded()
{
    // The later of the two lists finds the flag set and must not complete the step a second time.
    if (GameData::get().gameLoaded)
        return;
    addProgress(Settings::PRELOADER_APP_USERS_LOAD_PERCENT);
    checkAllInfoIsLoaded();
}

void ExternalsInit::checkAllInfoIsLoaded()
{
    // Normally the count goes from 2 to 1 with the player's data and to 0 with the first list,
    // which completes the step. For a new player it is lowered to 0 beforehand and drops to -1
    // here, so the player's data alone is enough.
    if (--_thingsToLoad >= 1)
        return;
    // Set before the step completes, so that a list arriving from then on is not counted.
    GameData::get().gameLoaded = true;
    InitAction::execute();
}

void ExternalsInit::friendListIntialized()
{
    addProgress(Settings::PRELOADER_FRIEND_LIST_INIT_LOAD_PERCENT);
    // Has to come first, as the reports below go through the KontagentManager that it initialises.
    startAnalytics();
    reportTrafficSource();
    consumeAppRequests();
    if (const QString streamId = startUpValue("streamid"); isMeaningful(streamId))
        KontagentManager::trackStreamPostResponse(streamId);
}

} // namespace kardelo
