/*
 * Keeps a list of running tweens and passes them the time of each timer tick. Starting a tween
 * registers the manager with the timer, gives the tween an id and adds it to the list; its
 * completion event removes it by that id. A pause of everything is a flag here, apart from the
 * pause of a single tween.
 */
#include "client/common/controllers/TweenManager.h"

#include "client/common/controllers/TimerManager.h"
#include "client/common/tween/events/TweenEvent.h"
#include "client/common/utils/Guarded.h"

namespace kardelo {

void TweenManager::initialize()
{
    TimerManager::getInstance()->registerListener(this);
}

unsigned TweenManager::tween(const Value& targetObject, const Value& tweenFields, Milliseconds duration,
                             unsigned easeType, TweenObject::Listener tweenCompleteListener,
                             TweenObject::Listener tweenUpdateListener, Callback<> tweenStartListener)
{
    // Safe to repeat for each tween, because the timer adds a listener only once.
    initialize();
    const unsigned id = _nextId++;
    TweenObject::Listeners listeners{std::move(tweenCompleteListener), std::move(tweenUpdateListener),
                                     std::move(tweenStartListener)};
    const auto tween = make<TweenObject>(id, targetObject, tweenFields, duration, easeType, std::move(listeners));
    // The callback captures the id and not the tween, which would otherwise hold a reference to
    // itself.
    tween->addEventListener(TweenEvent::TWEEN_COMPLETE, this, [this, id] { stop(id); });
    tween->start();
    _tweens.append(tween);
    return id;
}

void TweenManager::callUpdater(Callback<double> updateListener, Milliseconds duration, unsigned easeType,
                               Callback<> completeListener)
{
    // Both maps are empty, so no field moves and the tween serves only as a clock for the ratio.
    // Its id is dropped, so the caller cannot pause or stop it alone.
    tween(Value::map(), Value::map(), duration, easeType, {this, [completeListener] { completeListener(); }},
          {this, [updateListener](const TweenObject& tween) { updateListener(tween.ratio()); }});
}

void TweenManager::pause(unsigned tweenId)
{
    if (tweenId == ALL)
        _paused = true;
    else if (const auto tween = getTweenById(tweenId))
        tween->pause();
}

void TweenManager::resume(unsigned tweenId)
{
    // Clears only the common flag. If tween 3 was paused by its id before everything was paused,
    // it stays paused here.
    if (tweenId == ALL)
        _paused = false;
    else if (const auto tween = getTweenById(tweenId))
        tween->resume();
}

void TweenManager::stop(unsigned tweenId)
{
    _tweens.removeIf([&](const Ref<TweenObject>& tween) { return tween->id() == tweenId; });
}

Ref<TweenObject> TweenManager::getTweenById(unsigned tweenId) const
{
    for (const Ref<TweenObject>& tween : _tweens.items()) {
        if (tween->id() == tweenId)
            return tween;
    }
    // The id of a finished or stopped tween ends up here, and pause and resume then do nothing.
    return nullptr;
}

void TweenManager::timerListener(Milliseconds time)
{
    if (_paused)
        return;
    guarded("TweenManager.timerListener", [&] {
        // A completion calls stop, which may take a tween out of the list in the middle of this
        // walk.
        _tweens.walk([&](const Ref<TweenObject>& tween) {
            if (tween->started() && !tween->paused())
                tween->update(time);
        });
    });
}

} // namespace kardelo
