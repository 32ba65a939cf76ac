#pragma once

#include "faults/monkey/Chance.h"
#include "localserver/rooms/Listener.h"
#include "runtime/room/Channel.h"
#include "support/TestServer.h"

namespace kardelo {

/// Stands between the client and the room server, and holds each of the server's messages back for a random time.
/// None overtakes another, as on a real socket.
class SlowLink : public Object {
public:
    /// Hears an extension request or response, with its command and parameters.
    using Observer = Callback<const QString&, const TypedObject&>;

    /// From now on the web services send the client here.
    SlowLink(TestServer& server, unsigned seed);

    /// True when the client has heard all that the server has said.
    bool isDrained() const { return _held.empty(); }

    /// Called just before the server gets a request, and just before the client gets a response.
    std::vector<Observer> onRequest;
    std::vector<Observer> onResponse;

private:
    struct Message {
        QString operation;
        TypedObject body;
    };

    void accept(QWebSocket* socket);
    void takeFromClient(const QString& operation, const TypedObject& body);
    void passToServer();
    void takeFromServer(const QString& operation, const TypedObject& body);
    void passToClient();
    Milliseconds drawDelay();
    static void pass(const Message& message, room::Channel& receiver, const std::vector<Observer>& observers);

    int _serverPort;
    Chance _chance;
    server::Listener _listener;
    Ref<room::Channel> _client;
    Ref<room::Channel> _server;
    bool _isServerOpen = false;
    std::vector<Message> _unsent;
    std::deque<Message> _held;
    Milliseconds _lastDue = 0;
    /// The usual delay, which changes now and then.
    int _lag = 60;
};

} // namespace kardelo
