/*
 * Keeps the designed children of a clip in step with its timeline. Jumps and clock ticks pass
 * through goTo, which clamps, to showFrame, which compares the recorded placements with those of
 * the new frame, then updates, removes and adds children. Adding and removing can run listeners
 * that jump again or swap the timeline, so the records are written first and checked again
 * afterwards. Children outside the records are left alone.
 */
#include "runtime/display/MovieClip.h"

#include "runtime/display/FrameClock.h"
#include "runtime/display/Timeline.h"

namespace kardelo {

/// A designed child with its placement on the current frame. The game may have taken it elsewhere, or dropped it.
struct MovieClip::Placed {
    Placement placement;
    WeakRef<DisplayObject> object;
};

namespace {

void applyDifferences(DisplayObject& object, const Placement& from, const Placement& to)
{
    // The comparison is between two placements, not with the object's present value. A property
    // the game has changed therefore keeps its value until the timeline itself changes it: x going
    // from 10 to 10 sets nothing, from 10 to 12 sets 12.
    const auto apply = [&](auto property, auto setter) {
        if (from.*property != to.*property)
            (object.*setter)(to.*property);
    };
    apply(&Placement::x, &DisplayObject::setX);
    apply(&Placement::y, &DisplayObject::setY);
    apply(&Placement::scaleX, &DisplayObject::setScaleX);
    apply(&Placement::scaleY, &DisplayObject::setScaleY);
    apply(&Placement::rotation, &DisplayObject::setRotation);
    apply(&Placement::alpha, &DisplayObject::setAlpha);
    apply(&Placement::visible, &DisplayObject::setVisible);
}

Placement placementOf(const DisplayObject& object)
{
    return {0,
            object.x(),
            object.y(),
            object.scaleX(),
            object.scaleY(),
            object.rotation(),
            object.alpha(),
            object.visible()};
}

} // namespace

MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline)
{
    setTimeline(std::move(timeline));
}

MovieClip::~MovieClip() = default;

void MovieClip::setTimeline(std::shared_ptr<const Timeline> timeline)
{
    // The records are emptied before the first removal, which can run listeners. A child that now
    // has another parent stays there.
    for (const Placed& placed : std::exchange(_placed, {})) {
        if (placed.object && placed.object->parent() == this)
            removeChild(placed.object);
    }
    _timeline = std::move(timeline);
    _currentFrame = 1;
    stop();
    if (!_timeline)
        return;
    showFrame(1);
    if (!_timeline->stopsAt(1))
        play();
}

int MovieClip::totalFrames() const
{
    return _timeline ? std::max(_timeline->frameCount(), 1) : 1;
}

QString MovieClip::currentLabel() const
{
    QString label;
    for (int frame = _currentFrame; _timeline && frame >= 1 && label.isEmpty(); --frame)
        label = _timeline->labelAt(frame);
    return label;
}

QString MovieClip::currentFrameLabel() const
{
    return _timeline ? _timeline->labelAt(_currentFrame) : QString();
}

int MovieClip::findLabel(const QString& label) const
{
    for (int frame = 1; _timeline && !label.isEmpty() && frame <= totalFrames(); ++frame) {
        if (_timeline->labelAt(frame) == label)
            return frame;
    }
    return 0;
}

int MovieClip::frameOf(const QString& label) const
{
    const int frame = findLabel(label);
    if (frame == 0)
        throw Error(QString("%1 has no frame \"%2\"").arg(path(), label));
    return frame;
}

void MovieClip::play()
{
    _isPlaying = totalFrames() > 1;
    if (_isPlaying)
        FrameClock::follow(*this);
}

void MovieClip::gotoAndStop(int frame)
{
    // Stopping comes before the jump, so a listener that calls play() during it has the last word.
    stop();
    goTo(frame);
}

void MovieClip::gotoAndPlay(int frame)
{
    goTo(frame);
    play();
}

void MovieClip::advance()
{
    goTo(_timeline->frameAfter(_currentFrame));
    // A listener of a child that came or went may have taken the timeline away.
    if (!_timeline || _timeline->stopsAt(_currentFrame))
        stop();
}

void MovieClip::goTo(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != _currentFrame)
        showFrame(frame);
}

void MovieClip::showFrame(int frame)
{
    // The new frame is recorded in full before any child comes or goes, since their listeners may jump again.
    std::vector<Placed> leaving = _placed;
    std::vector<Placed> placed;
    std::vector<Ref<DisplayObject>> arriving;
    for (const Placement& placement : _timeline->placements(frame)) {
        const auto old = std::ranges::find(leaving, placement.id, [](const Placed& each) { return each.placement.id; });
        const bool stays = old != leaving.end();
        // A match by id stays the same object. If the game has let go of it, the reference is
        // empty and is recorded as such, and no new child is created for as long as the id stays
        // on the timeline.
        const Ref<DisplayObject> object =
            stays ? Ref<DisplayObject>(old->object) : _timeline->createChild(placement.id);
        if (object) {
            applyDifferences(*object, stays ? old->placement : placementOf(*object), placement);
            _timeline->updateChild(*object, placement.id, frame);
        }
        if (stays)
            leaving.erase(old);
        else
            arriving.push_back(object);
        placed.push_back({placement, object});
    }
    _placed = placed;
    _currentFrame = frame;

    const auto isChild = [this](const Placed& each) { return each.object && each.object->parent() == this; };
    for (const Placed& each : leaving) {
        if (isChild(each))
            removeChild(each.object);
    }
    const Placed* below = nullptr;
    for (const Placed& each : placed) {
        // A listener run by an earlier removal or addition may have shown another frame, so a
        // newcomer goes in only if the current records still name it. Going from ids 1 and 2 to
        // ids 2 and 3, child 3 is added and child 2 is not added again.
        if (each.object && std::ranges::count(arriving, each.object.get(), &Ref<DisplayObject>::get) > 0 &&
            std::ranges::count(_placed, each.object, &Placed::object) > 0)
            addChildAt(each.object, below && isChild(*below) ? getChildIndex(below->object) + 1 : 0);
        if (isChild(each))
            below = &each;
    }
}

} // namespace kardelo
