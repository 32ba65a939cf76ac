/*
 * Moves fields of one target from their present values to given ends. The constructor records the
 * starts, `start` notes the clock, and each `update` writes the eased values, calls the listener
 * and completes the tween when its time is up. `_elapsed` also tells the state: it is -1 until the
 * start.
 */
#include "client/common/tween/classes/TweenObject.h"

#include "client/common/controllers/TimerManager.h"
#include "client/common/tween/classes/Easer.h"
#include "client/common/tween/classes/TweenFields.h"
#include "client/common/tween/events/TweenEvent.h"
#include "client/common/utils/Guarded.h"

namespace kardelo {

TweenObject::TweenObject(unsigned id, Value target, const Value& endValues, Milliseconds duration, unsigned easeType,
                         Listeners listeners)
    : _id(id), _target(std::move(target)), _duration(duration), _easeType(easeType), _listeners(std::move(listeners))
{
    guarded("TweenObject constructor", [&] {
        for (const auto& [field, end] : endValues.entries()) {
            // A field that the target lacks gets no entry, so no update writes it.
            if (const Value present = TweenFields::read(_target, field); !present.isNone())
                _fields.push_back({field, present.toNumber(), end.toNumber()});
        }
    });
}

double TweenObject::getValue(const QString& field) const
{
    return TweenFields::read(_target, field).toNumber();
}

void TweenObject::start()
{
    _startTime = TimerManager::time();
    _elapsed = 0;
    _listeners.start();
    dispatchEvent(TweenEvent(TweenEvent::TWEEN_START));
}

void TweenObject::update(Milliseconds time)
{
    // A clock that was set back counts as no time passed.
    _startTime = std::min(_startTime, time - _elapsed);
    // With a start at 100 and 400 elapsed, a clock that falls to 300 moves the start to -100, and
    // 400 remain elapsed.
    const Milliseconds elapsed = time - _startTime;

    _ratio = Easer::getValue(_easeType, elapsed, _duration);
    for (TweenData& data : _fields) {
        data.current = data.start + data.difference() * _ratio;
        TweenFields::write(_target, data.field, *data.current);
    }
    _listeners.update(*this);
    // When the update listener throws, this is not reached, and the tween does not complete in
    // this update.
    _elapsed = elapsed;
    if (completed())
        complete();
}

void TweenObject::complete()
{
    // The event takes the tween out of the registry, so it must go out even when the listener fails.
    const TweenEvent event(TweenEvent::TWEEN_COMPLETE);
    try {
        _listeners.complete(*this);
    } catch (...) {
        dispatchEvent(event);
        throw;
    }
    dispatchEvent(event);
}

} // namespace kardelo
