/*
 * Checks how long objects live around event listeners, timers, delayed calls and singletons. The
 * tests give up the last counted reference at awkward moments, then look through a weak reference
 * or a call counter to see what remains. Turns and time advance only when a test asks for it, so
 * each result follows from the order of the steps.
 */
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Static.h"
#include "runtime/core/Timer.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

using Lifetime = RuntimeTest;

struct Counter : EventDispatcher {
    void count() { ++total; }
    int total = 0;
};

TEST_F(Lifetime, AListenerMayDropItsOwnObject)
{
    auto counter = make<Counter>();
    const WeakRef<Counter> watch = counter;
    // This listener runs first and clears the last strong reference in the middle of the dispatch.
    // The second must still be called, so the object has to outlive the turn's work and go only
    // when the turn ends.
    counter->addEventListener("drop", this, [&] { counter = nullptr; });
    counter->addEventListener("drop", counter.get(), &Counter::count);

    EventLoop::runTurn([&] {
        watch->dispatchEvent(Event("drop"));
        EXPECT_EQ(watch->total, 1);
    });
    EXPECT_FALSE(watch);
    EXPECT_THROW(watch->count(), Error);
}

TEST_F(Lifetime, AnObjectTakenBackInTheSameTurnLivesOn)
{
    auto counter = make<Counter>();
    const WeakRef<Counter> watch = counter;
    EventLoop::runTurn([&] {
        counter = nullptr;
        counter = watch;
    });
    EXPECT_TRUE(counter);
}

TEST_F(Lifetime, AConstructorMayHandOutThisAndThenThrow)
{
    struct Eager : Object {
        explicit Eager(Ref<Object>& out)
        {
            // The reference handed out here points to an object whose constructor never finishes,
            // so it must read as empty after the throw.
            out = this;
            throw Error("Too eager");
        }
    };
    Ref<Object> handedOut;
    EXPECT_THROW(make<Eager>(handedOut), Error);
    EXPECT_FALSE(handedOut);
}

TEST_F(Lifetime, CallbacksEndWithTheirOwnerUnlessTheyHoldIt)
{
    int calls = 0;
    auto owner = make<Object>();
    Timer timer;
    timer.start(10, {owner, [&] { ++calls; }});
    // The timer's callback does not hold the owner, but this one does. The timer fires at 10 and
    // 20, this call adds 100 at 25 and releases the owner, and the timer then stops: 2 + 100 =
    // 102.
    callLater(25, Callback<>(owner, [&] { calls += 100; }).holdingOwner());

    owner = nullptr;
    advance(100);
    EXPECT_EQ(calls, 102);
    EXPECT_FALSE(timer.running());
}

TEST_F(Lifetime, AHandlerThatThrowsIsLoggedAndTheTimerGoesOn)
{
    Timer timer;
    // Calling through the empty reference throws on all three runs, yet each run still counts.
    timer.start(10, {this, [] { Ref<Counter>()->count(); }}, 3);
    advance(100);
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_TRUE(takeError("missing Counter"));
}

TEST_F(Lifetime, ASingletonStartsAfreshAfterAReset)
{
    struct Lonely : Counter, Singleton<Lonely> {
        explicit Lonely(Token) {}
    };
    Lonely::getInstance()->count();
    EXPECT_EQ(Lonely::getInstance()->total, 1);
    resetStatics();
    EXPECT_EQ(Lonely::getInstance()->total, 0);
}

} // namespace
} // namespace kardelo
