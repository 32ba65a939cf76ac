#pragma once

#include "runtime/core/Clock.h"

#include <array>

namespace kardelo {

class DisplayObject;

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, BackIn, BackOut, BackInOut };

/// Where a curve stands at `progress`, which runs from 0 to 1.
double eased(Ease ease, double progress);

/// Moves properties of a display object from where they are to new values. It ends with its target.
///
///     PropertyTween::start(row, 200, {.y = 49.2, .ease = Ease::BackIn, .onComplete = {this, &Inbox::onRowMoved}});
///
/// A tween lasts its full time even when nothing has to move, and first steps after the call that started it. A newer
/// tween takes a property over from an older one, which still completes.
class PropertyTween : public Object {
public:
    struct Options {
        std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
        Ease ease = Ease::QuadOut;
        Milliseconds delay = 0;
        /// Is told the eased progress, from 0 to 1, after every step. With `std::lerp` it tweens anything else.
        Callback<double> onUpdate;
        Callback<> onComplete;
    };

    /// The result need only be kept for `stop()` and `isRunning()`.
    static Ref<PropertyTween> start(const Ref<DisplayObject>& target, Milliseconds duration, Options options);
    static void stopAllOf(const Ref<DisplayObject>& target);

    PropertyTween(const Ref<DisplayObject>& target, Milliseconds duration, Options options);

    /// Leaves the properties where they are, and calls nothing more.
    void stop();
    /// True from the start, through the delay, until just before `onComplete`.
    bool isRunning() const { return _isRunning && _target; }

private:
    static constexpr size_t PROPERTY_COUNT = 6;

    void scheduleStep(Milliseconds due);
    void takeProperties();
    void step();
    void complete();

    WeakRef<DisplayObject> _target;
    Options _options;
    Milliseconds _begin;
    Milliseconds _end;
    std::optional<std::array<double, PROPERTY_COUNT>> _from;
    Clock::Ticket _ticket;
    bool _isRunning = false;
};

} // namespace kardelo
