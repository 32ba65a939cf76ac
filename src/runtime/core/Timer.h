#pragma once

#include "runtime/core/Clock.h"

namespace kardelo {

/// A repeating or one-shot timer, kept as a plain member. It stops when it is destroyed or its callback has ended.
class Timer : private Object {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() override { stop(); }

    /// Starts afresh, whether running or not. A `repeatCount` of 0 repeats for ever.
    void start(Milliseconds interval, Callback<> onTick, int repeatCount = 0);
    void startOnce(Milliseconds delay, Callback<> onTick) { start(delay, std::move(onTick), 1); }
    void stop();

    /// Already false inside the last tick.
    bool running() const { return _ticket.has_value(); }
    /// The ticks since the start, counting the one that is being delivered.
    int currentCount() const { return _currentCount; }

private:
    void scheduleTick(Milliseconds due);
    void tick();

    Callback<> _onTick;
    std::optional<Clock::Ticket> _ticket;
    Milliseconds _interval = 0;
    int _repeatCount = 0;
    int _currentCount = 0;
};

} // namespace kardelo
