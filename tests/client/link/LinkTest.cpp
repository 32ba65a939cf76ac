/*
 * Sets up the client's hub against a local server and gives tests short calls to drive it. The
 * constructor fills the global player and start-up values, installs the note-taking account
 * manager and subscribes `record` to the server event types before anything connects. After that
 * `send` works from the client's end and `push` from the server's, and both settle before they
 * return, so a test can read the results on its next line.
 */
#include "client/link/LinkTest.h"

#include "client/Global.h"
#include "client/common/OrvaneGlobal.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/externals/SNManagerFactory.h"
#include "client/rummy/externals/sfs/requests/FriendRequests.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/player/Player.h"
#include "localserver/web/WebServices.h"

namespace kardelo {

void RecordingAccount::Initialize()
{
    ++initializeCount;
}

void RecordingAccount::sendRequest(const RummyRequest& request)
{
    requests.append(request.toString());
}

LinkTest::LinkTest()
{
    OrvaneGlobal::get().player = make<Player>("asha", "Asha", "female", "asha@example.org", "1 May", "IND");
    // The hub is to find its server through this address, so it has to be set before `logIn`
    // connects.
    setStartUpValue("sfsConfigUrl", server.web().address() + "/rummy/sfs-config.xml");
    setStartUpValue("baseUrl", "base/");
    SNManagerFactory::setSNManager(account);
    for (const QString& type : serverEventTypes())
        hub()->addEventListener(type, this, &LinkTest::record);
}

void LinkTest::setStartUpValue(const QString& key, const QString& value)
{
    OrvaneGlobal::get().flashVars.set(key, value);
}

void LinkTest::send(const RummyRequest& request)
{
    hub()->sendRequest(request);
    settle();
}

void LinkTest::push(const QString& command, const TypedObject& keys)
{
    server.push(command, keys, "asha");
    settle();
}

void LinkTest::logIn()
{
    send(RummyRequest(RummyRequest::CONNECT_SFS, RummyRequest::REQUEST_SFS));
    send(SFLoginRequest("asha"));
}

void LinkTest::startUp()
{
    server.editPlayer("asha");
    logIn();
    send(UserInfoRequest(Global::player()));
    send(OnlinePlayerRequest(client()->onlineBuddiesCount()));
    takeEvents();
    takeRequests();
}

Ref<server::ServerRoom> LinkTest::createRoom(const QString& name, const TypedObject& variables)
{
    const auto made = server.rooms().createRoom({.name = name, .isPermanent = true, .variables = variables});
    settle();
    return made;
}

Ref<room::Room> LinkTest::enterRoom(const QString& name)
{
    createRoom(name);
    send(JoinGameRoomRequest(name, true));
    takeEvents();
    return listedRoom(name);
}

Ref<room::Room> LinkTest::listedRoom(const QString& name) const
{
    for (const Ref<room::Room>& listed : hub()->getRoomList()) {
        if (listed->name == name)
            return listed;
    }
    // A null reference tells the caller that no listed room has the name.
    return {};
}

QStringList LinkTest::takeRequests()
{
    const QStringList commands = server.receivedCommands();
    // Clearing after the copy makes each call report just what came since the one before.
    server.forgetReceived();
    return commands;
}

void LinkTest::record(const Event& event)
{
    _events.append(textOf(event));
    // `takeEvents` empties the texts but not these clones, so `latest` can still find an event
    // from before it.
    _kept.push_back(event.clone());
}

} // namespace kardelo
