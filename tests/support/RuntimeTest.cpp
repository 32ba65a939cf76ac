/*
 * Gives a test a clock that stands still until it is moved, and ends by failing on logged errors
 * and surviving objects. settle() runs Qt's events and the calls that are due now until three
 * rounds in a row bring nothing. advanceUntil() alternates it with jumps to the next due time, and
 * advance() is the same with a condition that does not come true.
 */
#include "support/RuntimeTest.h"

#include "runtime/core/Configuration.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace kardelo {

namespace {

/// Only a test that is broken ever meets this limit.
constexpr int LONGEST_REAL_WAIT = 60'000;

bool deliverQtEvents()
{
    // Deferred deletions are sent by hand, since Qt holds them back outside a running event loop.
    // The result does not tell of them, only of the events processed next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
}

} // namespace

RuntimeTest::RuntimeTest()
{
    Clock::takeOver(START_TIME);
    Configuration::set("device/storage", temporaryPath("storage"));
    Log::setSink([this](Log::Level level, const QString& line) {
        if (level == Log::Level::Error)
            _errors.append(line);
    });
}

RuntimeTest::~RuntimeTest()
{
    Clock::takeOver(START_TIME);
    resetStatics();
    deliverQtEvents();
    resetStatics();
    // The sink captures `this`, so it has to go before the fixture does. Errors logged during the
    // teardown above still count.
    Log::setSink({});

    for (const QString& line : _errors)
        ADD_FAILURE() << "Logged: " << line;
    EXPECT_LE(Object::liveCount(), _objectsAtStart) << "Objects outlive the test. Is there a cycle of Refs?";
}

void RuntimeTest::settle()
{
    // What is written to a loopback socket can be read at once, so a few idle rounds mean that nothing is under way.
    constexpr int IDLE_ROUNDS = 3;
    const QDeadlineTimer deadline(LONGEST_REAL_WAIT);
    Object::collectReleased();
    for (int idle = 0; idle < IDLE_ROUNDS;) {
        if (deadline.hasExpired())
            throw Error("The application does not come to rest");
        const bool delivered = deliverQtEvents();
        // Advancing to the present moves no time, but runs what is due. It stands first in the
        // condition so that it also runs in a round that delivered events.
        if (Clock::advanceTo(Clock::elapsed()) || delivered) {
            idle = 0;
        } else if (EventLoop::pendingAnswerCount() > _unanswered) {
            // An answer under way needs real time, not clock time, hence the short sleep. After
            // expectUnanswered(2), two pending answers count as rest and a third does not.
            idle = 0;
            QThread::usleep(100);
        } else {
            ++idle;
        }
    }
}

void RuntimeTest::advance(Milliseconds duration)
{
    (void)advanceUntil([] { return false; }, duration);
}

bool RuntimeTest::advanceUntil(const std::function<bool()>& condition, Milliseconds limit)
{
    const Milliseconds end = Clock::elapsed() + limit;
    for (settle(); !condition(); settle()) {
        if (Clock::elapsed() >= end)
            return false;
        // With a limit of 60000 and a timer due after 1500, the first stop is at 1500; with
        // nothing due, the clock goes straight to the end. The condition is checked once more
        // there, so one that comes true just at the limit still counts.
        Clock::advanceTo(std::min(Clock::nextDue().value_or(end), end));
    }
    return true;
}

bool RuntimeTest::takeError(const QString& text)
{
    return _errors.removeIf([&](const QString& line) { return line.contains(text); }) > 0;
}

QString RuntimeTest::sourcePath(const QString& name)
{
    return SOURCE_FOLDER "/" + name;
}

} // namespace kardelo
