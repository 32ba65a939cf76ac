#pragma once

#include "runtime/display/MovieClip.h"

namespace kardelo {

/// Wraps one designed display, standing where it stood, and fits its children to the screen.
class Asset : public Sprite {
public:
    explicit Asset(const Ref<Sprite>& display);

    const Ref<Sprite>& display() const { return _display; }
    /// The display as a clip; throws when it has no frames.
    Ref<MovieClip> clip() const { return _display.cast<MovieClip>(); }

    virtual void cleanUp() {}

    /// For subclasses; it has no effect here.
    bool enabled = false;

protected:
    /// Arranges every child of the display, from the top down. Call it at the end of the most derived constructor.
    void layout();
    /// Scales the child to fit, and places it in proportion to the screen.
    virtual void arrangeItem(const Ref<DisplayObject>& child);
    /// The rule for backgrounds: scales the child to cover the screen, and places it like any other.
    static void arrangeBackground(const Ref<DisplayObject>& child);

    Ref<Sprite> _display;
};

} // namespace kardelo
