/*
 * Translates between the client's requests and events and those of the room server. Outgoing
 * requests pass from `sendRequest` to `route`, which turns some into direct room operations and
 * sends the others as extension commands through `sendCommand`. Incoming events reach the handlers
 * registered in the constructor, which raise them again as events of this object, or pass an
 * extension answer to the handler found for its command. Signing in runs in a fixed order:
 * connect, log in, then load the buddy list.
 */
#include "client/rummy/externals/sfs/SmartFoxClient.h"

#include "client/Global.h"
#include "client/common/utils/Guarded.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/events/LobbyEvents.h"
#include "client/rummy/events/TableEvents.h"
#include "client/rummy/externals/sfs/requests/GiftRequests.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/externals/sfs/responses/Response.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "runtime/core/Url.h"
#include "runtime/room/RoomClient.h"

namespace kardelo {

namespace {

constexpr auto DEFAULT_CONFIGURATION = "sfs-config.xml";
constexpr auto QUICK_PLAY_GAME_TYPE = "FP - Quick Play";

/// These concern no table, so they go to the zone wherever the player is.
constexpr const char* ZONE_COMMANDS[] = {RummyRequest::REQUEST_GET_NEIGHBOURS, RummyRequest::REQUEST_ADD_FRIEND,
                                         RummyRequest::REQUEST_INVITE};

bool isZoneCommand(const QString& name)
{
    // Comparing a QString with a C string compares the text, not the pointers.
    return std::ranges::any_of(ZONE_COMMANDS, [&](const char* command) { return name == command; });
}

/// A file that is named without a host lies beside the settings.
QString configurationUrl()
{
    const QString given = Global::getFlashParam("sfsConfigUrl").toString();
    const QString file = given.isEmpty() ? DEFAULT_CONFIGURATION : given;
    // A plain name such as `sfs-config.xml` has no scheme and gets `baseUrl` put directly in
    // front. No separator is added, so a `baseUrl` that names a folder has to end in a slash. A
    // full URL is used as it stands.
    return Url::parse(file).scheme.isEmpty() ? Global::getFlashParam("baseUrl").toString() + file : file;
}

} // namespace

SmartFoxClient::SmartFoxClient(Token) : _server(make<room::RoomClient>())
{
    using namespace room;
    // The handlers are attached before anything can ask `_server` to connect, so they are in place
    // for its first event.
    const auto on = [this](const char* type, auto handler) { _server->addEventListener(type, this, handler); };

    on(ConnectionEvent::CONNECTION, &SmartFoxClient::onConnection);
    on(ConnectionEvent::CONNECTION_LOST, &SmartFoxClient::onConnectionLost);
    on(RoomEvent::LOGIN, &SmartFoxClient::onLogin);
    on(RefusalEvent::LOGIN_ERROR, &SmartFoxClient::onLoginRefused);
    // The login isn't complete without the buddy list, so a buddy error takes the same path as a
    // refused login.
    on(RefusalEvent::BUDDY_ERROR, &SmartFoxClient::onLoginRefused);
    on(RoomEvent::ROOM_JOIN, &SmartFoxClient::handleRoomJoin);
    on(RefusalEvent::ROOM_JOIN_ERROR, &SmartFoxClient::handleRoomJoinError);
    on(RoomEvent::ROOM_ADD, &SmartFoxClient::onRoomAdded);
    on(RoomEvent::ROOM_REMOVE, &SmartFoxClient::onRoomRemove);
    on(MessageEvent::PUBLIC_MESSAGE, &SmartFoxClient::handlePublicMessage);
    on(MessageEvent::ADMIN_MESSAGE, &SmartFoxClient::onGenericMessageReceived);
    on(ExtensionEvent::EXTENSION_RESPONSE, &SmartFoxClient::onExtensionResponse);
    on(BuddyEvent::BUDDY_LIST_INIT, &SmartFoxClient::onBuddyListInit);
    on(BuddyEvent::BUDDY_ONLINE_STATE_UPDATE, &SmartFoxClient::onBuddyListUpdate);
    on(BuddyEvent::BUDDY_VARIABLES_UPDATE, &SmartFoxClient::onBuddyVariableUpdate);
    on(BuddyEvent::BUDDY_ADD, &SmartFoxClient::onBuddyAddUpdate);
    on(InvitationEvent::INVITATION, &SmartFoxClient::onInvitationReceived);
    on(InvitationEvent::INVITATION_REPLY_ERROR, &SmartFoxClient::onInvitationReplyError);
}

std::vector<Ref<room::Room>> SmartFoxClient::getRoomList() const
{
    return _server->roomList();
}

void SmartFoxClient::sendRequest(const RummyRequest& request)
{
    // The whole routing runs inside `guarded`, including the error that `sendCommand` throws for a
    // request without a command.
    guarded("SmartFoxClient.sendRequest", [&] { route(request); });
}

void SmartFoxClient::route(const RummyRequest& request)
{
    const QString& name = request.RequestType();
    if (name == RummyRequest::CONNECT_SFS) {
        _server->connectUsingConfiguration(configurationUrl());
    } else if (name == RummyRequest::REQUEST_SFS_LOGIN) {
        _server->login(request.as<SFLoginRequest>().FacebookID());
    } else if (name == RummyRequest::REQUEST_JOIN_GAME_ROOM) {
        const auto& join = request.as<JoinGameRoomRequest>();
        _server->joinRoom(join.RoomID(), join.Password(), join.IsSpectator());
    } else if (name == RummyRequest::REQUEST_LEAVE_ROOM) {
        _server->leaveRoom(request.as<QuitRoomRequest>().RoomToLeave());
    } else if (name == RummyRequest::REQUEST_CHAT_MSG) {
        const auto& chat = request.as<ChatMsgRequest>();
        _server->sendPublicMessage(chat.Message(), chat.TargetRoom());
    } else if (name == RummyRequest::REQUEST_JOIN_ME) {
        // This command goes to the room named in the request, because the player's last joined
        // room may be another one or none.
        sendCommand(request, request.as<JoinMeRequest>().RoomToJoin());
    } else if (name == RummyRequest::REQUEST_QUIT_TO_LOBBY) {
        sendCommand(request, request.as<QuitToLobbyRequest>().RoomToLeave());
    } else if (name == RummyRequest::REQUEST_GIFT) {
        const auto& gift = request.as<GiftRequest>();
        sendCommand(gift, _server->lastJoinedRoom());
        // A gift to oneself also changes the player's own inventory. The update is routed as a
        // second request, after the gift command has been sent.
        if (gift.GiftTarget() == GiftRequest::GIFT_SELF)
            route(UpdateInventoryRequest(true, gift.GiftInformation(), GameData::get().isInGame));
    } else {
        // A null room addresses the zone. Other commands go to the last joined room, which is
        // itself null when there is none, for example after `onRoomRemove` has cleared it.
        sendCommand(request, isZoneCommand(name) ? nullptr : _server->lastJoinedRoom());
    }
}

void SmartFoxClient::sendCommand(const RummyRequest& request, const Ref<room::Room>& room)
{
    const QString command = request.ExtensionRequestString();
    // The check comes before sending, so a request type that has neither a branch in `route` nor a
    // command name fails here with its name in the message.
    if (command.isEmpty())
        throw Error(QString("\"%1\" is no command of the game server").arg(request.RequestType()));
    // A request without data still sends an empty object, so the server gets parameters in either
    // case.
    _server->sendExtensionRequest(command, request.dataToSend().value_or(room::TypedObject()), room);
}

void SmartFoxClient::onConnection(const room::ConnectionEvent& event)
{
    if (event.success)
        dispatchEvent(RummyEvent(RummyEvent::SFS_CONNECTED));
    else
        dispatchEvent(ConnectionFailedEvent(event.errorMessage));
}

void SmartFoxClient::onConnectionLost(const room::ConnectionEvent& event)
{
    dispatchEvent(ConnectionLostEvent(event.reason));
}

void SmartFoxClient::onLogin()
{
    // The login counts as done only once the buddy list is there.
    _server->initBuddyList();
}

void SmartFoxClient::onLoginRefused(const room::RefusalEvent& event)
{
    StartUpMonitor::getInstance()->fail("The game server refused the login: " + event.errorMessage);
}

void SmartFoxClient::handlePublicMessage(const room::MessageEvent& event)
{
    const room::TypedObject& variables = event.sender->variables;
    // A message whose sender has no `UserFName` is dropped without an event. With the name "Asha"
    // and the message "hi", the event carries "Asha: hi".
    if (variables.hasValue("UserFName"))
        dispatchEvent(ChatMsgEvent(variables.getText("UserFName") + ": " + event.message));
}

void SmartFoxClient::onGenericMessageReceived(const room::MessageEvent& event)
{
    dispatchEvent(AdminMessageReceived(event.message, "Admin Message"));
}

void SmartFoxClient::handleRoomJoin(const room::RoomEvent& event)
{
    dispatchEvent(RoomJoinEvent(event.room, _server->mySelf()));
}

void SmartFoxClient::handleRoomJoinError()
{
    // The flag is cleared before the event goes out, so listeners no longer see a join under way.
    GameData::get().isJoinRoomClicked = false;
    dispatchEvent(RummyEvent(RummyEvent::ROOM_JOIN_FAILED));
}

void SmartFoxClient::onRoomAdded()
{
    dispatchEvent(RummyEvent(RummyEvent::ROOM_ADDED_REMOVE_EVENT));
}

void SmartFoxClient::onRoomRemove(const room::RoomEvent& event)
{
    const Ref<room::Room> lastJoined = _server->lastJoinedRoom();
    // Rooms are matched by name. Without this reset, `route` would go on addressing commands to a
    // room that has been removed.
    if (lastJoined && lastJoined->name == event.room->name)
        _server->setLastJoinedRoom(nullptr);

    const room::TypedObject& variables = event.room->variables;
    // Quick play rooms and rooms without a `GameTypeName` disappear without an event, whereas
    // `onRoomAdded` announces each new room whatever its type.
    if (variables.hasValue("GameTypeName") && variables.getText("GameTypeName") != QUICK_PLAY_GAME_TYPE)
        dispatchEvent(RummyEvent(RummyEvent::ROOM_ADDED_REMOVE_EVENT));
}

void SmartFoxClient::onExtensionResponse(const room::ExtensionEvent& event)
{
    // A command that has no handler is ignored. The handler gets this client inside a `Response`,
    // which is a friend of the class and can therefore use its private members.
    if (const Response::Handler handle = Response::handlerOf(event.command))
        guarded("SmartFoxClient.onExtensionResponse " + event.command,
                [&] { handle(Response(*this, event.parameters)); });
}

} // namespace kardelo
