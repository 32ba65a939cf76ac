#pragma once

#include "client/common/tween/data/TweenData.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Value.h"

namespace kardelo {

/// One running tween. `TweenManager` makes and drives it.
class TweenObject : public EventDispatcher {
public:
    /// The method or lambda of a listener may take the tween, or nothing.
    using Listener = Callback<const TweenObject&>;

    struct Listeners {
        Listener complete;
        Listener update;
        Callback<> start;
    };

    TweenObject(unsigned id, Value target, const Value& endValues, Milliseconds duration, unsigned easeType,
                Listeners listeners);

    /// The eased value of the last update.
    double ratio() const { return _ratio; }
    const Value& target() const { return _target; }
    /// The present value of one of the target's fields.
    double getValue(const QString& field) const;

private:
    friend class TweenManager;

    unsigned id() const { return _id; }
    bool started() const { return _elapsed >= 0; }
    bool completed() const { return _elapsed >= _duration; }
    bool paused() const { return _paused; }

    void start();
    void update(Milliseconds time);
    void complete();
    void pause() { _paused = true; }
    void resume() { _paused = false; }

    unsigned _id;
    Value _target;
    std::vector<TweenData> _fields;
    Milliseconds _duration;
    Milliseconds _startTime = 0;
    Milliseconds _elapsed = -1;
    unsigned _easeType;
    bool _paused = false;
    Listeners _listeners;
    double _ratio = 0;
};

} // namespace kardelo
