#pragma once

#include "faults/Relay.h"
#include "faults/monkey/Chance.h"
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
    void holdBack(const QByteArray& frame);
    void passOldest();
    Milliseconds drawDelay();
    static void report(const QByteArray& frame, const std::vector<Observer>& observers);

    Relay _relay;
    Chance _chance;
    std::deque<QByteArray> _held;
    Milliseconds _lastDue = 0;
    /// The longest usual delay, which changes now and then.
    int _lag = 60;
};

} // namespace kardelo
