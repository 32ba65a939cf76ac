#pragma once

#include "localserver/rooms/Listener.h"
#include "runtime/core/Object.h"

#include <QWebSocket>

namespace kardelo {

/// Stands in the room link between one client and the server, where it can change frames, swallow them or cut the link.
class Relay : public Object {
public:
    /// Gets each frame, and gives what is passed on in its place, if anything.
    using Filter = std::function<std::optional<QByteArray>(const QByteArray&)>;

    explicit Relay(int serverPort);

    int port() const { return _listener.port(); }

    /// Hands the client a frame that a filter has held back.
    void sendToClient(const QByteArray& frame) { pass(frame, {}, _client); }
    /// Closes both ends without a word.
    void cut();
    /// Both ends stay open, and nothing passes any more until the next client connects.
    void fallSilent() { _isSilent = true; }

    Filter toServer;
    Filter toClient;
    /// Hears each frame as the client sent it, before `toServer`.
    std::function<void(const QByteArray&)> onClientSent;
    /// Hears each frame as the client got it, after `toClient`.
    std::function<void(const QByteArray&)> onClientGot;

private:
    struct DeleteLater {
        void operator()(QWebSocket* socket) const;
    };
    using Socket = std::unique_ptr<QWebSocket, DeleteLater>;

    void accept(QWebSocket* client);
    void pass(const QByteArray& frame, const Filter& filter, const Socket& receiver);
    void passOnEnd();

    int _serverPort;
    server::Listener _listener;
    Socket _client;
    Socket _server;
    /// What the client has sent before the server's end was open.
    QByteArrayList _early;
    bool _isSilent = false;
};

} // namespace kardelo
