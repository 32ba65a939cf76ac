/*
 * Checks the helpers that take displays apart, label buttons, play clips, disable controls and fit
 * one display into another. Displays come from small movie files written in the tests or from
 * plain boxes. Mistakes in the arguments show up in the error log, which a test empties with
 * takeError() so that the expected entry is accounted for.
 */
#include "client/common/FrameworkTest.h"
#include "client/common/utils/UIUtils.h"
#include "client/common/utils/Utilities.h"
#include "runtime/display/Display.h"

namespace kardelo {
namespace {

struct DisplayHelpers : FrameworkTest {
    // The class in the given XML has to be called "It", since that is the name looked up.
    static Ref<DisplayObject> design(const QByteArray& xml)
    {
        return make<Bundle>(movie(xml))->findClass("It")->instantiate();
    }
};

TEST_F(DisplayHelpers, CleanUpEmptiesAndDetachesAndToleratesNothing)
{
    const auto panel = stage()->addChild(make<Sprite>());
    const auto first = panel->addChild(make<Sprite>());
    panel->addChild(make<Sprite>());

    EXPECT_TRUE(Utilities::cleanUpDisplay(panel));
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_FALSE(panel->parent());
    // The clean-up above has already detached it, so there is nothing left to remove and the
    // answer is false.
    EXPECT_FALSE(Utilities::removeChild(first));
    EXPECT_FALSE(Utilities::cleanUpDisplay(nullptr));
}

TEST_F(DisplayHelpers, ButtonTextGoesIntoEveryState)
{
    const auto button =
        design("<button name='It'><text name='label' font='Serif' bold='true'>old</text></button>").cast<Button>();
    // Lists text and font of the label in each state, so one comparison shows whether a state was
    // left out.
    const auto labels = [&] {
        QString all;
        for (const auto& state : button->states())
            all += state->child<TextField>("label")->text() + ':' +
                   *state->child<TextField>("label")->getTextFormat().font + ' ';
        return all;
    };

    // An empty option leaves the font of the art alone, whereas leaving the argument out sets
    // Tahoma.
    Utilities::setBtnText(button, "a", std::nullopt);
    EXPECT_EQ(labels(), "a:Serif a:Serif a:Serif ");
    Utilities::setBtnText(button, "b");
    // Formats 1 and 2 are both logged and change nothing, so the labels below still read "b".
    Utilities::setBtnText(button, "c", "", 1);
    EXPECT_TRUE(takeError("Utilities.setBtnText,"));
    Utilities::setBtnText(button, "d", "", 2);
    EXPECT_TRUE(takeError("unhandled buttonFormat - 2"));
    EXPECT_EQ(labels(), "b:Tahoma b:Tahoma b:Tahoma ");

    // The copy is built anew from the class, so it has the text of the art and not the one set
    // above.
    const auto twin = Utilities::cloneDisplayObject(button).cast<Button>();
    EXPECT_EQ(twin->downState()->child<TextField>("label")->text(), "old");
    EXPECT_EQ(twin->downState()->y(), button->downState()->y());
}

TEST_F(DisplayHelpers, AnAnimationStopsOnTheLastFrameOfItsLastPass)
{
    const auto clip = stage()->addChild(design("<clip name='It' frames='10' play='loop'/>").cast<MovieClip>());
    int ends = 0;
    UIUtils::playAnim(clip, 2, {this, [&] { ++ends; }}, true);

    // From frame 1 the first pass takes 9 steps to frame 10 and the second takes 10 more. The end
    // therefore comes on step 19, and 18 is one short.
    advanceFrames(18);
    EXPECT_EQ(ends, 0);
    advanceFrames(1);
    EXPECT_EQ(ends, 1);
    advanceFrames(15);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clip->currentFrame(), 10);
    // The last argument of playAnim() asks for the clip to be removed at the end.
    EXPECT_FALSE(clip->parent());
}

TEST_F(DisplayHelpers, ADisabledControlIsGreyAndTakesNoTaps)
{
    const auto control = stage()->addChild(make<Sprite>());
    control->addChild(box({0, 0, 50, 50}, 0xFF0000));
    int taps = 0;
    control->addEventListener(PointerEvent::TAP, this, [&] { ++taps; });

    UIUtils::enableDisplay(control, false);
    tap(QPointF(20, 20));
    const Color grey = pixelAt({20, 20});
    // Repeats the lowest byte in all three channels, as 0x4C becomes 0x4C4C4C, so equality means
    // that the pixel is grey.
    EXPECT_EQ(grey, (grey & 0xFF) * 0x010101);
    EXPECT_NE(grey, 0u);

    UIUtils::enableDisplay(control, true);
    tap(QPointF(20, 20));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(pixelAt({20, 20}), 0xFF0000u);

    UIUtils::enableDisplay(nullptr, true);
    EXPECT_TRUE(takeError("UiUtils.enableDisplay"));
}

TEST_F(DisplayHelpers, FitsADisplayIntoABoxAndMixesColoursByChannel)
{
    const auto frame = make<Sprite>();
    frame->addChild(make<Sprite>());
    UIUtils::addAndAligh(box({-100, -50, 200, 100}), frame, 100, 100);
    // The child that was in the frame before has been replaced.
    EXPECT_EQ(frame->numChildren(), 1);
    // 200 by 100 shrinks by 0.5 to 100 by 50, and the spare height is halved: (100 - 50) / 2 = 25.
    // The box's negative origin is evened out.
    EXPECT_EQ(frame->bounds(), QRectF(0, 25, 100, 50));

    // Half of 0xFF is 0x7F in red and in blue. Mixing the colours as whole numbers would carry
    // into green and give 0x7F807F.
    EXPECT_EQ(UIUtils::interpolateColor(0xFF0000, 0, 0x0000FF, 1, 0.5), ColorTransform::tint(0x7F007F, 0.5));
}

} // namespace
} // namespace kardelo
