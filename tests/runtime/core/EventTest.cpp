/*
 * Checks how listeners are called when they change the dispatcher, the event or the timer that is
 * calling them. Listeners leave letters or numbers in the fixture's heard string, so its final
 * value shows both what ran and in which order. The cases cover changing the list during a
 * dispatch, passing an event on to another dispatcher, and replacing a timer from its own
 * callback.
 */
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

struct Events : RuntimeTest {
    void first() { heard += 'a'; }
    void second() { heard += 'b'; }

    EventDispatcher source;
    QString heard;
};

// Carries a value of its own, so that a copy reduced to the base Event would be noticed.
struct PingEvent : Cloneable<PingEvent> {
    explicit PingEvent(int value) : Cloneable("ping", true, true), value(value) {}
    int value;
};

TEST_F(Events, ListenersRunOnceEachInOrderAndMayChangeMeanwhile)
{
    // This listener runs first. It removes first() before its turn and adds second(), which waits
    // for the next dispatch. Adding second() again on later dispatches doesn't double it, so three
    // dispatches give "bb".
    source.addEventListener("ping", this, [&] {
        source.removeEventListener("ping", this, &Events::first);
        source.addEventListener("ping", this, &Events::second);
    });
    source.addEventListener("ping", this, &Events::first);

    source.dispatchEvent(Event("ping"));
    EXPECT_EQ(heard, "");
    source.dispatchEvent(Event("ping"));
    source.dispatchEvent(Event("ping"));
    EXPECT_EQ(heard, "bb");
}

TEST_F(Events, AnEventPassedOnIsACopyWithItsData)
{
    EventDispatcher hub;
    source.addEventListener("ping", this, [&](const Event& event) {
        hub.dispatchEvent(event);
        // Passing the event on sets the hub as target on the copy alone, while the original keeps
        // its source.
        EXPECT_EQ(event.target(), &source);
    });
    hub.addEventListener("ping", this, [&](const PingEvent& event) {
        heard = QString::number(event.value);
        EXPECT_TRUE(event.bubbles());
        EXPECT_TRUE(event.cancelable());
        EXPECT_EQ(event.target(), &hub);
    });
    source.dispatchEvent(PingEvent(7));
    EXPECT_EQ(heard, "7");
    // The hub's listener asks for a PingEvent, and a plain Event of the same name must be refused
    // instead of being cast.
    EXPECT_THROW(hub.dispatchEvent(Event("ping")), Error);
    EXPECT_FALSE(Event("ping").cancelable());
}

TEST_F(Events, ATimerMayRestartOrDestroyItselfInItsTick)
{
    auto timer = std::make_unique<Timer>();
    // Both callbacks replace the timer that is calling them. The inner one still uses its captures
    // after the reset, so the running callback must outlive its Timer.
    timer->start(10, {this, [&] {
                          first();
                          timer->start(50, {this, [&] {
                                                timer.reset();
                                                second();
                                            }});
                      }});
    // The restart counts from the first tick, so the second is due at 10 + 50 = 60 ms.
    advance(59);
    EXPECT_EQ(heard, "a");
    advance(500);
    EXPECT_EQ(heard, "ab");
}

} // namespace
} // namespace kardelo
