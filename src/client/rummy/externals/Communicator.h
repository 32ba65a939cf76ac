#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Static.h"

#include <vector>

namespace kardelo {

namespace room {
struct Room;
}
class RummyRequest;
class SmartFoxClient;
class SNManager;

/// The client's one door to the outside. Every request leaves through it, and the events of the game server and of
/// the account manager are heard on it. The login kind must be chosen before its first use.
class Communicator : public EventDispatcher, public Singleton<Communicator> {
public:
    explicit Communicator(Token);

    /// Passes the request to the game server or to the account manager, by its channel.
    void sendRequest(const RummyRequest& request);

    /// The game-server client, for its buddy and invitation operations.
    Ref<SmartFoxClient> smartFoxClientObj() const { return _smartFoxClient; }
    std::vector<Ref<room::Room>> getRoomList() const;

private:
    void forward(const Event& event) { dispatchEvent(event); }

    Ref<SmartFoxClient> _smartFoxClient;
    Ref<SNManager> _snManager;
};

} // namespace kardelo
