#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Static.h"
#include "runtime/core/Timer.h"

namespace kardelo {

/// Sees to it that the start-up never hangs in silence. The steps tell it how they fare, and the loading screen
/// listens.
class StartUpMonitor : public EventDispatcher, public Singleton<StartUpMonitor> {
public:
    /// The start-up cannot go on.
    static constexpr auto FAILED = "startUpFailed";
    /// The login was refused or cancelled, and the player may try again.
    static constexpr auto LOGIN_ABORTED = "loginAborted";

    /// How long the start-up may go without any progress.
    static constexpr Milliseconds PATIENCE = 30'000;

    explicit StartUpMonitor(Token) {}

    /// From now on the next progress has to come in time. `what` names it in the log.
    void expect(const QString& what);
    /// It is the player's move, which may take any time.
    void waitForPlayer() { _deadline.stop(); }
    void abortLogin();
    /// Logs the reason.
    void fail(const QString& reason);
    /// The lobby is open, and nothing is expected any more.
    void finish();
    bool isFinished() const { return _isFinished; }

private:
    Timer _deadline;
    bool _isFinished = false;
};

} // namespace kardelo
