/*
 * Keeps one deadline for whatever the start-up awaits, and reports through events when it passes
 * or a step fails.
 */
#include "client/rummy/inits/StartUpMonitor.h"

#include "client/common/utils/Utilities.h"

namespace kardelo {

void StartUpMonitor::expect(const QString& what)
{
    if (!_isFinished)
        _deadline.startOnce(PATIENCE, {this, [this, what] { fail("Gave up waiting for " + what); }});
}

void StartUpMonitor::abortLogin()
{
    waitForPlayer();
    dispatchEvent(Event(LOGIN_ABORTED));
}

void StartUpMonitor::fail(const QString& reason)
{
    _deadline.stop();
    Utilities::logError(_isFinished ? reason : "The start-up cannot go on. " + reason);
    dispatchEvent(Event(FAILED));
}

void StartUpMonitor::finish()
{
    // Makes later calls of expect do nothing, and fail then logs its reason without the start-up
    // wording.
    _isFinished = true;
    _deadline.stop();
}

} // namespace kardelo
