#pragma once

#include "runtime/display/Stage.h"
#include "support/RuntimeTest.h"

namespace kardelo {

class Renderer;
class TextField;

/// A fixture with a screen: it touches and types as a player would, through the stage's own hit test.
/// Every action settles afterwards; the clock moves only where that is said.
class StageTest : public RuntimeTest {
public:
    StageTest();
    ~StageTest() override;

    /// The pointer is good for the whole test; holding no `Ref` lets the fixture check for leaks.
    static Stage* stage() { return Stage::getInstance().get(); }
    void setScreenSize(int width, int height);
    /// Moves the clock over exactly so many frames.
    void advanceFrames(int count = 1);

    void press(QPointF point);
    void moveTo(QPointF point);
    void release(QPointF point);
    void tap(QPointF point);
    void twoFingerTap(QPointF point);
    /// Presses, moves in steps with a frame after each, and releases.
    void drag(QPointF from, QPointF to, int steps = 8);

    /// Taps the object's centre or, when that is covered, the nearest part of it that is not. Fails the test when the
    /// object is hidden, off the screen, switched off or wholly covered.
    void tap(const Ref<DisplayObject>& object);
    void twoFingerTap(const Ref<DisplayObject>& object);
    /// Taps the topmost visible object of that name, and whatever lies under the topmost visible text that is equal.
    void tapNamed(const QString& name);
    void tapText(const QString& text);
    /// Where a tap would reach the object; none when nowhere.
    std::optional<QPointF> reachablePoint(const Ref<DisplayObject>& object);
    static QPointF centerOf(const Ref<DisplayObject>& object) { return object->globalBounds().center(); }

    /// Types into whatever has the focus; "\n" is the Enter key.
    void typeText(const QString& text);
    void pressKey(Key key);

    /// On the stage, within the screen, and neither hidden nor fully transparent. It may still be covered.
    static bool isShown(const Ref<DisplayObject>& object);
    /// Everything that is shown, from bottom to top.
    static std::vector<Ref<DisplayObject>> shownObjects();
    /// The topmost shown object of a class, and of that name if one is given; empty when there is none.
    template<class T = DisplayObject>
    static Ref<T> findShown(const QString& name = {})
    {
        Ref<T> found;
        for (const auto& object : shownObjects()) {
            if (object.as<T>() && (name.isEmpty() || object->name() == name))
                found = object.as<T>();
        }
        return found;
    }
    static QStringList visibleTexts();
    /// Whether some visible text contains `text`.
    static bool shows(const QString& text);
    /// The visible texts that do not fit their fields.
    static QStringList cutOffTexts();

    /// The colour that the screen has at a point.
    Color pixelAt(QPointF point);
    /// Saves the screen as build/screens/<name>.png.
    void saveScreen(const QString& name);

private:
    std::optional<QPointF> expectReachable(const Ref<DisplayObject>& object);
    void act(const std::function<void(StageInput&)>& action);

    std::unique_ptr<Renderer> _renderer;
};

} // namespace kardelo
