/*
 * Runs tweens on a stepped clock and checks the values they write. A tween works out its ratio
 * from the time passed, passes it through an easing curve and sets the fields of its target, or
 * hands the ratio to a callback. A tick here takes 40 ms, which the expected numbers depend on.
 */
#include "client/common/FrameworkTest.h"
#include "client/common/controllers/TweenManager.h"
#include "client/common/tween/classes/Easer.h"

namespace kardelo {
namespace {

struct Tweens : FrameworkTest {
    double x() const { return point["x"].toNumber(); }
    unsigned slide(Milliseconds duration, TweenObject::Listener onComplete = {})
    {
        // The target has no z, so that field is skipped and not added to it.
        return manager->tween(point, Value::map({{"x", 100}, {"z", 1}}), duration, EaseTypes::NONE, onComplete);
    }

    WeakRef<TweenManager> manager = TweenManager::getInstance();
    Value point = Value::map({{"x", 0}});
};

TEST_F(Tweens, EachCurveHasItsValuesAtAQuarterAndAtThreeQuarters)
{
    // The position in the table is the number of the ease, so the order must match the constants.
    // The second pair, for example, is 0.25 squared and 0.75 squared.
    const std::pair<double, double> expected[] = {
        {0.25, 0.75},     {0.0625, 0.5625}, {0.4375, 0.9375}, {0.125, 0.875},   {0.0156, 0.4219}, {0.5781, 0.9844},
        {0.0625, 0.9375}, {0.0039, 0.3164}, {0.6836, 0.9961}, {0.0313, 0.9688}, {0.0010, 0.2373}, {0.7627, 0.9990},
        {0.0156, 0.9844}, {0.0761, 0.6173}, {0.3827, 0.9239}, {0.1464, 0.8536}, {0.0055, 0.1768}, {0.8232, 0.9945},
        {0.0156, 0.9844}, {0.0318, 0.3386}, {0.6614, 0.9682}, {0.0670, 0.9330}, {0.25, 0.75},
    };
    for (unsigned ease = 0; ease < std::size(expected); ++ease) {
        EXPECT_NEAR(Easer::getValue(ease, 25, 100), expected[ease].first, 1e-4) << ease;
        EXPECT_NEAR(Easer::getValue(ease, 75, 100), expected[ease].second, 1e-4) << ease;
        // Past its duration a curve stays at its end value. Two exponential ones stop just short
        // of 1, at 1 - 2^-10 and 1 - 2^-11.
        const double end = ease == EaseTypes::EXPONENTIAL_OUT      ? 0.9990234375
                           : ease == EaseTypes::EXPONENTIAL_IN_OUT ? 0.99951171875
                                                                   : 1;
        EXPECT_EQ(Easer::getValue(ease, 140, 100), end) << ease;
    }
    EXPECT_EQ(Easer::getValue(EaseTypes::EXPONENTIAL_IN, 0, 100), 0.0009765625);
}

TEST_F(Tweens, MoveTheFieldsThatTheTargetHas)
{
    const auto sprite = make<Sprite>();
    const unsigned id = slide(1000);
    // With no duration the target is set to its exact end value; the raw curve would leave y at
    // about 49.95.
    manager->tween(sprite, Value::map({{"y", 50}}), 0, EaseTypes::EXPONENTIAL_OUT);

    advance(2 * TICK);
    EXPECT_EQ(x(), 8);
    EXPECT_EQ(sprite->y(), 50);
    EXPECT_FALSE(point.contains("z"));
    advance(920);
    EXPECT_EQ(x(), 100);
    EXPECT_FALSE(manager->getTweenById(id));
}

TEST_F(Tweens, APauseLetsTheTimeRunOnAndAStopIsSilent)
{
    const unsigned id = slide(1000, {this, [] { FAIL(); }});
    manager->pause(id);
    advance(200);
    manager->resume(id);
    manager->pause();
    advance(200);
    EXPECT_EQ(x(), 0);
    manager->resume();
    advance(TICK);
    manager->stop(id);
    advance(1000);
    // Paused time still counts: 200 + 200 + 40 ms of 1000 make 44. Stopping leaves x there and
    // does not call the completion.
    EXPECT_EQ(x(), 44);
}

TEST_F(Tweens, AnUpdaterStartedByACompletionBeginsOnTheSameTick)
{
    std::vector<double> ratios;
    const Callback<double> note{this, [&](double ratio) { ratios.push_back(ratio); }};
    manager->callUpdater(note, 100, EaseTypes::NONE, {this, [&] { manager->callUpdater(note, 80); }});
    advance(1000);
    // The first updater sees 40, 80 and 120 of 100 ms, the last cut to 1. Its completion starts
    // the second, which reports 0 in that same tick and then 40 and 80 of 80 ms.
    EXPECT_THAT(ratios, testing::ElementsAre(0.4, 0.8, 1, 0, 0.5, 1));
}

TEST_F(Tweens, ACompletionThatThrowsRunsOnceAndStarvesNobody)
{
    manager->callUpdater({}, TICK, EaseTypes::NONE, {this, [] { throw Error("faulty"); }});
    slide(200);
    advance(400);
    EXPECT_EQ(takeErrors().filter("TweenManager.timerListener").size(), 1);
    EXPECT_EQ(x(), 100);
}

TEST_F(Tweens, AClockSetBackCountsAsNoTimePassed)
{
    slide(400);
    advance(200);
    Clock::setWallTime(START_TIME - 3'600'000);
    // The clock is now an hour behind, so this tick adds nothing and x stays at 50. The next 200
    // ms complete the 400.
    advance(TICK);
    EXPECT_EQ(x(), 50);
    advance(200);
    EXPECT_EQ(x(), 100);
}

} // namespace
} // namespace kardelo
