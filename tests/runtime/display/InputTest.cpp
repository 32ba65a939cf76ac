/*
 * Checks which object receives pointer input and in what order the events arrive. Tests lay out
 * coloured boxes on the stage, play gestures on them and compare the result with a target name, a
 * pixel or the list of events heard. That list is emptied each time it is read, so every check
 * covers only the gestures since the last one.
 */
#include "support/Boxes.h"
#include "support/StageTest.h"

namespace kardelo {
namespace {

using testing::ElementsAre;

class InputTest : public StageTest {
protected:
    // Each entry is the name of the object that listens, not of the one that was hit, followed by
    // the event type. An unnamed object such as the stage therefore gives an entry that starts
    // with a space.
    void listen(const Ref<DisplayObject>& object, std::initializer_list<const char*> types)
    {
        for (const char* type : types) {
            object->addEventListener(type, this, [this](const PointerEvent& event) {
                _heard << event.currentTarget().cast<DisplayObject>()->name() + ' ' + event.type();
            });
        }
    }
    QStringList takeHeard() { return std::exchange(_heard, {}); }

private:
    QStringList _heard;
};

TEST_F(InputTest, FindsTheTargetOfATap)
{
    struct Case {
        const char* what;
        std::function<void(Sprite& group, Sprite& top)> change;
        const char* target;
    };
    // Every case starts from the same tree: a floor, and over it a group with a sibling below and
    // the top box above, all covering the point (50, 50). One change is made, and the target tells
    // how far the search falls through.
    const Case cases[] = {
        {"a fill of alpha 0", [](Sprite&, Sprite&) {}, "top"},
        {"hidden", [](Sprite&, Sprite& top) { top.setVisible(false); }, "sibling"},
        {"scaled to nothing", [](Sprite&, Sprite& top) { top.setScale(0); }, "sibling"},
        {"switched off", [](Sprite&, Sprite& top) { top.setMouseEnabled(false); }, "sibling"},
        {"masked elsewhere",
         [](Sprite&, Sprite& top) {
             // This mask covers only 0 to 20, so the point lies outside it and the sibling below
             // is hit.
             top.setMask(box({0, 0, 20, 20}));
         },
         "sibling"},
        {"under its mask",
         [](Sprite& group, Sprite& top) {
             // Here the mask itself is the highest child at the point, yet the object it masks
             // must be found, not the mask.
             top.setMask(group.addChild(box({40, 40, 20, 20})));
         },
         "top"},
        {"children off", [](Sprite& group, Sprite&) { group.setMouseChildren(false); }, "group"},
        {"parent off", [](Sprite& group, Sprite&) { group.setMouseEnabled(false); }, "top"},
        {"both off", [](Sprite& group, Sprite&) { group.setInputEnabled(false); }, "floor"},
        {"under a shape",
         [](Sprite& group, Sprite&) {
             // A shape takes no input on its own account, so the hit goes to the sprite that
             // contains it.
             group.addChild(box<Shape>({0, 0, 99, 99}));
         },
         "group"},
    };
    for (const Case& each : cases) {
        stage()->removeChildren();
        stage()->addChild(named("floor", box({0, 0, 100, 100})));
        const auto group = stage()->addChild(named("group", make<Sprite>()));
        group->addChild(named("sibling", box({0, 0, 100, 100})));
        each.change(*group, *group->addChild(named("top", box({0, 0, 100, 100}, 0, 0))));
        EXPECT_EQ(stage()->targetAt({50, 50})->name(), each.target) << each.what;
    }
}

TEST_F(InputTest, ATapNeedsPressAndReleaseOnOneObjectAndBubbles)
{
    const auto group = stage()->addChild(named("group", make<Sprite>()));
    group->addChild(box({0, 0, 50, 50}));
    group->addChild(box({50, 0, 50, 50}));
    listen(group, {PointerEvent::TAP, PointerEvent::TWO_FINGER_TAP, PointerEvent::ROLL_OVER, PointerEvent::ROLL_OUT});

    // Press and release land on different boxes, so there is no tap. Both boxes belong to the
    // group, so crossing from one to the other gives no second roll over.
    drag({10, 10}, {90, 10});
    EXPECT_THAT(takeHeard(), ElementsAre("group rollOver", "group rollOut"));
    tap(group->getChildAt(0));
    EXPECT_THAT(takeHeard(), ElementsAre("group rollOver", "group tap", "group rollOut"));
    twoFingerTap(group);
    EXPECT_THAT(takeHeard(), testing::Contains("group twoFingerTap"));
}

TEST_F(InputTest, TheStageHearsEveryMoveAndReleaseOnce)
{
    const auto card = stage()->addChild(box({0, 0, 50, 50}));
    // The card stops its moves from bubbling and fails on release. The stage must hear both all
    // the same, and the move to (-40, 5) as well, which lies outside the card and the stage.
    card->addEventListener(PointerEvent::MOVE, this, [](const Event& event) { event.stopPropagation(); });
    card->addEventListener(PointerEvent::RELEASE, this, [] { throw Error("broken"); });
    listen(stage(), {PointerEvent::MOVE, PointerEvent::RELEASE});

    press({5, 5});
    moveTo({-40, 5});
    moveTo({6, 6});
    release({6, 6});
    EXPECT_THAT(takeHeard(), ElementsAre(" move", " move", " release"));
    EXPECT_TRUE(takeError("broken"));
}

TEST_F(InputTest, AnObjectMayDropItselfWhenPressed)
{
    const WeakRef<Sprite> card = stage()->addChild(box({0, 0, 50, 50}));
    // The listener captures the weak reference. A strong one would keep the card alive through its
    // own listener, and the check that it is gone would fail.
    card->addEventListener(PointerEvent::PRESS, this, [card] { card->removeFromParent(); });
    listen(stage(), {PointerEvent::TAP});

    tap({5, 5});
    EXPECT_FALSE(card);
    EXPECT_THAT(takeHeard(), ElementsAre());
}

TEST_F(InputTest, AButtonShowsItsStatesAndTakesTapsUntilItIsDisabled)
{
    const auto button =
        stage()->addChild(named("button", make<Button>(box({0, 0, 50, 50}, 0x111111), box({0, 0, 50, 50}, 0x222222),
                                                       box({0, 4, 50, 50}, 0x333333))));
    listen(button, {PointerEvent::TAP});

    // The pressed picture begins at y = 4, so it does not cover the pointer at y = 1. The tap must
    // count even so. The pixel at (9, 9) lies in all three pictures and tells which one is
    // showing.
    moveTo({9, 1});
    EXPECT_EQ(pixelAt({9, 9}), 0x222222u);
    press({9, 1});
    EXPECT_EQ(pixelAt({9, 9}), 0x333333u);
    release({9, 1});
    EXPECT_EQ(pixelAt({9, 9}), 0x111111u);
    EXPECT_THAT(takeHeard(), ElementsAre("button tap"));

    button->setEnabled(false);
    EXPECT_FALSE(reachablePoint(button));
}

TEST_F(InputTest, ADraggedObjectFollowsThePointerWithinItsLimits)
{
    const auto track = stage()->addChild(make<Sprite>());
    track->setScale(2);
    const auto thumb = track->addChild(box({0, 0, 10, 10}));

    press({4, 4});
    // The track is scaled by 2, so a pointer at y = 60 is y = 30 for the thumb. The thumb's origin
    // goes right under the pointer: keeping the grip from the press at (4, 4) would give 28. The
    // limits hold x at 0 and cut the later 300 to 100.
    thumb->startDrag(true, QRectF(0, 0, 0, 100));
    moveTo({30, 60});
    EXPECT_EQ(thumb->position(), QPointF(0, 30));
    moveTo({30, 600});
    thumb->stopDrag();
    moveTo({0, 0});
    EXPECT_EQ(thumb->position(), QPointF(0, 100));
}

} // namespace
} // namespace kardelo
