/*
 * Runs one session with the server over a Channel. _channel is set from connect() until onEnded(),
 * and _isConnected only from onOpened() until onEnded(), so requests made before the link opens
 * are dropped. Requests only send; rooms, buddies and the own user change when the server's
 * messages come in through onMessage() and Inbox. A lost, failed or requested end passes through
 * onEnded(), which raises the event for it.
 */
#include "runtime/room/RoomClient.h"

#include "runtime/core/Log.h"
#include "runtime/core/Xml.h"
#include "runtime/net/HttpLoader.h"
#include "runtime/room/Channel.h"
#include "runtime/room/Inbox.h"
#include "runtime/room/Operations.h"

#include <QUrl>

namespace kardelo::room {

namespace {

template<class T>
Ref<T> findByName(const std::vector<Ref<T>>& list, const QString& name)
{
    const auto found = std::ranges::find_if(list, [&](const Ref<T>& item) { return item->name == name; });
    return found == list.end() ? nullptr : *found;
}

void trace(const char* direction, const QString& operation, TypedObject message)
{
    // The message came by value, so this changes the log line and not what is sent.
    message.remove("password");
    Log::info(QString("Room link %1 %2 %3").arg(direction, operation, TypedValue(message).toString()));
}

} // namespace

ServerAddress ServerAddress::fromXml(const QString& text)
{
    constexpr int HIGHEST_PORT = 65'535;
    const Xml root = Xml::parse(text);
    const auto field = [&](const char* name) { return root.child(name).text().trimmed(); };
    const ServerAddress address{field("host"), field("port").toInt(), field("zone"), field("secure") == "true"};
    // toInt() gives 0 for text that is no number, so the range check catches "abc" as well as
    // 70000.
    if (address.host.isEmpty() || address.zone.isEmpty() || address.port < 1 || address.port > HIGHEST_PORT)
        throw Error("The server configuration needs a host, a port and a zone");
    return address;
}

RoomClient::RoomClient() = default;
RoomClient::~RoomClient() = default;

void RoomClient::connectUsingConfiguration(const QString& url)
{
    HttpLoader::load({url},
                     {.onComplete = {this, [this](const HttpResponse& response) { onConfiguration(response.text()); }},
                      .onError = {this, [this](const HttpFailure& failure) { onEnded(failure.reason, {}); }}});
}

void RoomClient::onConfiguration(const QString& text)
{
    ServerAddress address;
    try {
        address = ServerAddress::fromXml(text);
    } catch (const Error& error) {
        return onEnded(error.message(), {});
    }
    connect(address);
}

void RoomClient::connect(const ServerAddress& address)
{
    // This also holds while a link is still opening: the second call is ignored, without an event.
    if (_channel)
        return;
    QUrl url;
    url.setScheme(address.isSecure ? "wss" : "ws");
    url.setHost(address.host);
    url.setPort(address.port);
    _zone = address.zone;

    const auto onChannelEnded = [this](const Channel::Ending& ending) {
        // Silence is noticed about 30 to 40 seconds after the last frame, at the fourth heartbeat
        // without one.
        onEnded(ending.problem, ending.wasSilent ? ConnectionEvent::REASON_IDLE : ConnectionEvent::REASON_UNKNOWN);
    };
    _channel = make<Channel>(
        url, Channel::Handlers{{this, &RoomClient::onOpened}, {this, &RoomClient::onMessage}, {this, onChannelEnded}});
}

void RoomClient::disconnect()
{
    if (!_channel)
        return;
    _channel->close();
    // close() reports nothing, so the event is raised here, on a later turn. Until then
    // isConnected() keeps its value and connect() is ignored. The check drops the event if the
    // channel has been let go by then, as after a second disconnect() call.
    callLater({this, [this, closed = WeakRef<Channel>(_channel)] {
                   if (closed && closed == _channel)
                       onEnded("Disconnected", ConnectionEvent::REASON_MANUAL);
               }});
}

void RoomClient::login(const QString& userName)
{
    send(operation::LOGIN, {{"zone", _zone}, {"name", userName}});
}

void RoomClient::joinRoom(const QString& name, const QString& password, bool asSpectator)
{
    send(operation::JOIN_ROOM, {{"room", name}, {"password", password}, {"asSpectator", asSpectator}});
}

void RoomClient::leaveRoom(const Ref<Room>& room)
{
    sendToRoom(operation::LEAVE_ROOM, room);
}

void RoomClient::spectatorToPlayer(const Ref<Room>& room)
{
    sendToRoom(operation::SPECTATOR_TO_PLAYER, room);
}

void RoomClient::sendPublicMessage(const QString& message, const Ref<Room>& room)
{
    sendToRoom(operation::PUBLIC_MESSAGE, room, {{"text", message}});
}

void RoomClient::sendExtensionRequest(const QString& command, const TypedObject& parameters, const Ref<Room>& room)
{
    // sendToRoom() would put in the last joined room, so a request for the zone cannot go through
    // it.
    send(operation::EXTENSION, {{"room", room ? room->name : ""}, {"command", command}, {"parameters", parameters}});
}

Ref<Room> RoomClient::roomByName(const QString& name) const
{
    return findByName(_rooms, name);
}

void RoomClient::initBuddyList()
{
    send(operation::BUDDY_LIST);
}

std::vector<Ref<Buddy>> RoomClient::onlineBuddies() const
{
    auto online = _buddies;
    std::erase_if(online, [](const Ref<Buddy>& buddy) { return !buddy->isOnline; });
    return online;
}

Ref<Buddy> RoomClient::buddyByName(const QString& name) const
{
    return findByName(_buddies, name);
}

void RoomClient::replyToInvitation(const Ref<Invitation>& invitation, InvitationReply reply,
                                   const TypedObject& parameters)
{
    // Refuse and Expired both go out as not accepted.
    send(operation::INVITATION_REPLY,
         {{"id", invitation->id}, {"accepted", reply == InvitationReply::Accept}, {"parameters", parameters}});
}

void RoomClient::send(const QString& operation, const TypedObject& message)
{
    // Logged before the check, so a dropped request shows up too.
    if (_debug)
        trace("->", operation, message);
    if (_isConnected)
        _channel->send(operation, message);
}

void RoomClient::sendToRoom(const QString& operation, const Ref<Room>& room, TypedObject message)
{
    // With neither a given room nor a last joined one, nothing is sent or logged.
    if (const Ref<Room> target = room ? room : _lastJoinedRoom)
        send(operation, message.put("room", target->name));
}

void RoomClient::onOpened()
{
    // Set before the event, so that a listener can call login() at once.
    _isConnected = true;
    ConnectionEvent event(ConnectionEvent::CONNECTION);
    event.success = true;
    dispatchEvent(event);
}

void RoomClient::onMessage(const QString& operation, const TypedObject& message)
{
    if (_debug)
        trace("<-", operation, message);
    if (operation == operation::GOODBYE)
        return onEnded("The server has ended the session", message.getText("reason"));

    // Read apart from the dispatch, so that a listener's error is not taken for a bad message.
    Ref<Event> event;
    try {
        event = Inbox(*this, message).read(operation);
    } catch (const Error& error) {
        // fail() only schedules the report, which comes back later as onEnded() with
        // REASON_UNKNOWN.
        return _channel->fail(error.message());
    }
    if (event)
        dispatchEvent(*event);
}

void RoomClient::onEnded(const QString& problem, const QString& reason)
{
    // Both members are reset before the event, so that a listener may connect() again from inside
    // it. Closing the old channel also stops its timer, so it cannot report a second end.
    if (const auto channel = std::exchange(_channel, nullptr))
        channel->close();
    // A link that never opened gives CONNECTION with an error; one that was open gives
    // CONNECTION_LOST.
    const bool wasConnected = std::exchange(_isConnected, false);
    ConnectionEvent event(wasConnected ? ConnectionEvent::CONNECTION_LOST : ConnectionEvent::CONNECTION);
    event.errorMessage = problem;
    event.reason = reason;
    dispatchEvent(event);
}

} // namespace kardelo::room
