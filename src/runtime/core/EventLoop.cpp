/*
 * Runs work in turns that may nest, logs the errors that escape it, and counts the answers still
 * awaited.
 */
#include "runtime/core/EventLoop.h"

#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/core/Object.h"

namespace kardelo {

namespace {

int turnDepth = 0;
int pendingAnswers = 0;

} // namespace

void EventLoop::runTurn(const std::function<void()>& work)
{
    ++turnDepth;
    try {
        work();
    } catch (const Error& error) {
        Log::error("Uncaught error: " + error.stackTrace());
    } catch (const std::exception& error) {
        Log::error(QString("Uncaught error: ") + error.what());
    }
    // A nested turn leaves collecting to the outermost one, whose work may still hold plain
    // pointers. The depth drops afterwards, so turns run by destructors do not collect either.
    if (turnDepth == 1)
        Object::collectReleased();
    --turnDepth;
}

EventLoop::PendingAnswer::PendingAnswer()
{
    ++pendingAnswers;
}

EventLoop::PendingAnswer::~PendingAnswer()
{
    --pendingAnswers;
}

int EventLoop::pendingAnswerCount()
{
    return pendingAnswers;
}

} // namespace kardelo
