#include "runtime/room/Channel.h"

#include "runtime/core/EventLoop.h"
#include "runtime/room/Frame.h"
#include "runtime/room/Operations.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QWebSocket>

namespace kardelo::room {

Channel::Channel(const QUrl& url, Handlers handlers) : Channel(new QWebSocket, std::move(handlers))
{
    _socket->open(url);
}

Channel::Channel(QWebSocket* socket, Handlers handlers) : _handlers(std::move(handlers)), _socket(socket)
{
    _socket->setParent(QCoreApplication::instance());
    _socket->setMaxAllowedIncomingFrameSize(frame::MAX_BYTES);
    _socket->setMaxAllowedIncomingMessageSize(frame::MAX_BYTES);
    watchSocket();
    _timer.startOnce(HEARTBEAT_INTERVAL, {this, &Channel::onHeartbeat});
}

Channel::~Channel()
{
    releaseSocket();
}

void Channel::watchSocket()
{
    // Ending only schedules its report, so it needs no turn and is safe inside open() and send().
    const auto onTrouble = [this] { end({_socket->errorString()}); };
    QObject::connect(_socket, &QWebSocket::disconnected, onTrouble);
    QObject::connect(_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), onTrouble);
    QObject::connect(_socket, &QWebSocket::textMessageReceived, [this] { fail("Bad frame: it is text"); });
    QObject::connect(_socket, &QWebSocket::connected, [this] { EventLoop::runTurn([this] { onConnected(); }); });
    QObject::connect(_socket, &QWebSocket::binaryMessageReceived,
                     [this](const QByteArray& bytes) { EventLoop::runTurn([&] { onFrame(bytes); }); });
}

void Channel::send(const QString& operation, TypedObject message)
{
    if (_socket && _socket->state() == QAbstractSocket::ConnectedState)
        _socket->sendBinaryMessage(frame::encode(message.put("op", operation)));
}

void Channel::close()
{
    _timer.stop();
    releaseSocket();
}

void Channel::onConnected()
{
    // Moves are small and must not wait for company.
    if (auto* transport = _socket->findChild<QTcpSocket*>())
        transport->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _handlers.onOpened();
}

void Channel::onFrame(const QByteArray& bytes)
{
    _quietBeats = 0;
    TypedObject message;
    QString name;
    try {
        message = frame::decode(bytes);
        name = message.getText("op");
    } catch (const Error& error) {
        return fail(error.message());
    }
    if (name != operation::HEARTBEAT)
        _handlers.onMessage(name, message);
}

void Channel::onHeartbeat()
{
    if (++_quietBeats > MAX_QUIET_BEATS)
        return end({"The other side has gone silent", true});
    // Started anew each time, so that a device that wakes up does not count all its missed beats at once.
    _timer.startOnce(HEARTBEAT_INTERVAL, {this, &Channel::onHeartbeat});
    send(operation::HEARTBEAT);
}

void Channel::end(const Ending& ending)
{
    if (!_socket)
        return;
    releaseSocket();
    _timer.startOnce(0, {this, [this, ending] { _handlers.onEnded(ending); }});
}

void Channel::releaseSocket()
{
    QWebSocket* socket = std::exchange(_socket, nullptr);
    if (!socket)
        return;
    socket->disconnect();
    // While it reports that the other side has gone, a socket still calls itself connected.
    if (socket->isValid())
        socket->close();
    socket->deleteLater();
}

} // namespace kardelo::room
