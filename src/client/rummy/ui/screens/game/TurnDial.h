#pragma once

#include "runtime/core/Timer.h"

namespace kardelo {

class MovieClip;

/// Drives the designed dial of a seat through the thirty seconds of a turn.
class TurnDial : public Object {
public:
    static constexpr int TURN_SECONDS = 30;
    static constexpr int WARNING_SECOND = 20;

    /// The dial is hidden while it is at rest.
    TurnDial(Ref<MovieClip> clip, Callback<> onWarning);

    /// Starting a dial that runs does not restart its seconds; stop it first.
    void start();
    void startWith(int secondsLeft);
    void stop();
    /// The dial neither moves nor stops by itself until it is started again.
    void freeze() { _isFrozen = true; }
    void hide();

    bool isRunning() const { return _timer.running(); }

private:
    void run();
    void onSecond();
    int frameOfThisSecond() const;
    void updateTimeFrame(int frame);

    Ref<MovieClip> _clip;
    Callback<> _onWarning;
    Timer _timer;
    int _elapsed = 0;
    int _turnTime = TURN_SECONDS;
    bool _isFrozen = false;
};

} // namespace kardelo
