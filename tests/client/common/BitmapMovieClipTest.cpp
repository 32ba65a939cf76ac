/*
 * Checks the player that shows a movie clip as bitmaps. Players of one class and suffix draw from
 * a shared cache, so clearing that cache affects players already in use. The tests compare the
 * pictures themselves for sharing and step the frames to see them redrawn.
 */
#include "client/common/ui/BitmapMovieClip.h"

#include "client/common/FrameworkTest.h"
#include "client/common/utils/UIUtils.h"
#include "runtime/display/Bitmap.h"

namespace kardelo {
namespace {

struct BitmapClips : FrameworkTest {
    Ref<BitmapMovieClip> player(const QString& className, const QString& suffix = {})
    {
        return make<BitmapMovieClip>(bundle.findClass(className)->create(), suffix);
    }

    static Ref<BitmapData> pictureOf(const Ref<BitmapMovieClip>& clip)
    {
        // The player's first child is the bitmap that shows the current frame.
        return clip->getChildAt(0).cast<Bitmap>()->bitmapData();
    }

    Bundle bundle{movie("<clip name='Coin' frames='3'><text x='-5' y='7' w='40.5' h='30'>1</text></clip>"
                        "<clip name='Star' frames='3'><text w='20' h='20'>2</text></clip>")};
};

TEST_F(BitmapClips, PlayersOfOneClassAndSuffixShareTheirPictures)
{
    const auto coin = player("Coin");
    // The text is 40.5 wide, and the picture rounds up to 41 whole pixels so that nothing is cut
    // off.
    EXPECT_EQ(coin->bounds(), QRectF(-5, 7, 41, 30));
    EXPECT_EQ(pictureOf(player("Coin")), pictureOf(coin));
    EXPECT_NE(pictureOf(player("Coin", "big")), pictureOf(coin));
    EXPECT_NE(pictureOf(player("Star")), pictureOf(coin));

    BitmapMovieClip::clearCache("Coin");
    // Clearing empties the picture even under a living player, which gets a new one on the next
    // frame.
    EXPECT_EQ(pictureOf(coin)->width(), 0);
    advanceFrames(1);
    EXPECT_EQ(pictureOf(coin)->width(), 41);
}

TEST_F(BitmapClips, FramesWrapForwardsOnly)
{
    const auto coin = player("Coin");
    advanceFrames(3);
    EXPECT_EQ(coin->currentFrame(), 1);
    coin->prevFrame();
    // Going back from the first frame stays there instead of wrapping to 3.
    EXPECT_EQ(coin->currentFrame(), 1);

    UIUtils::playBitmapAnim(coin);
    advanceFrames(7);
    // Counting on from frame 1 with a wrap would give 2 after seven steps; the clip is on its last
    // frame instead.
    EXPECT_EQ(coin->currentFrame(), 3);
}

} // namespace
} // namespace kardelo
