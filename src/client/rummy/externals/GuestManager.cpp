/*
 * Logs a guest in at the back end over HTTP and makes the player from the answer. `guestInit`
 * stores the identity and passes it to `logIn`, whose answer goes to `onAnswer`. The subclass must
 * have set `_identity` before that. `dLoginState` records the progress: sent, then accepted or
 * refused.
 */
#include "client/rummy/externals/GuestManager.h"

#include "client/Global.h"
#include "client/common/OrvaneGlobal.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/core/utils/Const.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/sfs/requests/RummyRequest.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "client/rummy/player/Player.h"
#include "runtime/net/HttpLoader.h"

namespace kardelo {

GuestManager::GuestManager(int deviceKind)
    : _profile(LocalStorage::getInstance()->localuserprofile()), _deviceKind(deviceKind)
{
}

void GuestManager::Initialize()
{
    if (Global::get().runInLocalMode)
        sendRequest(RummyRequest(RummyRequest::GET_MY_PERSONAL_DATA, RummyRequest::REQUEST_Guest));
}

// Read from the player and not from `_identity`, so a player must exist before this is called.
QString GuestManager::getLoginId() const
{
    return Global::player()->FacebookID();
}

void GuestManager::guestInit()
{
    if (_profile._loggedInID != _identity) {
        // The profile is read afresh, because `_profile` dates from construction and writing it
        // back would undo changes stored since.
        auto profile = LocalStorage::getInstance()->localuserprofile();
        profile._loggedInID = _identity;
        LocalStorage::getInstance()->setLocaluserprofile(profile);
    }
    logIn(_identity);
}

void GuestManager::logIn(const QString& identity)
{
    // The failure's own text would quote the address, and the identity in it is all that a guest logs in with.
    const auto onError = [](const HttpFailure& failure) {
        StartUpMonitor::getInstance()->fail(QString("The guest login failed with status %1").arg(failure.status));
    };
    HttpLoader::load(
        {Global::baseRORURL() + "/rummy/glogin", {{"extid", identity}, {"did", QString::number(_deviceKind)}}},
        {.onComplete = {this, &GuestManager::onAnswer}, .onError = {this, onError}});
    Global::get().dLoginState = Global::GUEST_LOGIN_SENT;
}

void GuestManager::onAnswer(const HttpResponse& response)
{
    const Value answer = Utilities::jsonObject(response.text());
    // Only an explicit "error" counts as a refusal. Any other status but "ok", or none at all, is
    // reported as a failure.
    if (answer["status"] == "error") {
        Global::get().dLoginState = Global::GUEST_LOGIN_REFUSED;
        return StartUpMonitor::getInstance()->abortLogin();
    }
    if (answer["status"] != "ok")
        return StartUpMonitor::getInstance()->fail("The answer to the guest login makes no sense");

    const QString userId = answer["user_id"].toString();
    recordLogin(userId);
    // The player must be made before `onLoggedIn`, which may use it.
    OrvaneGlobal::get().player =
        make<Player>(_identity, answer["name"].toString(), "male", _identity, QString::number(_creationTime), "IND");
    GameData::get().playerProfileLink = answer["icon"].toString();
    onLoggedIn(userId);
    // Set before the event, so listeners already find the login accepted.
    Global::get().dLoginState = Global::GUEST_LOGIN_ACCEPTED;
    dispatchEvent(Event(WEB_SERVICE_LOGIN));
}

// Fills only what is still unset: an empty login id and a kind of 0 are both filled at the first
// login. The next one finds nothing to change and skips the write.
void GuestManager::recordLogin(const QString& userId) const
{
    const auto storage = LocalStorage::getInstance();
    const LocalUserProfile stored = storage->localuserprofile();
    LocalUserProfile profile = stored;
    if (profile._loggedInID.isEmpty())
        profile._loggedInID = userId;
    // A guest is stored as this kind on every platform.
    if (profile._loggedInAs == 0)
        profile._loggedInAs = Const::ANDROID_LOGIN_OPTION;
    if (profile != stored)
        storage->setLocaluserprofile(profile);
}

} // namespace kardelo
