/*
 * Drives a scroll pane with pointer input and frames, and reads back how far its content has
 * moved. A finger moves the content directly, and a release lets it glide on while frames advance.
 * The fixture holds the pane and content weakly, so the stage owns them and a test can drop the
 * pane halfway through a drag.
 */
#include "client/generic/ui/GestureScrollPane.h"

#include "client/common/FrameworkTest.h"

namespace kardelo {
namespace {

struct ScrollPane : FrameworkTest {
    /// A pane of 400 by 400 at (100, 100).
    void build(double length, GestureScrollPane::Type type = GestureScrollPane::TYPE_VERTICAL)
    {
        const auto made = stage()->addChild(make<GestureScrollPane>(type));
        const auto list = box({0, 0, length, length}, 0x1B8A5A);
        made->setPosition(100, 100);
        made->setArea(400, 400);
        made->setSource(list);
        pane = made;
        content = list;
    }

    // Measured in stage coordinates, so it holds however deep the content sits inside the pane.
    // Scrolling towards the end makes it negative.
    QPointF shift() const { return content->localToGlobal({}) - pane->position(); }
    bool showsBar() const { return pane->child("scrollBar")->visible(); }

    WeakRef<GestureScrollPane> pane;
    WeakRef<Sprite> content;
};

TEST_F(ScrollPane, FollowsTheFingerAndStopsAtBothEnds)
{
    build(600);
    press({200, 400});
    moveTo({230, 450});
    // At the start there is nothing above, so pulling down does not move the content.
    EXPECT_EQ(shift(), QPointF(0, 0));
    moveTo({230, 330});
    // Counted from the press at 400, not from the turn at 450: 330 - 400 = -70. The sideways
    // movement is ignored.
    EXPECT_EQ(shift(), QPointF(0, -70));
    pane->scrollTo(0);
    moveTo({700, 20});
    advanceFrames(2);
    // The end is at 400 - 600 = -200, however far the finger goes.
    EXPECT_EQ(shift(), QPointF(0, -200));
    EXPECT_EQ(pixelAt({200, 98}), 0u) << "Clipped to the area";
    EXPECT_EQ(pixelAt({200, 498}), 0x1B8A5Au);
    EXPECT_GT(pixelAt({495, 498}), pixelAt({495, 102})) << "The head is at the far end of its track";

    release({700, 20});
    advanceFrames(90);
    // A move after the release must not scroll.
    moveTo({200, 400});
    EXPECT_EQ(shift(), QPointF(0, -200));
    EXPECT_FALSE(showsBar());
}

TEST_F(ScrollPane, GlidesOnAndWaitsUnderAFinger)
{
    build(1000);
    press({200, 400});
    moveTo({200, 380});
    release({200, 380});
    advanceFrames(2);
    // The drag gives 20. The glide goes on with the same 20 and then 0.9 of it, which is 18.
    EXPECT_DOUBLE_EQ(shift().y(), -20 - 20 - 18);

    press({200, 300});
    advanceFrames(5);
    // A resting finger halts the glide without ending it.
    EXPECT_DOUBLE_EQ(shift().y(), -58);
    release({200, 300});
    advanceFrames(34);
    // With the two steps from before the glide has made 36, which sum to 200 * (1 - 0.9^36) =
    // 195.494. The pause has cost no distance.
    EXPECT_NEAR(shift().y(), -20 - 195.494, 0.001);
    EXPECT_TRUE(showsBar());
    advanceFrames(1);
    EXPECT_FALSE(showsBar());
}

TEST_F(ScrollPane, ShortContentStaysAndItsItemsTakeTaps)
{
    build(395);
    int taps = 0;
    content->addEventListener(PointerEvent::TAP, this, [&] { ++taps; });
    // At x = 492 the tap falls on column 392 of the pane, still inside content 395 wide.
    tap(QPointF(492, 200));
    EXPECT_EQ(taps, 1) << "Even where the scroll bar appears";
    drag({200, 400}, {200, 150});
    advanceFrames(3);
    EXPECT_EQ(shift(), QPointF(0, 0));
}

TEST_F(ScrollPane, AScrollIsNoTapButAWobbleIs)
{
    build(1000);
    QStringList heard;
    for (const char* type : {PointerEvent::PRESS, PointerEvent::RELEASE, PointerEvent::TAP})
        content->addEventListener(type, this, [&heard, type] { heard.append(type); });

    // Six pixels still count as a tap.
    drag({200, 400}, {200, 394});
    EXPECT_EQ(std::exchange(heard, {}).join(' '), "press release tap");

    press({200, 400});
    // The longest distance decides, not the final one, so coming back to the start does not
    // restore the tap.
    moveTo({200, 300});
    moveTo({200, 400});
    release({200, 400});
    EXPECT_EQ(heard.join(' '), "press release") << "Even when it ends where it began";
}

TEST_F(ScrollPane, ScrollsToAFractionAlongItsOwnAxis)
{
    build(1000, GestureScrollPane::TYPE_HORIZONTAL);
    pane->scrollTo(0.5);
    advanceFrames(10);
    // The range is 1000 - 400 = 600, and half of it is 300.
    EXPECT_EQ(shift(), QPointF(-300, 0));
    pane->scrollTo(1);
    advanceFrames(1);
    // Setting the content that is already there keeps its place instead of returning to the start.
    pane->setSource(content);
    EXPECT_EQ(shift(), QPointF(-600, 0));
    EXPECT_FALSE(showsBar());
}

TEST_F(ScrollPane, DragsCachedPicturesOfItsParts)
{
    build(1000);
    // From the bottom up: the holder, the mask that clips it, and the bar; the content sits in the holder.
    const auto parts = pane->childSpan();
    ASSERT_EQ(parts.size(), 3u);
    ASSERT_TRUE(parts[1]->isMask());
    for (const auto& part : {parts[0], parts[1], Ref<DisplayObject>(content)})
        EXPECT_TRUE(part->cacheAsBitmap());

    drag({200, 400}, {200, 150});
    EXPECT_EQ(pixelAt({200, 102}), 0x1B8A5Au);
    // The content moves under a mask that stays put, so the cached pictures must not carry the
    // clip along.
    EXPECT_EQ(pixelAt({200, 98}), 0u) << "Still clipped to the area";
}

TEST_F(ScrollPane, MayBeDroppedInTheMiddleOfADrag)
{
    build(1000);
    press({200, 400});
    // The stage held the last strong reference. The later move and release must find no handler
    // that still points to the pane.
    pane->removeFromParent();
    moveTo({200, 300});
    release({200, 300});
    EXPECT_FALSE(pane);
}

} // namespace
} // namespace kardelo
