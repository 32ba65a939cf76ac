#pragma once

#include "runtime/core/Callback.h"

#include <QTcpServer>
#include <QWebSocketServer>

namespace kardelo::server {

/// Accepts WebSockets on a loopback port.
class Listener {
public:
    /// Throws when the port cannot be had. `onAccepted` takes over each socket.
    Listener(int port, Callback<QWebSocket*> onAccepted);

    int port() const { return _transport.serverPort(); }

private:
    QTcpServer _transport;
    QWebSocketServer _upgrader{{}, QWebSocketServer::NonSecureMode};
};

} // namespace kardelo::server
