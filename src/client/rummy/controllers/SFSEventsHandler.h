#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Static.h"

namespace kardelo {

class Communicator;
class HandlerConcern;

/// Turns the hub's events into changes of state, calls on the screens, sounds and popups.
///
/// Each group of events is heard by a class of its own in handlers/. Raise an `InsufficientBalanceEvent` on the
/// handler itself to offer the player more chips.
class SFSEventsHandler : public EventDispatcher, public Singleton<SFSEventsHandler> {
public:
    explicit SFSEventsHandler(Token) {}

    /// Starts listening, for the rest of the run. Later calls do nothing.
    void initialize();

    /// Draws from one of the piles of `PickCardRequest`.
    void pickCardRequest(int pile);
    /// Report that the player has sorted as the demo game asked.
    void demoSortSeqRequest(int criterion);
    void demoSortSetRequest(int criterion);

    /// How many sort prompts the present demo game has had, up to 2. Leaving the table sets it back.
    int seqCounter = 0;

private:
    bool _initialized = false;
    Ref<Communicator> communicatorObj;
    std::vector<Ref<HandlerConcern>> _concerns;
};

} // namespace kardelo
