#pragma once

#include "client/common/inits/InitAction.h"
#include "runtime/core/Static.h"

#include <deque>

namespace kardelo {

/// Runs the start-up steps strictly one after another, and dispatches `Event::COMPLETE` when none is left.
class InitController : public EventDispatcher, public Singleton<InitController> {
public:
    explicit InitController(Token) {}

    /// Appends a step unless it is queued already. Nothing runs before `start`.
    void add(const Ref<InitAction>& step);
    void start();

private:
    void onStepComplete();

    std::deque<Ref<InitAction>> _queue;
};

} // namespace kardelo
