/*
 * Checks the display tree: parents and order, lookup by path, bounds, sizes, and the events sent
 * when objects enter or leave the stage. Most tests build small trees away from the stage and
 * compare geometry worked out by hand. The event tests let listeners change the tree, or throw,
 * while events are still being sent.
 */
#include "support/Boxes.h"
#include "support/StageTest.h"

namespace kardelo {
namespace {

using testing::ElementsAre;
using TreeTest = StageTest;

TEST_F(TreeTest, AddingTakesAChildFromItsOldParent)
{
    const auto first = make<Sprite>();
    const auto second = make<Sprite>();
    const auto a = first->addChild(make<Sprite>());
    const auto b = first->addChild(make<Sprite>());

    // Adding a child that is already there moves it to the top and does not list it twice.
    first->addChild(a);
    EXPECT_THAT(first->children(), ElementsAre(b, a));
    second->addChild(b);
    EXPECT_THAT(first->children(), ElementsAre(a));
    EXPECT_EQ(b->parent(), second);
}

TEST_F(TreeTest, WhatIsMissingOrCircularThrows)
{
    const auto root = make<Sprite>();
    const auto inner = root->addChild(named("inner", make<Sprite>()));
    const auto label = inner->addChild(named("label", make<TextField>()));

    EXPECT_EQ(root->child<TextField>("inner.label"), label);
    // Looking for a missing child gives an empty reference, while child() throws, also when the
    // object found has another type.
    EXPECT_FALSE(root->findChild("inner.label.deeper"));
    EXPECT_THROW(root->child<Button>("inner.label"), Error);
    EXPECT_THROW(root->getChildAt(1), Error);
    // With one child, index 1 would still be allowed as the place at the end, but 2 leaves a gap.
    EXPECT_THROW(root->addChildAt(make<Shape>(), 2), Error);
    EXPECT_THROW(root->addChild(Ref<Shape>()), Error);
    EXPECT_THROW(root->removeChild(label), Error);
    EXPECT_THROW(inner->addChild(root), Error);
    // The label lies inside the root, so using the root as its mask would be circular as well.
    EXPECT_THROW(label->setMask(root), Error);
}

TEST_F(TreeTest, BoundsIncludeHiddenChildrenButNeitherEmptyOnesNorMasks)
{
    const auto root = make<Sprite>();
    const auto group = root->addChild(make<Sprite>());
    group->addChild(box({10, 10, 20, 20}));
    group->addChild(box({50, 0, 10, 10}, 0, 0))->setVisible(false);
    // An empty sprite has no extent, so its distant position must not stretch the group's bounds.
    group->addChild(make<Sprite>())->setPosition(-500, -500);
    group->setMask(box({0, 0, 1, 1}));
    group->setPosition(100, 200);
    group->setScale(2);
    const auto other = root->addChild(make<Sprite>());
    other->setPosition(20, 0);

    // The two boxes join to x 10 to 60 and y 0 to 30. The hidden one counts, and the mask of 1 by
    // 1 cuts nothing off. In the root this is doubled and moved by (100, 200), and the other
    // sprite sees it 20 further left.
    EXPECT_EQ(group->bounds(), QRectF(10, 0, 50, 30));
    EXPECT_EQ(group->getBounds(root), QRectF(120, 200, 100, 60));
    EXPECT_EQ(group->getBounds(other), QRectF(100, 200, 100, 60));
    EXPECT_EQ(group->globalToLocal({120, 220}), QPointF(10, 10));
}

TEST_F(TreeTest, SettingTheSizeSetsTheScale)
{
    const auto card = box({0, 0, 100, 50});
    // A width of 0 makes the scale 0. The next width must be worked out from the unscaled 100,
    // since the current width could not be scaled back up.
    card->setWidth(0);
    card->setWidth(200);
    EXPECT_EQ(card->scaleX(), 2);

    card->setRotation(90);
    // Turned by 90 degrees, the width on screen comes from the height of 50, so the vertical scale
    // becomes 0.5. The earlier scale of 2 now shows as a height of 200.
    card->setWidth(25);
    EXPECT_EQ(card->boundsInParent().size(), QSizeF(25, 200));

    const auto empty = make<Sprite>();
    // An empty sprite has no width to scale, and NaN is no position. Both calls must leave the
    // matrix untouched.
    empty->setWidth(10);
    empty->setX(NAN);
    EXPECT_EQ(empty->matrix(), Matrix());
}

TEST_F(TreeTest, EachObjectHearsOnceOfTheStageWhileListenersRebuildTheTree)
{
    QStringList heard;
    const auto watch = [&](const QString& name) {
        const auto object = named(name, make<Sprite>());
        for (const char* type : {DisplayObject::ADDED_TO_STAGE, DisplayObject::REMOVED_FROM_STAGE}) {
            object->addEventListener(type, this, [&](const Event& event) {
                const auto target = event.target().cast<Sprite>();
                // The stage can still be reached during the removal event, so listeners can clean
                // up there.
                EXPECT_TRUE(target->stage());
                heard << target->name() + ' ' + event.type();
            });
        }
        return object;
    };
    const auto parent = watch("parent");
    // The child is added while its parent is still announcing its own arrival, and must hear of
    // the stage once, not twice. The listener below empties the parent during removal, where the
    // same rule holds.
    parent->addEventListener(DisplayObject::ADDED_TO_STAGE, this, [&] { parent->addChild(watch("late")); });
    parent->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, [&] { parent->removeChildren(); });

    stage()->addChild(parent);
    parent->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("parent addedToStage", "late addedToStage", "parent removedFromStage",
                                   "late removedFromStage"));
}

TEST_F(TreeTest, FramesReachObjectsOffTheStageAndStopWhenNobodyListens)
{
    int frames = 0;
    const auto failing = make<Shape>();
    const auto counting = make<Shape>();
    failing->addEventListener(DisplayObject::ENTER_FRAME, this, [] { throw Error("broken"); });
    counting->addEventListener(DisplayObject::ENTER_FRAME, this, [&] { ++frames; });

    advance(2000);
    // Two seconds at 30 frames per second. The shape that throws on each frame was registered
    // first and must not keep the other from being called.
    EXPECT_EQ(frames, 60);
    EXPECT_TRUE(takeError("broken"));

    failing->removeEventListeners(this);
    counting->removeEventListeners(this);
    // One more frame gives the frame clock the chance to notice that nobody listens and to leave
    // the schedule.
    advanceFrames();
    EXPECT_EQ(Clock::scheduledCount(), 0);
}

} // namespace
} // namespace kardelo
