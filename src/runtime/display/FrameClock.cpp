/*
 * Drives all followers from one shared timer: playing clips advance first, then the frame event
 * goes to the objects that are still alive. After each frame the idle ones are dropped, and the
 * timer starts again only if some remain.
 */
#include "runtime/display/FrameClock.h"

#include "runtime/core/EventLoop.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace kardelo {

namespace {

Static<FrameClock> frameClock;

bool isPlaying(const Ref<DisplayObject>& object)
{
    const auto clip = object.as<MovieClip>();
    return clip && clip->isPlaying();
}

} // namespace

void FrameClock::follow(DisplayObject& object)
{
    // The flag mirrors membership in the list, so following twice adds one entry.
    if (!std::exchange(object._followsFrames, true))
        frameClock->_followers.emplace_back(&object);
    frameClock->scheduleFrame();
}

Milliseconds FrameClock::nextFrameTime()
{
    const qint64 frame = Clock::elapsed() * Stage::FRAME_RATE / 1000 + 1;
    // Rounds up, or the timer could fire within the old frame. At a rate of 30, 40 ms gives frame
    // 2, due at 67 ms.
    return (frame * 1000 + Stage::FRAME_RATE - 1) / Stage::FRAME_RATE;
}

void FrameClock::scheduleFrame()
{
    if (!_timer.running() && !_followers.empty())
        _timer.startOnce(nextFrameTime() - Clock::elapsed(), {this, &FrameClock::runFrame});
}

void FrameClock::runFrame()
{
    // Each object has a turn of its own, so that one that throws does not hold up the others.
    const auto followers = _followers;
    // Walks a copy, because code run here may call follow and so grow the list.
    for (const auto& object : followers) {
        if (isPlaying(object))
            EventLoop::runTurn([&] { object.cast<MovieClip>()->advance(); });
    }
    for (const auto& object : followers) {
        if (object)
            EventLoop::runTurn([&] { object->dispatchEvent(Event(DisplayObject::ENTER_FRAME)); });
    }
    dropIdleFollowers();
    scheduleFrame();
}

void FrameClock::dropIdleFollowers()
{
    std::erase_if(_followers, [](const WeakRef<DisplayObject>& object) {
        if (!object)
            return true;
        object->_followsFrames = isPlaying(object) || object->hasEventListener(DisplayObject::ENTER_FRAME);
        return !object->_followsFrames;
    });
}

} // namespace kardelo
