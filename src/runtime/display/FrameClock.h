#pragma once

#include "runtime/core/Timer.h"

#include <vector>

namespace kardelo {

class DisplayObject;

/// Moves the playing clips on and sends the frame events. Its timer runs only while somebody needs it.
class FrameClock : public Object {
public:
    /// Gives frames to an object until it neither plays nor has a frame listener.
    static void follow(DisplayObject& object);
    /// When the next frame is due, in the time of `Clock::elapsed()`.
    static Milliseconds nextFrameTime();

private:
    void scheduleFrame();
    void runFrame();
    void dropIdleFollowers();

    std::vector<WeakRef<DisplayObject>> _followers;
    Timer _timer;
};

} // namespace kardelo
