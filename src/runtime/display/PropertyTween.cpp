/*
 * Moves properties of a display object by booking one clock call at a time. A started tween waits
 * in `running`, which keeps it alive; its first step reads the starting values and takes its
 * properties from tweens already under way, and each step interpolates and books the next. The
 * last step books complete, which stops the tween before telling its listener.
 */
#include "runtime/display/PropertyTween.h"

#include "runtime/core/Static.h"
#include "runtime/display/DisplayObject.h"

#include <QEasingCurve>

namespace kardelo {

namespace {

/// Tweens step at the display's rate, not at the clips' 30 frames a second.
constexpr Milliseconds STEP_INTERVAL = 16;

struct Property {
    std::optional<double> PropertyTween::Options::*goal;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr Property PROPERTIES[] = {
    {&PropertyTween::Options::x, &DisplayObject::x, &DisplayObject::setX},
    {&PropertyTween::Options::y, &DisplayObject::y, &DisplayObject::setY},
    {&PropertyTween::Options::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&PropertyTween::Options::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&PropertyTween::Options::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&PropertyTween::Options::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

/// In the order of `Ease`.
constexpr QEasingCurve::Type CURVES[] = {
    QEasingCurve::Linear,  QEasingCurve::InQuad,    QEasingCurve::OutQuad,    QEasingCurve::InOutQuad,
    QEasingCurve::InCubic, QEasingCurve::OutCubic,  QEasingCurve::InOutCubic, QEasingCurve::InBack,
    QEasingCurve::OutBack, QEasingCurve::InOutBack,
};

Static<std::vector<Ref<PropertyTween>>> running;

} // namespace

double eased(Ease ease, double progress)
{
    return progress >= 1 ? 1 : QEasingCurve(CURVES[int(ease)]).valueForProgress(progress);
}

// Initialisation follows the order of the fields, so `_begin` reads the delay from `_options`, as
// `options` has already been moved from. A negative duration counts as 0.
PropertyTween::PropertyTween(const Ref<DisplayObject>& target, Milliseconds duration, Options options)
    : _target(&*target),
      _options(std::move(options)),
      _begin(Clock::elapsed() + _options.delay),
      _end(_begin + std::max<Milliseconds>(duration, 0))
{
    static_assert(std::size(PROPERTIES) == PROPERTY_COUNT);
}

Ref<PropertyTween> PropertyTween::start(const Ref<DisplayObject>& target, Milliseconds duration, Options options)
{
    auto tween = make<PropertyTween>(target, duration, std::move(options));
    tween->_isRunning = true;
    tween->scheduleStep(tween->_begin + STEP_INTERVAL);
    running->push_back(tween);
    return tween;
}

void PropertyTween::stopAllOf(const Ref<DisplayObject>& target)
{
    for (const Ref<PropertyTween>& tween : std::vector(*running)) {
        if (tween->_target == target)
            tween->stop();
    }
}

void PropertyTween::stop()
{
    if (!std::exchange(_isRunning, false))
        return;
    Clock::cancel(_ticket);
    _options = {};
    // This may release the last reference to the tween, so nothing touches its members afterwards.
    std::erase(*running, this);
}

void PropertyTween::scheduleStep(Milliseconds due)
{
    // The cap makes the last step fall due on the end itself: a 20 ms tween without delay steps at
    // 16 and then at 20, not 32.
    _ticket = Clock::schedule(std::min(due, _end), {this, &PropertyTween::step});
}

void PropertyTween::takeProperties()
{
    _from.emplace();
    for (size_t i = 0; i < PROPERTY_COUNT; ++i) {
        const Property& property = PROPERTIES[i];
        if (!(_options.*property.goal))
            continue;
        (*_from)[i] = (*_target.*property.get)();
        // Only tweens that have begun lose the property. One still in its delay keeps its goal and
        // takes the property over when its own first step comes.
        for (const Ref<PropertyTween>& other : *running) {
            if (other != this && other->_from && other->_target == _target)
                (other->_options.*property.goal).reset();
        }
    }
}

void PropertyTween::step()
{
    if (!_target)
        return stop();
    if (!_from)
        takeProperties();

    const Milliseconds now = Clock::elapsed();
    const bool isLast = now >= _end;
    // At the end the progress is exactly 1, which also keeps a tween of no length from dividing by
    // zero. Halfway through, QuadOut gives 0.75, so a move from 10 to 30 stands at 25.
    const double progress = isLast ? 1 : eased(_options.ease, double(now - _begin) / double(_end - _begin));
    for (size_t i = 0; i < PROPERTY_COUNT; ++i) {
        if (const std::optional<double> goal = _options.*PROPERTIES[i].goal)
            (*_target.*PROPERTIES[i].set)(std::lerp((*_from)[i], *goal, progress));
    }

    // The next step is booked first, so that an update that throws cannot leave the tween hanging.
    if (!isLast)
        scheduleStep(now + STEP_INTERVAL);
    else
        _ticket = Clock::schedule(now, {this, &PropertyTween::complete});
    _options.onUpdate(progress);
}

void PropertyTween::complete()
{
    // Taken before stop() clears the options; a target that is gone leaves it empty.
    const Callback<> onComplete = _target ? _options.onComplete : nullptr;
    stop();
    onComplete();
}

} // namespace kardelo
