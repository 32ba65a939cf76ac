/*
 * Touches the stage as a player would and reads back what it shows. Input goes through act(),
 * which runs it as one turn of the event loop and then settles. What is shown comes from one walk
 * over the display tree, collectShown(), which lists objects from bottom to top. Tapping an object
 * first looks for a point where the stage's own hit test leads to it, and fails the test when
 * there is none. The renderer serves only pixelAt() and saveScreen().
 */
#include "support/StageTest.h"

#include "runtime/core/EventLoop.h"
#include "runtime/display/FrameClock.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/StageInput.h"
#include "runtime/display/TextField.h"

#include <QDir>
#include <QFileInfo>

namespace kardelo {

namespace {

/// The centre of a rectangle, followed by a grid over it, nearest points first.
std::vector<QPointF> pointsWithin(const QRectF& rect)
{
    constexpr int REACH = 6;
    // The grid has 13 by 13 points, each in the middle of its cell, so none lies on the edge. For
    // a width of 130 the step is 10, and the outermost points are 60 from the centre, 5 inside the
    // border.
    const QPointF step(rect.width() / (2 * REACH + 1), rect.height() / (2 * REACH + 1));
    std::vector<QPointF> points;
    for (int row = -REACH; row <= REACH; ++row) {
        for (int column = -REACH; column <= REACH; ++column)
            points.push_back(rect.center() + QPointF(column * step.x(), row * step.y()));
    }
    // The centre has distance 0 and comes first. A stable sort keeps equally distant points in
    // grid order, so a test taps the same point on every run.
    std::ranges::stable_sort(points, {}, [&](QPointF point) { return (point - rect.center()).manhattanLength(); });
    return points;
}

/// Adds what is shown below an object, where masks leave only `window` of the screen.
void collectShown(const DisplayObject& parent, const QRectF& window, std::vector<Ref<DisplayObject>>& shown)
{
    for (const auto& child : parent.childSpan()) {
        // Skipping an object skips all that is below it, so a visible child of a hidden parent is
        // not listed.
        if (!child->visible() || child->alpha() <= 0 || child->isMask())
            continue;
        QRectF left = window;
        // The mask's bounds are brought to screen coordinates and narrow the window for the child
        // and its descendants. If the window spans 0 to 960 and the mask 100 to 300, something at
        // 400 is no longer shown.
        if (child->mask())
            left &= child->maskMatrix().then(parent.globalMatrix()).map(child->mask()->bounds());
        if (!child->globalBounds().intersects(left))
            continue;
        // The parent is added before its children, and siblings in their order, which gives the
        // order from bottom to top that the searches for the topmost object rely on.
        shown.push_back(child);
        collectShown(*child, left, shown);
    }
}

std::vector<Ref<TextField>> shownFields()
{
    std::vector<Ref<TextField>> fields;
    for (const auto& object : StageTest::shownObjects()) {
        if (const auto field = object.as<TextField>(); field && !field->text().isEmpty())
            fields.push_back(field);
    }
    return fields;
}

/// The nearest container that a tap on the object would go to, for something that takes no taps itself.
Ref<DisplayObject> receiverOf(const Ref<DisplayObject>& object, QPointF point)
{
    const auto target = StageTest::stage()->targetAt(point);
    // The stage contains everything, so it is ruled out as a receiver. Otherwise a tap that falls
    // through to the bare stage would count as reaching the object.
    const auto container = target.as<Sprite>();
    return target == object || (container && target != StageTest::stage() && container->contains(object)) ? target
                                                                                                          : nullptr;
}

} // namespace

StageTest::StageTest() : _renderer(std::make_unique<Renderer>()) {}

// The destructor is defined here because the header only declares Renderer, and the unique_ptr
// needs the whole class to delete it.
StageTest::~StageTest() = default;

void StageTest::setScreenSize(int width, int height)
{
    stage()->setScreenSize(width, height);
}

void StageTest::advanceFrames(int count)
{
    // The distance is worked out anew for each frame, since the clock may stand between two. At
    // 1010 with the next frame at 1040, the first step is 30.
    for (int frame = 0; frame < count; ++frame)
        advance(FrameClock::nextFrameTime() - Clock::elapsed());
}

void StageTest::act(const std::function<void(StageInput&)>& action)
{
    EventLoop::runTurn([&] { action(stage()->input()); });
    settle();
}

void StageTest::press(QPointF point)
{
    act([&](StageInput& input) { input.press(point); });
}

void StageTest::moveTo(QPointF point)
{
    act([&](StageInput& input) { input.move(point); });
}

void StageTest::release(QPointF point)
{
    act([&](StageInput& input) {
        input.release(point);
        // A lifted finger is no longer over anything, so the pointer leaves in the same turn.
        input.leave();
    });
}

void StageTest::tap(QPointF point)
{
    press(point);
    release(point);
}

void StageTest::twoFingerTap(QPointF point)
{
    act([&](StageInput& input) {
        input.twoFingerTap(point);
        input.leave();
    });
}

void StageTest::drag(QPointF from, QPointF to, int steps)
{
    press(from);
    // From 0 to 80 in 8 steps, the moves go to 10, 20 and so on up to 80. The last move is already
    // at the goal and gets its frame before the release.
    for (int step = 1; step <= steps; ++step) {
        moveTo(from + (to - from) * step / steps);
        advanceFrames();
    }
    release(to);
}

std::optional<QPointF> StageTest::reachablePoint(const Ref<DisplayObject>& object)
{
    // A null object is not among the shown ones either, so it ends here and is not dereferenced
    // below.
    if (!isShown(object))
        return {};
    const auto container = object.as<Sprite>();
    for (const QPointF point : pointsWithin(object->globalBounds() & stage()->screenRect())) {
        // A label or a drawing is reached through whatever holds it; a container has to take the tap itself.
        if (container ? container->contains(stage()->targetAt(point)) : bool(receiverOf(object, point)))
            return point;
    }
    return {};
}

std::optional<QPointF> StageTest::expectReachable(const Ref<DisplayObject>& object)
{
    const auto point = reachablePoint(object);
    // The order matters: the null check comes first because the later messages ask the object for
    // its path. The last message names what lies at the centre, though the whole grid was tried.
    if (!object)
        ADD_FAILURE() << "There is nothing to tap";
    else if (!isShown(object))
        ADD_FAILURE() << "Cannot tap " << object->path() << ": it is not shown";
    else if (!point)
        ADD_FAILURE() << "Cannot tap " << object->path() << ": the tap goes to "
                      << stage()->targetAt(centerOf(object))->path();
    return point;
}

void StageTest::tap(const Ref<DisplayObject>& object)
{
    if (const auto point = expectReachable(object))
        tap(*point);
}

void StageTest::twoFingerTap(const Ref<DisplayObject>& object)
{
    if (const auto point = expectReachable(object))
        twoFingerTap(*point);
}

void StageTest::tapNamed(const QString& name)
{
    const auto object = findShown(name);
    // ASSERT_TRUE leaves only this method; the calling test carries on, marked as failed.
    ASSERT_TRUE(object) << "Nothing named " << name << " is shown";
    tap(object);
}

void StageTest::tapText(const QString& text)
{
    const auto fields = shownFields();
    const auto found =
        std::find_if(fields.rbegin(), fields.rend(), [&](const auto& field) { return field->text() == text; });
    ASSERT_TRUE(found != fields.rend()) << text << " is not among " << visibleTexts().join(" | ");
    // This taps the point itself, without the search for an uncovered part, so whatever lies on
    // top there gets the tap.
    tap(centerOf(*found));
}

void StageTest::typeText(const QString& text)
{
    // Going by code points keeps a character that takes two QChars, such as an emoji, together as
    // one key stroke.
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        const Key key = character == '\n' ? Key::Enter : Key::Other;
        act([&](StageInput& input) {
            input.keyDown(key, typed);
            input.keyUp(key, typed);
        });
    }
}

void StageTest::pressKey(Key key)
{
    act([&](StageInput& input) {
        input.keyDown(key);
        input.keyUp(key);
    });
}

bool StageTest::isShown(const Ref<DisplayObject>& object)
{
    return std::ranges::count(shownObjects(), object) > 0;
}

std::vector<Ref<DisplayObject>> StageTest::shownObjects()
{
    std::vector<Ref<DisplayObject>> shown;
    collectShown(*stage(), stage()->screenRect(), shown);
    return shown;
}

QStringList StageTest::visibleTexts()
{
    QStringList texts;
    for (const auto& field : shownFields())
        texts.append(field->text());
    return texts;
}

bool StageTest::shows(const QString& text)
{
    // The filter looks for a part of the text and minds upper and lower case.
    return !visibleTexts().filter(text).isEmpty();
}

QStringList StageTest::cutOffTexts()
{
    QStringList texts;
    for (const auto& field : shownFields()) {
        if (field->isCutOff() && !field->isInput())
            texts.append(field->text());
    }
    return texts;
}

Color StageTest::pixelAt(QPointF point)
{
    QImage picture;
    _renderer->render(*stage(), picture);
    // Fractions are cut off, so (10.9, 20.2) reads the pixel at 10, 20. Each call renders the
    // whole stage, which makes many calls slow.
    return picture.pixel(int(point.x()), int(point.y())) & RGB_MASK;
}

void StageTest::saveScreen(const QString& name)
{
    // Saving quickly matters more than small files.
    constexpr int LIGHT_COMPRESSION = 80;
    QImage picture;
    _renderer->render(*stage(), picture);
    const QString path = sourcePath("build/screens/" + name + ".png");
    // The path is made as needed, so a name may contain a subfolder.
    QDir().mkpath(QFileInfo(path).path());
    // For PNG, Qt takes a higher quality as less compression; the picture is lossless either way.
    EXPECT_TRUE(picture.save(path, "png", LIGHT_COMPRESSION)) << "Cannot write " << path;
}

} // namespace kardelo
