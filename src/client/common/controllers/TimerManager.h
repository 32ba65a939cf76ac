#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "client/common/utils/WalkableList.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Static.h"
#include "runtime/core/Timer.h"

namespace kardelo {

/// The one repeating timer of the client. It calls its listeners in order of registration.
///
/// A listener that throws ends that tick; those after it are called again on the next one.
class TimerManager : public EventDispatcher, public Singleton<TimerManager> {
public:
    static constexpr Milliseconds TIMER_DELAY = 40;
    /// A tick never has to force a repaint, because the display paints whatever changed by itself.
    static constexpr bool UPDATE_AFTER_EVENT = false;

    explicit TimerManager(Token) {}

    /// The wall-clock time of the last tick: the client's "now".
    static Milliseconds time();

    /// Starts the tick. Later calls do nothing, even after `stop`.
    void initialize();
    void stop() { _timer.stop(); }

    /// Adds a listener once, and starts the tick if nobody has. It does not keep the listener alive.
    void registerListener(const WeakRef<ITimerListener>& listener);
    void unregisterListener(const WeakRef<ITimerListener>& listener);

private:
    void tick();

    bool _initialized = false;
    Milliseconds _time = Clock::now();
    Timer _timer;
    WalkableList<WeakRef<ITimerListener>> _listeners;
};

} // namespace kardelo
