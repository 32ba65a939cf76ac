/*
 * Delivers ticks by scheduling one at a time on `Clock`; each tick books its successor before
 * calling back.
 */
#include "runtime/core/Timer.h"

#include <algorithm>

namespace kardelo {

void Timer::start(Milliseconds interval, Callback<> onTick, int repeatCount)
{
    stop();
    _onTick = std::move(onTick);
    // Only a single tick may have no delay; a repeating timer waits at least 1.
    _interval = std::max<Milliseconds>(interval, repeatCount == 1 ? 0 : 1);
    _repeatCount = repeatCount;
    _currentCount = 0;
    scheduleTick(Clock::elapsed() + _interval);
}

void Timer::stop()
{
    if (_ticket)
        Clock::cancel(*_ticket);
    _ticket.reset();
    _onTick = nullptr;
}

void Timer::scheduleTick(Milliseconds due)
{
    _ticket = Clock::schedule(due, {static_cast<Object*>(this), [this] { tick(); }});
}

void Timer::tick()
{
    // The copy survives `stop`, which clears the member.
    const Callback<> onTick = _onTick;
    if (++_currentCount == _repeatCount || !onTick) {
        stop();
    } else {
        // Keep the rhythm, but do not make up for a stall with a burst of ticks.
        const Milliseconds onBeat = _ticket->first + _interval;
        scheduleTick(onBeat > Clock::elapsed() ? onBeat : Clock::elapsed() + _interval);
    }
    // This comes last because the callback may restart or destroy the timer.
    onTick();
}

} // namespace kardelo
