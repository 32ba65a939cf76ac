/*
 * Checks the order in which timer listeners and start-up steps are called, by letting each write a
 * letter into a string. The tick tests change the listener list from inside a tick and compare the
 * letters of that tick and the next. The start-up tests finish slow steps by hand, to see that
 * each one waits for the step before it.
 */
#include "client/common/FrameworkTest.h"
#include "client/common/controllers/InitController.h"

namespace kardelo {
namespace {

struct Ticker : Object, ITimerListener {
    explicit Ticker(std::function<void()> work) : onTick(std::move(work)) {}
    void timerListener(Milliseconds) override { onTick(); }

    std::function<void()> onTick;
};

struct Tick : FrameworkTest {
    Ref<Ticker> ticker(
        char name, std::function<void()> then = [] {})
    {
        return make<Ticker>([=, this] {
            // The letter is written before the work runs, so a listener that throws still leaves
            // its mark.
            calls += name;
            then();
        });
    }

    QString nextTick()
    {
        advance(TICK);
        return std::exchange(calls, {});
    }

    WeakRef<TimerManager> manager = TimerManager::getInstance();
    QString calls;
};

TEST_F(Tick, FollowsTheListAsItChanges)
{
    Ref<Ticker> a, b = ticker('b'), c = ticker('c'), d = ticker('d');
    // The lambda captures a by reference: a copy would still be null here, and a later one would
    // make the ticker own itself. During the tick c is removed before its turn and is skipped,
    // while d joins in time to be called, and b runs once though registered twice. Hence "abd".
    a = ticker('a', [&] {
        manager->unregisterListener(a);
        manager->unregisterListener(c);
        manager->registerListener(d);
    });
    for (const auto& listener : {a, b, b, c})
        manager->registerListener(listener);

    EXPECT_EQ(nextTick(), "abd");
    EXPECT_EQ(TimerManager::time(), START_TIME + TICK);
    b = nullptr;
    EXPECT_EQ(nextTick(), "d") << "The tick keeps nobody alive";
    manager->stop();
    manager->initialize();
    EXPECT_EQ(nextTick(), "");
}

TEST_F(Tick, CallsAListenerOnceThoughItJoinsAgain)
{
    Ref<Ticker> restless;
    // Joining again from within its own call must not bring a second turn in the same tick, or the
    // tick would go on without end.
    restless = ticker('r', [&] {
        manager->unregisterListener(restless);
        manager->registerListener(restless);
    });
    manager->registerListener(restless);
    EXPECT_EQ(nextTick(), "r");
    EXPECT_EQ(nextTick(), "r");
}

TEST_F(Tick, EndsAtAListenerThatThrowsAndComesAgain)
{
    bool fails = true;
    const auto faulty = ticker('f', [&] {
        if (std::exchange(fails, false))
            throw Error("out of order");
    });
    const auto later = ticker('l');
    manager->registerListener(faulty);
    manager->registerListener(later);

    // The exception ends this tick, so l gets no turn, but both stay registered and the next tick
    // gives "fl".
    EXPECT_EQ(nextTick(), "f");
    EXPECT_TRUE(takeError("out of order"));
    EXPECT_EQ(nextTick(), "fl");
}

struct Step : InitAction {
    Step(QString& log, char letter, bool waits) : story(log), name(letter), isSlow(waits) {}

    void execute() override
    {
        story += name;
        if (!isSlow)
            finish();
    }
    // The qualified call reports the step as done. Calling the override instead would write the
    // letter again and, for a step that does not wait, recurse without end.
    void finish() { InitAction::execute(); }

    QString& story;
    char name;
    bool isSlow;
};

using StartUpSteps = FrameworkTest;

TEST_F(StartUpSteps, RunOneAfterAnotherAndThenSwitchInputOn)
{
    OrvaneGlobal::get().viewPort = make<ViewPort>(stage());
    QString story;
    const auto first = make<Step>(story, 'a', false), second = make<Step>(story, 'b', true),
               third = make<Step>(story, 'c', true);
    const auto steps = InitController::getInstance();
    // The first step is added twice but runs once, which is why the story reads "abc" and not
    // "abac".
    for (const auto& step : {first, second, first, third})
        steps->add(step);
    // Input must still be off while COMPLETE is being sent; it is on once that is over.
    steps->addEventListener(Event::COMPLETE, this,
                            [&] { story += viewPort().container()->mouseChildren() ? "early" : "."; });

    steps->start();
    EXPECT_EQ(story, "ab");
    second->finish();
    // A repeated finish() is ignored. Otherwise it would pass for the end of the third step and
    // complete the sequence too early.
    second->finish();
    EXPECT_EQ(story, "abc");
    third->finish();
    EXPECT_EQ(story, "abc.");
    EXPECT_TRUE(viewPort().container()->mouseChildren());
}

} // namespace
} // namespace kardelo
