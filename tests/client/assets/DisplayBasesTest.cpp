/*
 * Checks the scale factors of the platform and the base classes that wrap a display made from art.
 * Most tests build a small display of named boxes, hand it to the wrapper and then compare
 * geometry or send pointer input through the stage. The screen size has to be set before the
 * wrapper is made, because the layout runs during construction.
 */
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/ui/utils/Asset.h"
#include "client/rummy/ui/utils/KardeloSprite.h"
#include "client/rummy/ui/utils/Scrollbar.h"
#include "support/ArtTest.h"
#include "support/Boxes.h"

namespace kardelo {
namespace {

using DisplayBasesTest = ArtTest;

// The names matter, because the wrappers find their parts by them, such as "bar_mc" and
// "seeker_mc" in a scroll bar.
Ref<Sprite> namedBox(const QString& name, const QRectF& place)
{
    auto sprite = box(place);
    sprite->setName(name);
    return sprite;
}

class Screen : public Asset {
public:
    // The layout is started here because a virtual call made in the constructor of Asset would not
    // reach the arrangeItem() below.
    explicit Screen(const Ref<Sprite>& display) : Asset(display) { layout(); }

private:
    void arrangeItem(const Ref<DisplayObject>& child) override
    {
        child->name() == "bg" ? arrangeBackground(child) : Asset::arrangeItem(child);
    }
};

TEST_F(DisplayBasesTest, TheFactorsAreFixedAtTheStartWhileTheScreenSizeIsNot)
{
    useScreen(960, 320);
    setScreenSize(1920, 1280);
    const auto platform = PlatformDetails::getInstance();
    // The first three still belong to 960 by 320: 960 / 960 is 1 across and 320 / 640 is 0.5 down.
    // The last two follow the new size, where 1920 / 960 and 1280 / 640 are both 2.
    EXPECT_EQ(platform->widthScale(), 1);
    EXPECT_EQ(platform->minimumScale(), 0.5);
    EXPECT_EQ(platform->maximumScale(), 1);
    EXPECT_EQ(platform->fillScale(), 2);
    EXPECT_EQ(platform->screenWidth(), 1920);
}

TEST_F(DisplayBasesTest, AnAssetTakesThePlaceOfItsDisplayAndFitsTheChildren)
{
    useScreen(1920, 960);
    const auto display = stage()->addChild(namedBox("screen", {30, 40, 1, 1}));
    display->setRotation(15);
    const auto background = display->addChild(namedBox("bg", {0, 0, 960, 640}));
    const auto item = display->addChild(namedBox("item", {100, 100, 40, 20}));

    const auto screen = make<Screen>(display);
    EXPECT_EQ(screen->parent(), stage());
    EXPECT_EQ(screen->position(), QPointF(30, 40));
    EXPECT_EQ(screen->rotation(), 15);
    // The asset has taken over the place, so the display returns to the origin; otherwise the
    // offset would count twice.
    EXPECT_EQ(display->position(), QPointF());
    // The factors are 2 across and 1.5 down. The background takes the larger for both sides and
    // overlaps the screen's height of 960.
    EXPECT_EQ(background->boundsInParent(), QRectF(0, 0, 1920, 1280));
    // The position uses the factor of its own axis, 100 * 2 and 100 * 1.5, while the size uses the
    // smaller one, 40 * 1.5 by 20 * 1.5, and keeps its proportions.
    EXPECT_EQ(item->boundsInParent(), QRectF(200, 150, 60, 30));
}

TEST_F(DisplayBasesTest, ASpriteSwitchesItsInputAndCleansUp)
{
    // Cleaning up a sprite without a design must do no harm.
    make<KardeloSprite>()->cleanUp();

    const auto design = make<ClipClass>("Box", [] { return namedBox("box", {0, 0, 50, 50}); });
    const auto sprite = stage()->addChild(make<KardeloSprite>(design));
    EXPECT_EQ(stage()->targetAt({9, 9}), sprite->display());
    sprite->setEnabled(false);
    // A disabled sprite lets the pointer through to the stage behind it.
    EXPECT_EQ(stage()->targetAt({9, 9}), stage());
    sprite->cleanUp();
    EXPECT_EQ(sprite->numChildren(), 0);
}

TEST_F(DisplayBasesTest, AScrollbarReportsWhileItsThumbIsDragged)
{
    const auto display = make<Sprite>();
    display->addChild(namedBox("bar_mc", {0, 0, 20, 240}));
    display->addChild(namedBox("seeker_mc", {0, 77, 20, 40}));
    const auto scrollbar = stage()->addChild(make<Scrollbar>(display));
    std::vector<double> positions;
    stage()->addEventListener(Scrollbar::SCROLL_STOP, this,
                              [&](const GameEvent& event) { positions.push_back(event.arg[0].toNumber()); });

    tap(QPointF(10, 200));
    press({10, 10});
    moveTo({60, 100});
    // The thumb can travel 240 - 40 = 200. Its top goes to the pointer, so y = 100 gives 100 / 200
    // = 0.5, and the tap before added no report.
    EXPECT_THAT(positions, testing::ElementsAre(0.5));
    moveTo({60, 500});
    release({60, 500});
    // Beyond the end of the bar the position is held at 1.
    EXPECT_EQ(scrollbar->CurrentPosition(), 1);

    positions.clear();
    moveTo({10, 20});
    // Values outside 0 to 1 are ignored, not clamped, so just 0.25 is reported and the thumb
    // stands at 0.25 * 200 = 50.
    for (const double position : {1.5, -0.1, 0.25})
        scrollbar->updateScroll(position);
    EXPECT_THAT(positions, testing::ElementsAre(0.25));
    EXPECT_EQ(display->child("seeker_mc")->position(), QPointF(0, 50));

    press({10, 60});
    // Cleaning up in the middle of a drag ends it, so the release adds no report to the one above.
    scrollbar->cleanUp();
    release({10, 90});
    EXPECT_EQ(positions.size(), 1u);

    // A display that lacks the named parts is logged and does not throw.
    make<Scrollbar>(make<Sprite>());
    EXPECT_TRUE(takeError("Scrollbar.Scrollbar()"));
}

} // namespace
} // namespace kardelo
