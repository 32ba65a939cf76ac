#pragma once

#include "client/common/interfaces/ICleanable.h"
#include "runtime/display/Sprite.h"

namespace kardelo {

/// A vertical scrollbar over a designed track "bar_mc" and thumb "seeker_mc".
class Scrollbar : public Sprite, public ICleanable {
public:
    /// A bubbling `GameEvent` whose only argument is the position.
    static constexpr auto SCROLL_STOP = "scrollStop";

    explicit Scrollbar(const Ref<Sprite>& display);

    /// Ignores a position outside 0 to 1.
    void updateScroll(double position);
    /// From 0 at the top to 1 at the bottom.
    double CurrentPosition() const;

    void cleanUp() override;

private:
    void start();
    void onPress();
    void onMove();
    void onRelease();
    void report(double position);
    double range() const;

    Ref<Sprite> _display;
    Ref<DisplayObject> _thumb;
    Ref<DisplayObject> _track;
    WeakRef<EventDispatcher> _heardStage;
    bool _isPressed = false;
};

} // namespace kardelo
