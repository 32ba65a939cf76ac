#include "localserver/rooms/Listener.h"

#include "runtime/core/EventLoop.h"

#include <QTcpSocket>

namespace kardelo::server {

Listener::Listener(int port, Callback<QWebSocket*> onAccepted)
{
    if (!_transport.listen(QHostAddress::LocalHost, port))
        throw Error(QString("Cannot listen on the room port %1: %2").arg(port).arg(_transport.errorString()));

    // The connections are accepted here because the WebSocket server gives no way to switch off their send delay.
    QObject::connect(&_transport, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = _transport.nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            _upgrader.handleConnection(socket);
        }
    });
    QObject::connect(&_upgrader, &QWebSocketServer::newConnection, [this, onAccepted] {
        while (QWebSocket* socket = _upgrader.nextPendingConnection())
            EventLoop::runTurn([&] { onAccepted(socket); });
    });
}

} // namespace kardelo::server
