/*
 * Plays a small hand-made timeline in movie clips and checks which children each frame leaves in
 * place. The timeline hands out placements and creates children named after their ids, so a clip's
 * content can be compared as one short string. Tests then jump or let frames pass, and look at
 * names, identity and position.
 */
#include "runtime/display/Timeline.h"
#include "support/Boxes.h"
#include "support/StageTest.h"

namespace kardelo {
namespace {

using MovieClipTest = StageTest;

/// Child "1" stands on the first two of three frames, and moves to the right; the others come and go.
class ThreeFrames : public Timeline {
public:
    explicit ThreeFrames(int stopFrame) : _stopFrame(stopFrame) {}

    int frameCount() const override { return 3; }
    // Frames count from 1, hence the index frame - 1. The order within a frame is the order of the
    // children, from bottom to top.
    std::vector<Placement> placements(int frame) const override
    {
        const std::vector<Placement> frames[] = {
            {{.id = 1}, {.id = 2}}, {{.id = 3}, {.id = 1, .x = 10}, {.id = 4}}, {{.id = 4}}};
        return frames[frame - 1];
    }
    Ref<DisplayObject> createChild(int id) const override { return named(QString::number(id), make<Sprite>()); }
    QString labelAt(int frame) const override { return frame == 2 ? "middle" : ""; }
    bool stopsAt(int frame) const override { return frame == _stopFrame; }

private:
    int _stopFrame;
};

Ref<MovieClip> clipStoppingAt(int frame)
{
    return make<MovieClip>(std::make_shared<ThreeFrames>(frame));
}

QString namesIn(const Ref<MovieClip>& clip)
{
    QString names;
    for (const auto& child : clip->children())
        names += child->name();
    return names;
}

TEST_F(MovieClipTest, AChildOnBothFramesKeepsItsIdentityAndWhatTheGameDidToIt)
{
    const auto clip = clipStoppingAt(1);
    const auto kept = clip->child("1");
    // Between frames 1 and 2 the timeline changes only x, so the y set here must survive the jump.
    kept->setY(7);
    clip->addChild(named("+", make<Sprite>()));

    clip->gotoAndStop("middle");
    EXPECT_EQ(namesIn(clip), "314+");
    EXPECT_EQ(clip->child("1"), kept);
    EXPECT_EQ(kept->position(), QPointF(10, 7));

    // Frame 3 also has child "4", but a child removed by hand does not come back while its
    // placement continues. The jump to 99 ends on frame 3, and the label of frame 2 still applies
    // there.
    clip->removeChild(clip->child("4"));
    clip->gotoAndStop(99);
    EXPECT_EQ(namesIn(clip), "+");
    EXPECT_EQ(clip->currentLabel(), "middle");

    // The jump ends on frame 1. Child "1" was absent on frame 3, so a new object is made for it.
    clip->gotoAndStop(-1);
    EXPECT_EQ(namesIn(clip), "12+");
    EXPECT_NE(clip->child("1"), kept);
    EXPECT_THROW(clip->gotoAndStop("nowhere"), Error);
}

TEST_F(MovieClipTest, PlaysEveryFrameAndLoopsOrStops)
{
    // No frame has the number 0, so this clip never stops and goes from 3 back to 1.
    const auto looping = clipStoppingAt(0);
    const auto stopping = clipStoppingAt(3);
    std::vector<int> seen;
    // The frame has already advanced when the event arrives, so the first entry is 2.
    looping->addEventListener(DisplayObject::ENTER_FRAME, this, [&] { seen.push_back(looping->currentFrame()); });

    advanceFrames(4);
    EXPECT_THAT(seen, testing::ElementsAre(2, 3, 1, 2));
    EXPECT_EQ(stopping->currentFrame(), 3);
    EXPECT_FALSE(stopping->isPlaying());
}

TEST_F(MovieClipTest, AListenerMayJumpInTheMiddleOfAJump)
{
    const auto clip = stage()->addChild(clipStoppingAt(1));
    // The inner jump runs while the outer one is still taking child "2" away. The outer jump must
    // not go on to place the children of frame 2 over those of frame 3.
    clip->child("2")->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, [&] { clip->gotoAndStop(3); });

    clip->gotoAndStop(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(namesIn(clip), "4");
}

} // namespace
} // namespace kardelo
