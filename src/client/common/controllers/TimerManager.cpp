/*
 * Takes one clock reading per tick and passes it to the registered listeners, each at most once.
 * The first registration starts the timer, and a tick then stores the time, drops dead listeners
 * and walks the rest. Between ticks the stored time stands still.
 */
#include "client/common/controllers/TimerManager.h"

namespace kardelo {

Milliseconds TimerManager::time()
{
    return getInstance()->_time;
}

void TimerManager::initialize()
{
    if (!std::exchange(_initialized, true))
        _timer.start(TIMER_DELAY, {this, &TimerManager::tick});
}

void TimerManager::registerListener(const WeakRef<ITimerListener>& listener)
{
    initialize();
    const auto& listeners = _listeners.items();
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        _listeners.append(listener);
}

void TimerManager::unregisterListener(const WeakRef<ITimerListener>& listener)
{
    _listeners.removeIf([&](const auto& other) { return other == listener; });
}

void TimerManager::tick()
{
    _time = Clock::now();
    _listeners.removeIf([](const auto& listener) { return !listener; });

    // A listener that leaves and joins again during its own call would otherwise keep the tick going for ever.
    std::vector<const Object*> called;
    _listeners.walk([&](const WeakRef<ITimerListener>& listener) {
        // An earlier listener can destroy this one after the sweep above, so it is tested again.
        if (!listener || std::ranges::count(called, listener.identity()) > 0)
            return;
        called.push_back(listener.identity());
        listener->timerListener(_time);
    });
}

} // namespace kardelo
