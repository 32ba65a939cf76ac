#pragma once

#include "runtime/core/Callback.h"

#include <QtGlobal>

#include <optional>

namespace kardelo {

using Milliseconds = qint64;

/// The one clock behind timers, frames and tweens. It follows real time until a test takes it over.
class Clock {
public:
    /// The wall clock: milliseconds since 1970. The user can set it back.
    static Milliseconds now();
    /// Milliseconds since an arbitrary start. It never goes back.
    static Milliseconds elapsed();

    /// Names one scheduled call. Calls that are due together run in the order in which they were scheduled.
    using Ticket = std::pair<Milliseconds, quint64>;

    /// Calls back in a turn of its own once `elapsed()` has reached `due`. `Timer` and `callLater` are handier.
    static Ticket schedule(Milliseconds due, Callback<> callback);
    static void cancel(Ticket ticket);
    /// How many calls with a living owner are waiting, for finding leaks.
    static int scheduledCount();

    /// Stops following real time and forgets every scheduled call. From then on only `advanceTo` moves the clock.
    static void takeOver(Milliseconds wallTime);
    /// Sets the wall clock of a clock that was taken over, as a user would; no timer notices.
    static void setWallTime(Milliseconds wallTime);
    /// Moves a clock that was taken over, making each call at its own time. Returns whether any was made.
    static bool advanceTo(Milliseconds elapsed);
    static std::optional<Milliseconds> nextDue();
};

/// Calls back once, after a delay.
void callLater(Milliseconds delay, Callback<> callback);
/// Calls back on a later turn of the event loop, as soon as possible.
void callLater(Callback<> callback);

} // namespace kardelo
