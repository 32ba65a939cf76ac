/*
 * Sends hand-made Qt events to a real window and checks the picture, the pointer events on the
 * stage and the end of the application. `sendEvent` delivers directly, so a handler has run by the
 * time a helper returns. The point (9, 9) serves both for the mouse and for reading the picture,
 * so a press hits just what `shownColor` looks at.
 */
#include "runtime/display/Window.h"
#include "runtime/core/Application.h"
#include "support/Boxes.h"
#include "support/StageTest.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace kardelo {
namespace {

class WindowTest : public StageTest {
protected:
    void send(QEvent&& event) { QGuiApplication::sendEvent(&_window.native(), &event); }

    void mouse(QEvent::Type type, Qt::MouseButton button)
    {
        send(QMouseEvent(type, QPointF(9, 9), QPointF(9, 9), button, button, Qt::NoModifier));
    }

    void touch(QEvent::Type type, std::initializer_list<QEventPoint::State> fingers)
    {
        QList<QEventPoint> points;
        // A finger's id is its place in the list, so a test must keep naming the fingers in the
        // same order from one call to the next.
        for (const auto state : fingers)
            points.append(QEventPoint(int(points.size()), state, {}, {}));
        send(QTouchEvent(type, QPointingDevice::primaryPointingDevice(), Qt::NoModifier, points));
    }

    Color shownColor()
    {
        settle();
        // Asks for the repaint at once, after pending work has settled, so that the grab doesn't
        // show an older picture. The mask then drops the alpha bits.
        send(QEvent(QEvent::UpdateRequest));
        return _window.native().screen()->grabWindow(_window.native().winId()).toImage().pixel(9, 9) & RGB_MASK;
    }

private:
    Window _window{"Test"};
};

TEST_F(WindowTest, AClickChangesThePicture)
{
    stage()->addChild(make<Button>(box({0, 0, 50, 50}, 0x111111), nullptr, box({0, 0, 50, 50}, 0x333333)));
    EXPECT_EQ(shownColor(), 0x111111u);
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(shownColor(), 0x333333u);
}

TEST_F(WindowTest, TheRightButtonAndTwoFingersAreTheTwoFingerTap)
{
    using enum QEventPoint::State;
    QStringList heard;
    for (const char* type : {PointerEvent::TAP, PointerEvent::TWO_FINGER_TAP})
        stage()->addEventListener(type, this, [&](const Event& event) { heard << event.type(); });

    mouse(QEvent::MouseButtonPress, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, Qt::RightButton);
    touch(QEvent::TouchBegin, {Pressed});
    touch(QEvent::TouchEnd, {Released});
    // The second finger joins late and the first one leaves early, yet this counts as one
    // two-finger tap and adds no plain tap.
    touch(QEvent::TouchBegin, {Pressed});
    touch(QEvent::TouchUpdate, {Stationary, Pressed});
    touch(QEvent::TouchUpdate, {Released, Stationary});
    touch(QEvent::TouchEnd, {Released});
    EXPECT_THAT(heard, testing::ElementsAre("twoFingerTap", "tap", "twoFingerTap"));
}

TEST_F(WindowTest, ClosingEndsTheApplication)
{
    send(QCloseEvent());
    EXPECT_TRUE(Application::hasExited());
}

} // namespace
} // namespace kardelo
