/*
 * Counts the seconds of a turn and shows them as frames of a clip. Both ways of starting go
 * through `run`, which leaves a running timer and its count alone. From then on `onSecond` moves
 * the dial, gives the warning and puts everything back to rest once the turn is over.
 */
#include "client/rummy/ui/screens/game/TurnDial.h"

#include "runtime/display/MovieClip.h"

namespace kardelo {

namespace {

constexpr int REST_FRAME = 1;
constexpr int LAST_FRAME = 32;
constexpr int INNER_FRAMES_PER_FRAME = 30;

} // namespace

TurnDial::TurnDial(Ref<MovieClip> clip, Callback<> onWarning) : _clip(std::move(clip)), _onWarning(std::move(onWarning))
{
    stop();
}

void TurnDial::start()
{
    run();
    updateTimeFrame(REST_FRAME);
}

void TurnDial::startWith(int secondsLeft)
{
    // Zero or less means a full turn, and more than 30 is cut to 30.
    _turnTime = secondsLeft > 0 ? std::min(secondsLeft, TURN_SECONDS) : TURN_SECONDS;
    run();
    updateTimeFrame(frameOfThisSecond());
}

void TurnDial::stop()
{
    _timer.stop();
    _elapsed = 0;
    _turnTime = TURN_SECONDS;
    hide();
    _clip->gotoAndStop(REST_FRAME);
    _clip->child<MovieClip>("time")->stop();
}

void TurnDial::hide()
{
    _clip->setVisible(false);
}

void TurnDial::run()
{
    _isFrozen = false;
    _clip->setVisible(true);
    if (!isRunning())
        _timer.start(1000, {this, &TurnDial::onSecond});
}

void TurnDial::onSecond()
{
    // The count goes on while the dial is frozen, so a later start shows the time that has really
    // passed.
    ++_elapsed;
    if (_isFrozen)
        return;
    if (_elapsed > TURN_SECONDS) {
        stop();
        return;
    }
    if (_elapsed == WARNING_SECOND)
        _onWarning();
    updateTimeFrame(frameOfThisSecond());
}

int TurnDial::frameOfThisSecond() const
{
    // With 12 seconds left this gives frame 32 - 12 = 20; when none are left it stays on 32.
    return LAST_FRAME - std::max(_turnTime - _elapsed, 0);
}

void TurnDial::updateTimeFrame(int frame)
{
    _clip->gotoAndStop(frame);
    const auto time = _clip->child<MovieClip>("time");
    time->gotoAndPlay(frame * INNER_FRAMES_PER_FRAME);
    if (time->currentFrame() == time->totalFrames())
        time->stop();
}

} // namespace kardelo
