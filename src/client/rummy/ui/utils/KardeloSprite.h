#pragma once

#include "client/common/interfaces/ICleanable.h"
#include "client/common/interfaces/ITimerListener.h"
#include "runtime/art/ClipClass.h"
#include "runtime/display/MovieClip.h"

namespace kardelo {

/// The base of widgets that are built around one designed display.
class KardeloSprite : public Sprite, public ICleanable, public ITimerListener {
public:
    explicit KardeloSprite(const Ref<ClipClass>& designClass = nullptr);

    /// An earlier display stays a child, but is forgotten.
    void setDisplay(const Ref<Sprite>& display);
    const Ref<Sprite>& display() const { return _display; }
    /// The display as a clip; throws when it has no frames.
    Ref<MovieClip> clip() const { return _display.cast<MovieClip>(); }

    /// Switches pointer input for the sprite and its children together.
    void setEnabled(bool enabled);

    void cleanUp() override;
    void timerListener(Milliseconds /*now*/) override {}

protected:
    Ref<Sprite> _display;
    /// For subclasses that measure the time between ticks.
    Milliseconds _lastUpdateTime = -1;
};

} // namespace kardelo
