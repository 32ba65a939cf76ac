#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "client/common/tween/EaseTypes.h"
#include "client/common/tween/classes/TweenObject.h"
#include "client/common/utils/WalkableList.h"
#include "runtime/core/Static.h"

namespace kardelo {

/// The registry of the framework's tweens, which it advances on every tick.
class TweenManager : public EventDispatcher, public ITimerListener, public Singleton<TweenManager> {
public:
    /// No tween has this id; to `pause` and `resume` it means all of them.
    static constexpr unsigned ALL = 0;

    explicit TweenManager(Token) {}

    void initialize();

    /// Moves fields of a map or a display object to the values in the map `tweenFields`. Returns the tween's id.
    unsigned tween(const Value& targetObject, const Value& tweenFields, Milliseconds duration,
                   unsigned easeType = EaseTypes::NONE, TweenObject::Listener tweenCompleteListener = {},
                   TweenObject::Listener tweenUpdateListener = {}, Callback<> tweenStartListener = {});
    /// Reports the eased ratio, from 0 to 1, on every tick of the duration.
    void callUpdater(Callback<double> updateListener, Milliseconds duration, unsigned easeType = EaseTypes::NONE,
                     Callback<> completeListener = {});

    /// The time of a paused tween runs on, so it jumps ahead when it is resumed.
    void pause(unsigned tweenId = ALL);
    void resume(unsigned tweenId = ALL);
    /// Drops one tween where it stands, without calling its listeners.
    void stop(unsigned tweenId = 0);
    Ref<TweenObject> getTweenById(unsigned tweenId) const;

    void timerListener(Milliseconds time) override;

private:
    unsigned _nextId = 1;
    bool _paused = false;
    WalkableList<Ref<TweenObject>> _tweens;
};

} // namespace kardelo
