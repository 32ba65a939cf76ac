#pragma once

#include "runtime/core/Timer.h"
#include "runtime/room/TypedObject.h"

class QUrl;
class QWebSocket;

namespace kardelo::room {

/// One end of the room link: messages over a WebSocket, with a heartbeat by which a silent peer is noticed.
class Channel : public Object {
public:
    static constexpr Milliseconds HEARTBEAT_INTERVAL = 10'000;
    /// The link is given up after so many heartbeats without a sign from the peer.
    static constexpr int MAX_QUIET_BEATS = 3;

    struct Ending {
        QString problem;
        bool wasSilent = false;
    };

    struct Handlers {
        Callback<> onOpened;
        /// Gets the operation and the whole message.
        Callback<const QString&, const TypedObject&> onMessage;
        /// Comes once, on a turn of its own, unless `close()` was called first.
        Callback<const Ending&> onEnded;
    };

    /// Opens a link to a server.
    Channel(const QUrl& url, Handlers handlers);
    /// Takes over a socket that a server has accepted.
    Channel(QWebSocket* socket, Handlers handlers);
    ~Channel() override;

    /// Does nothing unless the link is open.
    void send(const QString& operation, TypedObject message = {});
    /// Ends the link, after what was sent before. Nothing more is reported.
    void close();
    /// Ends the link and reports that.
    void fail(const QString& problem) { end({problem}); }

private:
    void watchSocket();
    void onConnected();
    void onFrame(const QByteArray& bytes);
    void onHeartbeat();
    void end(const Ending& ending);
    void releaseSocket();

    Handlers _handlers;
    /// Owned by Qt's application object, since it may only be deleted outside its own signals.
    QWebSocket* _socket;
    Timer _timer;
    int _quietBeats = 0;
};

} // namespace kardelo::room
