#pragma once

#include "runtime/core/EventDispatcher.h"

namespace kardelo {

/// One start-up step, run by `InitController`.
class InitAction : public EventDispatcher {
public:
    /// Reports that the step is complete. A step overrides this and calls it once its own work is done.
    virtual void execute() { dispatchEvent(Event(Event::COMPLETE)); }
};

} // namespace kardelo
