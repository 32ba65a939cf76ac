/*
 * Checks that the turn dial shows the right frame for the seconds gone and gives its warning once.
 * The dial drives the clip that it is handed, and the fixture counts the calls of the warning
 * callback.
 */
#include "client/rummy/ui/screens/game/TurnDial.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "runtime/display/MovieClip.h"
#include "support/ArtTest.h"

namespace kardelo {
namespace {

class TurnDialTest : public ArtTest {
protected:
    TurnDialTest()
    {
        loadBundles({"Gameplay"});
        clip = RummyAssetManager::getInstance()->getAsset("TurnDial");
        dial = make<TurnDial>(clip, Callback<>{this, [this] { ++warnings; }});
    }

    Ref<MovieClip> clip;
    Ref<TurnDial> dial;
    int warnings = 0;
};

TEST_F(TurnDialTest, CountsAFullTurnAndWarnsOnce)
{
    struct Moment {
        int second, frame, warnings;
    };
    EXPECT_FALSE(clip->visible());
    dial->start();
    int now = 0;
    // From the first second on, the frame is the seconds gone plus 2, so 19 gives 21 and 30 gives
    // 32. At 0 the dial is on frame 1.
    for (const Moment moment : {Moment{0, 1, 0}, {1, 3, 0}, {19, 21, 0}, {20, 22, 1}, {30, 32, 1}}) {
        // The exchange hands back the previous moment, so going from 1 to 19 advances by 18
        // seconds.
        advance((moment.second - std::exchange(now, moment.second)) * 1000);
        EXPECT_TRUE(clip->visible());
        EXPECT_EQ(clip->currentFrame(), moment.frame);
        EXPECT_EQ(warnings, moment.warnings);
    }
    advance(1000);
    EXPECT_FALSE(clip->visible());
    EXPECT_FALSE(dial->isRunning());
}

TEST_F(TurnDialTest, BeginsWithWhatIsLeftAndHoldsAtNothing)
{
    dial->startWith(10);
    EXPECT_EQ(clip->currentFrame(), 22);
    advance(1000);
    EXPECT_EQ(clip->currentFrame(), 23);
    // Ten seconds left means 20 gone, hence frame 22 at the start. These 14 seconds run past the
    // end, where the dial holds frame 32 instead of hiding.
    advance(14'000);
    EXPECT_EQ(clip->currentFrame(), 32);

    dial->stop();
    dial->start();
    advance(1000);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(TurnDialTest, AFrozenDialMovesAgainWhenItIsStarted)
{
    dial->start();
    dial->freeze();
    advance(2000);
    EXPECT_EQ(clip->currentFrame(), 1);

    dial->stop();
    // With 30 seconds left nothing is gone yet, so one second later the frame is 1 + 2 = 3.
    dial->startWith(30);
    advance(1000);
    EXPECT_EQ(clip->currentFrame(), 3);
}

} // namespace
} // namespace kardelo
