#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace kardelo {

/// A port on loopback at which the test itself speaks HTTP, so that it can also do what no proper server would.
class RawServer {
public:
    /// `serve` is called whenever bytes have arrived on a connection.
    explicit RawServer(const std::function<void(QTcpSocket&)>& serve)
    {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this, serve] {
            QTcpSocket* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [serve, socket] { serve(*socket); });
        });
    }

    QString url(const QString& path) const { return QString("http://127.0.0.1:%1").arg(_server.serverPort()) + path; }

private:
    QTcpServer _server;
};

} // namespace kardelo
