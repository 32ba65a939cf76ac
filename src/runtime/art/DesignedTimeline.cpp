/*
 * Keeps the posed keys of a clip's children and works out, for a frame, which children stand on it
 * and in what pose. The constructor reads what belongs to the clip itself; `addChild` then turns
 * one element at a time into a rising list of keys, and `placements` blends the two keys around
 * the frame it is asked for. A child's id is its index in `_children`, by which `createChild`
 * finds the factory, so the order of the children must not change once they are added.
 */
#include "runtime/art/DesignedTimeline.h"

#include "runtime/art/Attributes.h"
#include "runtime/display/PropertyTween.h"

namespace kardelo {

namespace {

// The properties that a key can set and that are blended between keys. `id` and `visible` are not
// among them, so they stay the same for a child on every frame.
constexpr std::pair<const char*, double Placement::*> POSE[] = {
    {"x", &Placement::x},           {"y", &Placement::y},         {"scaleX", &Placement::scaleX},
    {"scaleY", &Placement::scaleY}, {"alpha", &Placement::alpha}, {"rotation", &Placement::rotation},
};

/// What the element does not say stays as in `placement`.
Placement readPose(const Xml& xml, Placement placement)
{
    for (const auto& [name, property] : POSE)
        placement.*property = attributes::number(xml, name, placement.*property);
    return placement;
}

int readFrame(const Xml& xml, const QString& name)
{
    return int(attributes::number(xml, name, 1, 1, MOST_FRAMES));
}

// The lambdas capture nothing, so that they convert to the plain function pointer that a key
// stores. "hold" stays at 0, which keeps the previous pose until the key's own frame is reached.
auto readEase(const Xml& key)
{
    return attributes::choice<double (*)(double)>(key, "ease",
                                                  {{"linear", [](double t) { return t; }},
                                                   {"in", [](double t) { return eased(Ease::QuadIn, t); }},
                                                   {"out", [](double t) { return eased(Ease::QuadOut, t); }},
                                                   {"inOut", [](double t) { return eased(Ease::QuadInOut, t); }},
                                                   {"back", [](double t) { return eased(Ease::BackOut, t); }},
                                                   {"hold", [](double) { return 0.0; }}});
}

bool contains(const std::vector<FrameRange>& ranges, int frame)
{
    return std::ranges::any_of(ranges, [frame](const FrameRange& range) { return range.contains(frame); });
}

} // namespace

DesignedTimeline::DesignedTimeline(const Xml& clip)
    : _name(clip.attribute("name")),
      _frameCount(readFrame(clip, "frames")),
      _stops(parseFrameRanges(clip.attribute("stops")))
{
    // The play mode becomes one more stop: "stop" halts on frame 1 and "once" on the last frame.
    // "loop" gives frame 0, which is no frame of the clip, since they count from 1.
    const int stop = attributes::choice<int>(clip, "play", {{"stop", 1}, {"once", _frameCount}, {"loop", 0}});
    _stops.push_back({stop, stop});
    for (const Xml& label : clip.children("label"))
        _labels[readFrame(label, "frame")] = label.attribute("name");
}

void DesignedTimeline::addChild(const Xml& xml, ClipClass::Factory create)
{
    Child child{std::move(create), parseFrameRanges(xml.attribute("on")), {}};
    Placement placement =
        readPose(xml, {.id = int(_children.size()), .visible = attributes::flag(xml, "visible", true)});
    // The child's own pose is the key of the frame on which it appears.
    child.keys.push_back({child.frames.empty() ? 1 : child.frames.front().first, placement, nullptr});
    for (const Xml& key : xml.children("key")) {
        const int frame = readFrame(key, "frame");
        // Keeps the frames strictly rising, on which the search and the division in `placementAt`
        // rely. With keys on 1, 10 and 20, another one on 10 removes those on 20 and 10 first.
        // Even the child's own pose can go this way.
        while (!child.keys.empty() && child.keys.back().frame >= frame)
            child.keys.pop_back();
        // Each key starts from the pose read before it, so it needs to name only what changes.
        // That holds even when the earlier key has just been removed.
        placement = readPose(key, placement);
        child.keys.push_back({frame, placement, readEase(key)});
    }
    _children.push_back(std::move(child));
}

std::vector<Placement> DesignedTimeline::placements(int frame) const
{
    std::vector<Placement> placements;
    for (const Child& child : _children) {
        if (child.frames.empty() || contains(child.frames, frame))
            placements.push_back(child.placementAt(frame));
    }
    return placements;
}

bool DesignedTimeline::stopsAt(int frame) const
{
    return contains(_stops, frame);
}

// Finds the first key after the frame and blends towards it from the one before. With x = 0 on
// frame 1 and x = 100 on frame 11, linear, frame 6 has progress 5 / 10 and so x = 50. Before the
// first key and from the last key on, the pose stands still.
Placement DesignedTimeline::Child::placementAt(int frame) const
{
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->placement;
    const Key& previous = *(next - 1);
    if (next == keys.end())
        return previous.placement;

    // The first key is never `next` here, so its null `ease` is not called.
    const double progress = next->ease(double(frame - previous.frame) / (next->frame - previous.frame));
    Placement placement = previous.placement;
    for (const auto& [name, property] : POSE)
        placement.*property = std::lerp(placement.*property, next->placement.*property, progress);
    return placement;
}

} // namespace kardelo
