#include "faults/monkey/SlowLink.h"

#include "localserver/web/WebServices.h"
#include "runtime/room/Operations.h"

#include <QUrl>

namespace kardelo {

using room::Channel;

SlowLink::SlowLink(TestServer& server, unsigned seed)
    : _serverPort(server.roomPort()), _chance(seed), _listener(0, {this, &SlowLink::accept})
{
    server.web().setRoomServer(_listener.port(), server::RoomService::ZONE);
}

void SlowLink::accept(QWebSocket* socket)
{
    const auto onOpened = [this] {
        _isServerOpen = true;
        passToServer();
    };
    _client = make<Channel>(socket, Channel::Handlers{.onMessage = {this, &SlowLink::takeFromClient}});
    _server = make<Channel>(QUrl(QString("ws://127.0.0.1:%1").arg(_serverPort)),
                            Channel::Handlers{{this, onOpened}, {this, &SlowLink::takeFromServer}});
}

void SlowLink::takeFromClient(const QString& operation, const TypedObject& body)
{
    _unsent.push_back({operation, body});
    if (_isServerOpen)
        passToServer();
}

void SlowLink::passToServer()
{
    for (const Message& message : std::exchange(_unsent, {}))
        pass(message, *_server, onRequest);
}

void SlowLink::takeFromServer(const QString& operation, const TypedObject& body)
{
    _held.push_back({operation, body});
    _lastDue = std::max(_lastDue, Clock::elapsed() + drawDelay());
    Clock::schedule(_lastDue, {this, &SlowLink::passToClient});
}

void SlowLink::passToClient()
{
    pass(_held.front(), *_client, onResponse);
    _held.pop_front();
}

Milliseconds SlowLink::drawDelay()
{
    constexpr int LONGEST_STALL = 8000;
    if (_chance.percent(3))
        _lag = _chance.pick<int>({1, 60, 60, 300, 1000, 3000});
    return _chance.below(_chance.percent(2) ? LONGEST_STALL : _lag);
}

void SlowLink::pass(const Message& message, Channel& receiver, const std::vector<Observer>& observers)
{
    if (message.operation == room::operation::EXTENSION) {
        for (const Observer& observer : observers)
            observer(message.body.getText("command"), message.body.getObject("parameters"));
    }
    receiver.send(message.operation, message.body);
}

} // namespace kardelo
