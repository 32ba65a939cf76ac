/*
 * Drives the popup queue, the tooltip and the zoom of the view port by stepping time forward, and
 * checks what ends up on each layer. Popups go in through add(), either into the queue or, when
 * immediate, straight onto the screen. advance() then lets the delays run, and layer() turns the
 * popup container into a short string to compare. A wait has to cover the pause before a popup as
 * well as its animations.
 */
#include "client/common/FrameworkTest.h"
#include "client/common/controllers/PopupController.h"
#include "client/common/controllers/TooltipController.h"
#include "client/rummy/platform/PlatformDetails.h"

namespace kardelo {
namespace {

/// A white panel with a button that closes it.
struct Note : Popup {
    explicit Note(const QString& title, bool blocks = true) : Popup(blocks)
    {
        setName(title);
        _nonBlocker = !blocks;
        const auto panel = FrameworkTest::box({0, 0, 200, 100});
        const auto button = panel->addChild(FrameworkTest::box({150, 0, 50, 50}, 0xFF0000));
        button->setName("x");
        button->addEventListener(PointerEvent::TAP, this, &Note::close);
        // Hands over the display during construction, so a Note can be shown as soon as it is
        // added. A bare Popup gets no display, and a later test sees it dropped after a timeout.
        loadCompleteListener(panel);
    }
};

/// Takes a second to open, and another to close.
struct SlowNote : Note {
    using Note::Note;

    void playAnim() override { callLater(1000, {this, &SlowNote::afterAnimComplete}); }
    void playCloseAnim() override
    {
        // The qualified call goes to the base version. An unqualified one would land in this
        // override again and put the closing off by another second each time.
        callLater(1000, {this, [this] { Note::playCloseAnim(); }});
    }
};

struct Popups : FrameworkTest {
    void add(const QString& title, bool immediate = false) { controller->add(make<Note>(title), immediate); }

    /// The popup layer from the bottom up, with "|" for a dim layer.
    static QString layer()
    {
        QString text;
        // Whatever is not a Popup counts as a dim layer. "|a|b" thus means that each popup has its
        // own dim beneath it, and "n|a" that n has none.
        for (const auto& child : viewPort().popupContainer()->children())
            text += child.as<Popup>() ? child->name() : "|";
        return text;
    }

    WeakRef<PopupController> controller = PopupController::getInstance();
};

TEST_F(Popups, ComeOutOneAtATimeOverADimmedScreenThatSwallowsTaps)
{
    int tapsOnGame = 0;
    viewPort()
        .gameContainer()
        ->addChild(box(stage()->screenRect(), 0x00C800))
        ->addEventListener(PointerEvent::TAP, this, [&] { ++tapsOnGame; });
    for (const auto title : {"a", "b", "c"})
        add(title);

    for (const QString title : {"a", "b", "c"}) {
        // One millisecond short of the delay nothing may show yet. For b and c the delay runs from
        // the closing of the popup before.
        advance(PopupController::DELAY_BETWEEN_POPUPS - 1);
        EXPECT_EQ(layer(), "");
        advance(1);
        EXPECT_EQ(layer(), '|' + title);
        advance(5000);
        EXPECT_EQ(layer(), '|' + title);

        // Held weakly, so that the test doesn't keep the popup alive and the reference can turn
        // null once the button has closed it.
        const WeakRef<Popup> popup = findShown<Popup>();
        EXPECT_TRUE(stage()->focus() == popup);
        EXPECT_EQ(popup->bounds(), QRectF(300, 450, 200, 100));
        // The game layer is green at 0xC8, which is 200. The dim lets 30% through, and 200 * 0.3 =
        // 60.
        EXPECT_NEAR(pixelAt({950, 630}) >> 8, 60, 1);
        tap(QPointF(950, 630));
        tapNamed("x");
        EXPECT_FALSE(popup) << "Freed after its own button has closed it";
    }
    EXPECT_EQ(tapsOnGame, 0);
    tap(QPointF(950, 630));
    EXPECT_EQ(tapsOnGame, 1);
}

TEST_F(Popups, ImmediateOnesStackUpAndAreScaledOnce)
{
    setScreenSize(1920, 960);
    // The screen is 1920 / 960 = 2 times as wide and 960 / 640 = 1.5 times as high as the size
    // given here. The smaller factor counts, so the panel of 200 becomes 300 wide; scaling it
    // again on the second add would give 450.
    PlatformDetails::getInstance()->initialize(stage(), 960, 640);
    const auto first = make<Note>("a");
    add("queued");
    controller->add(first, true);
    controller->add(first, true);
    add("b", true);
    add("c", true);
    advance(1000);
    EXPECT_EQ(layer(), "|a|b|c");
    EXPECT_EQ(first->width(), 300);

    // Closes what is on the screen but leaves the queue alone, so "queued" comes out after its
    // delay.
    controller->closeAllPopups();
    EXPECT_EQ(layer(), "");
    advance(200);
    EXPECT_EQ(layer(), "|queued");
}

TEST_F(Popups, NonBlockersLetTheQueueGoOn)
{
    controller->add(make<Note>("n", false));
    add("a");
    add("b");
    advance(200 + TICK);
    EXPECT_EQ(layer(), "n|a");
}

TEST_F(Popups, AnEarlyCloseWaitsForTheOpeningAndTheQueueForTheClosing)
{
    const auto slow = make<SlowNote>("slow");
    int closes = 0;
    slow->addEventListener(Popup::CLOSE, this, [&] { ++closes; });
    slow->close();
    controller->add(slow, true);
    add("next");

    // Opening ends at 1000 and only then does the early close begin, to end at 2000. At 1500 the
    // popup is therefore still on the layer, but out of the pointer's reach, and another close()
    // must not raise a second CLOSE.
    advance(1500);
    EXPECT_EQ(slow->status(), Popup::STATUS_CLOSING);
    EXPECT_EQ(layer(), "|slow");
    EXPECT_FALSE(reachablePoint(slow->getChildAt(0)));
    slow->close();
    advance(2000);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(layer(), "|next");
}

TEST_F(Popups, ThoseThatCanNeverShowDoNotHoldTheQueue)
{
    const auto used = make<Note>("used");
    used->close();
    controller->add(used, true);
    EXPECT_EQ(layer(), "");

    controller->add(used);
    controller->add(make<Popup>());
    add("last");
    // The bare Popup uses up the whole display timeout before it is dropped; the other 600 ms
    // cover the pauses around it.
    advance(PopupController::DISPLAY_TIMEOUT + 600);
    EXPECT_EQ(layer(), "|last");
    EXPECT_TRUE(takeError("Dropped Note, which has closed already"));
    EXPECT_TRUE(takeError("Dropped Popup, whose display never showed"));
}

TEST_F(Popups, ACloseListenerThatThrowsDoesNotHoldTheQueue)
{
    const auto note = make<Note>("a");
    note->addEventListener(Popup::CLOSE, this, [] { throw Error("clumsy"); });
    controller->add(note, true);
    add("next");
    tapNamed("x");
    advance(200 + TICK);
    EXPECT_TRUE(takeError("clumsy"));
    EXPECT_EQ(layer(), "|next");
}

TEST_F(Popups, HeldOnesWaitForTheRelease)
{
    controller->hold();
    add("queued");
    add("a", true);
    controller->whenReleased({this, [this] { add("b", true); }});
    advance(5000);
    // Popups that are still held are not closed by this: a and b both come out on release, in the
    // order in which they were asked for.
    controller->closeAllPopups();
    EXPECT_EQ(layer(), "");

    controller->release();
    EXPECT_EQ(layer(), "|a|b");
    controller->closeAllPopups();
    // The pause before the next popup must not depend on the wall clock, or a clock set back would
    // hold the queue up.
    Clock::setWallTime(0);
    advance(200 + TICK);
    EXPECT_EQ(layer(), "|queued") << "Even though the clock was set back";
}

TEST_F(Popups, TheTooltipFollowsThePointerWithinTheNominalStage)
{
    const auto tooltips = viewPort().tooltipContainer();
    TooltipController::getInstance()->setTooltip("Pure sequence – शुद्ध सीक्वेंस");
    moveTo({100, 100});
    advance(TICK);
    EXPECT_EQ(tooltips->bounds().topLeft(), QPointF(115, 95));
    saveScreen("framework-tooltip");

    moveTo({790, 2});
    advance(TICK);
    // The tip sits 15 to the right of the pointer and 5 above it. At (790, 2) that would be (805,
    // -3), so it is pushed back to end at 800 and start at 0.
    EXPECT_EQ(tooltips->bounds().topRight(), QPointF(800, 0));
    TooltipController::getInstance()->setTooltip("");
    EXPECT_EQ(tooltips->numChildren(), 0);
}

TEST_F(Popups, ZoomStepsScaleOnlyTheGameLayer)
{
    for (const int step : {5, 2, 2, -1})
        viewPort().setZoomStep(step);
    EXPECT_DOUBLE_EQ(viewPort().gameContainer()->scaleX(), 0.5625);
    viewPort().setZoomStep(0);
    // Going back does not land on 1: 0.5625 is 0.75 * 0.75, and 0.99500625 is that times 1.33 *
    // 1.33, which falls just short of 16 / 9.
    EXPECT_DOUBLE_EQ(viewPort().gameContainer()->scaleY(), 0.99500625);
    EXPECT_EQ(viewPort().popupContainer()->scaleX(), 1);
}

} // namespace
} // namespace kardelo
