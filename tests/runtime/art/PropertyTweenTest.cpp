/*
 * Runs tweens on a sprite and checks its values and callbacks at chosen moments. Time passes only
 * through advance(), so the numbers can be exact. The fixture's count callback tallies
 * completions, which tells a tween that ended by itself from one that was stopped.
 */
#include "runtime/display/PropertyTween.h"
#include "runtime/display/Sprite.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

class PropertyTweenTest : public RuntimeTest {
protected:
    Ref<Sprite> sprite = make<Sprite>();
    int completions = 0;
    Callback<> count{this, [this] { ++completions; }};
};

TEST_F(PropertyTweenTest, StartsAfterItsDelayFromWhereTheTargetThenIs)
{
    const auto tween = PropertyTween::start(sprite, 160, {.x = 110, .alpha = 0, .delay = 50, .onComplete = count});
    advance(50);
    // The move comes after start() but before the first step, so the tween must run from 10 and
    // not from 0.
    sprite->setX(10);
    EXPECT_TRUE(tween->isRunning());

    advance(80);
    // Half the time has passed, and the ease-out gives 1 - 0.5 * 0.5 = 0.75 of the way: 10 + 75 =
    // 85.
    EXPECT_DOUBLE_EQ(sprite->x(), 85) << "The default curve is a quadratic ease-out";
    advance(79);
    EXPECT_EQ(completions, 0);
    advance(1);
    EXPECT_EQ(sprite->x(), 110);
    EXPECT_EQ(sprite->alpha(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->isRunning());
}

TEST_F(PropertyTweenTest, LastsItsTimeWithNothingToMoveAndNeverStepsInsideTheCall)
{
    std::vector<double> steps;
    const Callback<double> record{this, [&](double progress) { steps.push_back(progress); }};
    PropertyTween::start(sprite, 64, {.x = 0, .ease = Ease::Linear, .onUpdate = record});
    PropertyTween::start(sprite, 0, {.onComplete = count});
    // Even a tween of no duration must not call back from within start().
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(steps, testing::IsEmpty());

    advance(100);
    EXPECT_EQ(completions, 1);
    // Steps are 16 ms apart, so 64 ms make four of them. The sprite is already at x = 0, yet the
    // updates still come.
    EXPECT_THAT(steps, testing::ElementsAre(0.25, 0.5, 0.75, 1));
}

TEST_F(PropertyTweenTest, EndsSilentlyWhenStoppedOrWithItsTarget)
{
    const auto stopped = PropertyTween::start(sprite, 160, {.x = 100, .ease = Ease::Linear, .onComplete = count});
    // The tween is given the only reference to this sprite, which doesn't keep it alive, so the
    // tween ends with its target.
    const auto orphan = PropertyTween::start(make<Sprite>(), 160, {.x = 100, .onComplete = count});
    advance(32);
    stopped->stop();
    EXPECT_FALSE(orphan->isRunning());

    advance(500);
    // Stopping leaves the sprite where it was: 32 of 160 ms, or a fifth of 100.
    EXPECT_DOUBLE_EQ(sprite->x(), 20);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Clock::scheduledCount(), 0);
}

TEST_F(PropertyTweenTest, ANewerTweenTakesAPropertyOverAndBothComplete)
{
    PropertyTween::start(sprite, 1000, {.x = -960, .y = 5, .onComplete = count});
    advance(100);
    PropertyTween::start(sprite, 100, {.x = 7, .ease = Ease::BackIn, .onComplete = count});
    advance(1000);
    // The older tween loses x but still brings y to 5, so the two need not cancel each other.
    EXPECT_EQ(sprite->position(), QPointF(7, 5));
    EXPECT_EQ(completions, 2);
}

TEST_F(PropertyTweenTest, CompletesEvenWhenItsUpdatesThrow)
{
    PropertyTween::start(sprite, 50, {.onUpdate = {this, [] { throw Error("broken"); }}, .onComplete = count});
    advance(50);
    // The error is reported and doesn't end the tween, whose completion is counted as usual.
    EXPECT_TRUE(takeError("broken"));
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace kardelo
