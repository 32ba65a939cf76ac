/*
 * Stands between one client and the server and passes frames both ways through optional filters. A
 * new client replaces the old link and ends any silence, and its frames wait until the server's
 * side is open. When one side closes, the other is closed too, unless the relay is silent.
 */
#include "faults/Relay.h"

#include <QCoreApplication>
#include <QTcpSocket>

namespace kardelo {

void Relay::DeleteLater::operator()(QWebSocket* socket) const
{
    // Comes first, or closing would call passOnEnd() and cut again.
    socket->disconnect();
    if (socket->isValid())
        socket->close();
    // A filter may cut the link while this very socket is still delivering a frame, so it cannot
    // be deleted at once.
    socket->deleteLater();
}

Relay::Relay(int serverPort) : _serverPort(serverPort), _listener(0, {this, &Relay::accept}) {}

void Relay::cut()
{
    _client.reset();
    _server.reset();
    _early.clear();
}

void Relay::accept(QWebSocket* client)
{
    cut();
    _isSilent = false;
    _client.reset(client);
    _server.reset(new QWebSocket);
    for (QWebSocket* socket : {_client.get(), _server.get()}) {
        socket->setParent(QCoreApplication::instance());
        QObject::connect(socket, &QWebSocket::disconnected, [this] { passOnEnd(); });
    }

    QObject::connect(_client.get(), &QWebSocket::binaryMessageReceived, [this](const QByteArray& frame) {
        if (onClientSent)
            onClientSent(frame);
        if (_server->state() == QAbstractSocket::ConnectedState)
            pass(frame, toServer, _server);
        else
            _early << frame;
    });
    QObject::connect(_server.get(), &QWebSocket::binaryMessageReceived,
                     [this](const QByteArray& frame) { pass(frame, toClient, _client); });
    QObject::connect(_server.get(), &QWebSocket::connected, [this] {
        _server->findChild<QTcpSocket*>()->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // A filter that cuts the link clears _early, so the loop needs a list of its own.
        for (const QByteArray& frame : std::exchange(_early, {}))
            pass(frame, toServer, _server);
    });
    _server->open(QUrl(QString("ws://127.0.0.1:%1").arg(_serverPort)));
}

void Relay::pass(const QByteArray& frame, const Filter& filter, const Socket& receiver)
{
    const std::optional<QByteArray> passed = filter ? filter(frame) : frame;
    // Checked after the filter, which may have cut or silenced the link. The receiver is a
    // reference to the member, so it is then seen to be empty.
    if (!passed || !receiver || _isSilent)
        return;
    receiver->sendBinaryMessage(*passed);
    if (&receiver == &_client && onClientGot)
        onClientGot(*passed);
}

void Relay::passOnEnd()
{
    if (!_isSilent)
        cut();
}

} // namespace kardelo
