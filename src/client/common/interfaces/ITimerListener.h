#pragma once

#include "runtime/core/Clock.h"

namespace kardelo {

/// A receiver of the 40 ms tick of `TimerManager`. Whoever implements it is an `Object` as well.
class ITimerListener {
public:
    virtual ~ITimerListener() = default;

    /// `time` is the wall-clock time of the tick.
    virtual void timerListener(Milliseconds time) = 0;
};

} // namespace kardelo
