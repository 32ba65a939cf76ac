/*
 * Checks an expanded element tree and rewrites it as clips, buttons, texts, uses, labels and
 * shapes. The tag decides the path through compile: a container is first flattened, then its
 * children are compiled, which leads back to compile for each child that is neither a label nor
 * plain drawing. Runs of plain drawings go to the shared Drawings, and the shape left in their
 * place holds only a number. Keys are set aside at the start and put back, checked, at the end.
 * The first mistake throws through the element's fail, so no half-checked tree is returned.
 */
#include "tools/packer/ClipCompiler.h"

#include "runtime/art/BundleFormat.h"

namespace kardelo::packer {

namespace {

using Elements = std::vector<Element>;

const QString POSE = "x y scale scaleX scaleY rotation alpha";
// Built from POSE during static initialisation, which runs in the order of the file, so POSE must
// stay above it.
const QString OBJECT = POSE + " name on visible mouse press tint brightness glow shadow cache";

// An absent attribute passes. The value is compared as one word, so "left right" fails even where
// both words are choices.
void expectOneOf(const Element& element, const QString& attribute, const QString& choices)
{
    if (element.has(attribute) && !words(choices).contains(element.get(attribute)))
        element.fail(QString("%1 is one of: %2").arg(attribute, choices));
}

void expectFlags(const Element& element, const QString& attributes)
{
    for (const QString& attribute : words(attributes))
        expectOneOf(element, attribute, "true false 1 0");
}

/// The limits are those at which the runtime would refuse the whole bundle.
void expectNumbers(const Element& element, const QString& attributes, double lowest = -LARGEST_NUMBER,
                   double highest = LARGEST_NUMBER)
{
    // An absent attribute reads as the lower limit and so passes. Text that is no number already
    // fails inside number().
    for (const QString& attribute : words(attributes)) {
        if (const double value = element.number(attribute, lowest); value < lowest || value > highest)
            element.fail(QString("%1 is from %2 to %3").arg(attribute, formatNumber(lowest), formatNumber(highest)));
    }
}

void checkPose(Element& element)
{
    expectNumbers(element, POSE);
    if (element.has("scale")) {
        // The shorthand is replaced by the two axes, and an axis that is written itself wins:
        // scale="2" scaleY="3" gives scaleX 2 and scaleY 3.
        const QString scale = element.attributes.take("scale");
        for (const char* axis : {"scaleX", "scaleY"})
            element.attributes[axis] = element.get(axis, scale);
    }
}

/// The last frame that an attribute such as on="2-5 9" names.
int lastFrameIn(const Element& element, const QString& attribute)
{
    try {
        // Starts at 1, so the result is a usable frame even when no range is given. A range that
        // ends at MOST_FRAMES counts with its first frame only, or else it would stretch the clip
        // to the limit.
        int last = 1;
        for (const FrameRange& range : parseFrameRanges(element.get(attribute)))
            last = std::max({last, range.first, range.last == MOST_FRAMES ? 1 : range.last});
        return last;
    } catch (const Error& error) {
        element.fail(error.message());
    }
}

// Takes the highest frame named by the clip itself, its children and their keys. A child on "3-7"
// with a key at frame 12 makes 12 frames. The children of a nested clip are not searched, because
// that clip has a count of its own.
int countFrames(const Element& clip)
{
    int count = std::max(lastFrameIn(clip, "frames"), lastFrameIn(clip, "stops"));
    for (const Element& child : clip.children) {
        count = std::max({count, lastFrameIn(child, "on"), child.tag == "label" ? lastFrameIn(child, "frame") : 1});
        for (const Element& key : child.children)
            count = std::max(count, key.tag == "key" ? lastFrameIn(key, "frame") : 1);
    }
    return count;
}

// Moves the keys out and leaves the rest in the object. Both lists keep their order, on which the
// painting order and the check for rising frames depend.
Elements takeKeys(Element& object)
{
    Elements keys;
    Elements others;
    for (Element& child : object.children)
        (child.tag == "key" ? keys : others).push_back(std::move(child));
    object.children = std::move(others);
    return keys;
}

/// A group that only shifts its children, or puts them on some frames, leaves no object of its own.
bool isSeeThrough(Element group)
{
    // The group is a copy, so taking its attributes and keys here leaves the caller's element
    // whole. A group of pure drawing is not dissolved, since it can become part of a shape as it
    // is.
    group.take("x y on");
    return group.tag == "g" && group.attributes.isEmpty() && takeKeys(group).empty() && !Drawings::isPlain(group);
}

void shift(Element& element, QPointF offset)
{
    // The offset goes in front of the existing transform, so that it is applied last and is
    // neither scaled nor turned by it.
    if (element.has("transform")) {
        element.attributes["transform"].prepend(QString("translate(%1 %2) ").arg(offset.x()).arg(offset.y()));
        return;
    }
    element.setNumber("x", element.number("x") + offset.x());
    element.setNumber("y", element.number("y") + offset.y());
    // Keys hold positions in the same space as the object, so they move along: with an offset of
    // 5, an object at x 10 with a key at x 20 ends at 15 and 25. An axis that a key leaves out
    // stays out.
    for (Element& key : element.children) {
        if (key.tag == "key" && key.has("x"))
            key.setNumber("x", key.number("x") + offset.x());
        if (key.tag == "key" && key.has("y"))
            key.setNumber("y", key.number("y") + offset.y());
    }
}

/// Dissolves frames and see-through groups into their children.
void flatten(Elements children, Elements& flat, int& lastFrame)
{
    for (Element& child : children) {
        if (child.tag == "frame") {
            child.allowOnly("n label");
            // Without n, a frame follows the last one named: after n="2-5" the next bare frame is
            // 6.
            const QString frames = child.attributes["n"] = child.get("n", QString::number(lastFrame + 1));
            lastFrame = lastFrameIn(child, "n");
            const std::vector<FrameRange> ranges = parseFrameRanges(frames);
            if (ranges.empty())
                child.fail("n names no frame");
            // Even without a name the label is kept, so that an empty frame counts.
            const QString first = QString::number(ranges.front().first);
            flat.push_back({"label", {{"name", child.get("label")}, {"frame", first}}, {}, {}, child.trail});
            // With all else removed, x and y read as 0 below, so a frame never shifts its children
            // and only hands on its "on".
            child.attributes = {{"on", frames}};
        } else if (!isSeeThrough(child)) {
            flat.push_back(std::move(child));
            continue;
        }
        for (Element& inner : child.children) {
            if (inner.tag == "frame" || inner.tag == "label")
                inner.fail('<' + inner.tag + "> stands directly in a <clip>");
            shift(inner, {child.number("x"), child.number("y")});
            // An inner "on" replaces that of the group; the two are not intersected.
            if (child.has("on") && !inner.has("on"))
                inner.attributes["on"] = child.get("on");
        }
        // Offsets add up through the recursion. In a group at x 5, an inner group at x 10 was just
        // shifted to 15, so its drawing at x 1 ends at 16.
        flatten(std::move(child.children), flat, lastFrame);
    }
}

} // namespace

Element ClipCompiler::compile(Element object) const
{
    // Keys must be out of the way first, because a drawing with a key among its children does not
    // count as plain.
    Elements keys = takeKeys(object);
    if (object.tag == "text") {
        object = compileText(std::move(object));
    } else if (object.tag == "use") {
        object.allowOnly(OBJECT + " clip frame");
        expectNumbers(object, "frame", 1, MOST_FRAMES);
        if (!object.children.empty())
            object.fail("<use> holds nothing but keys");
    } else if (object.tag == "g" ? !Drawings::isPlain({.tag = "g", .children = object.children})
                                 : words("clip pressable mask").contains(object.tag)) {
        // For a group only the children were tested. One that has a name but holds pure drawing
        // goes on to compileDrawing instead.
        object = compileContainer(std::move(object));
    } else if (Drawings::isDrawingTag(object.tag)) {
        object = compileDrawing(std::move(object));
    } else {
        object.fail("there is no element or template <" + object.tag + '>');
    }

    compilePlacement(object);
    double previous = 0;
    for (Element& key : keys) {
        key.allowOnly(POSE + " frame ease");
        expectOneOf(key, "ease", "linear in out inOut back hold");
        checkPose(key);
        // Compares with the key before and remembers this one in the same step. Frames 1, 5, 5
        // fail at the third key, and a first key without a frame fails because it reads as 0.
        if (std::exchange(previous, key.number("frame")) >= key.number("frame"))
            key.fail("keys need rising frame numbers");
        object.children.push_back(std::move(key));
    }
    return object;
}

Element ClipCompiler::compileContainer(Element container) const
{
    container.allowOnly(OBJECT + " frames play stops");
    expectOneOf(container, "play", "stop loop once");
    if (container.tag == "g")
        container.tag = "clip";
    if (container.tag == "pressable")
        container.tag = "button";

    Elements flat;
    int lastFrame = 0;
    flatten(std::move(container.children), flat, lastFrame);
    container.children = compileChildren(std::move(flat));
    // Must run while the unnamed labels are still there. Three empty <frame> elements leave only
    // labels at 1, 2 and 3, which make the count 3; after that, labels without a name have no
    // further use.
    container.setNumber("frames", countFrames(container));
    std::erase_if(container.children,
                  [](const Element& child) { return child.tag == "label" && child.get("name").isEmpty(); });
    return container;
}

// Collects neighbouring plain drawings in a run and closes it when another kind of child or
// another set of frames comes. Two drawings on "1" followed by one on "2" give two shapes. The
// order of the children is kept, so nothing changes its place in front of or behind another.
Elements ClipCompiler::compileChildren(Elements children) const
{
    Elements compiled;
    // Neighbouring drawings that stand on the same frames become one shape, and so one raster.
    Elements run;
    QString runFrames;
    const auto endRun = [&] {
        if (run.empty())
            return;
        Element shape{.tag = "shape", .trail = run.front().trail};
        // The exchange empties the run as it is handed over, ready for the next one.
        shape.setNumber("drawing", _drawings.add(std::exchange(run, {}), _palette));
        if (!runFrames.isEmpty())
            shape.attributes["on"] = runFrames;
        compiled.push_back(std::move(shape));
    };

    for (Element& child : children) {
        // Taken off before the test, since an "on" would keep the element from counting as plain.
        // It returns on the shape or on the compiled child.
        const QString frames = child.attributes.take("on");
        const bool isPlain = Drawings::isPlain(child);
        if (!isPlain || frames != runFrames)
            endRun();
        runFrames = frames;
        if (isPlain) {
            run.push_back(std::move(child));
        } else if (child.tag == "label") {
            child.allowOnly("name frame");
            expectNumbers(child, "frame", 1, MOST_FRAMES);
            compiled.push_back(std::move(child));
        } else {
            if (!frames.isEmpty())
                child.attributes["on"] = frames;
            compiled.push_back(compile(std::move(child)));
        }
    }
    // The last run has no following child to close it.
    endRun();
    return compiled;
}

Element ClipCompiler::compileText(Element text) const
{
    text.allowOnly(OBJECT + " w h font size color bold italic align valign spacing leading wrap fit autoSize input "
                            "password maxChars");
    expectOneOf(text, "align", "left center right");
    expectOneOf(text, "autoSize", "left center right");
    expectOneOf(text, "valign", "top middle bottom");
    expectFlags(text, "bold italic wrap fit input password");
    expectNumbers(text, "spacing leading");
    expectNumbers(text, "w h maxChars", 0);
    expectNumbers(text, "size", 1, LARGEST_TEXT_SIZE);
    if (!text.children.empty())
        text.fail("<text> holds plain text and keys only");
    resolveColour(text, "color");
    // Line breaks of the art file collapse to spaces first. Only then does a written \n become a
    // real break, which would be lost in the other order.
    text.text = text.text.simplified().replace("\\n", "\n");
    return text;
}

/// A drawing that the game or the timeline must get hold of becomes a clip around it.
Element ClipCompiler::compileDrawing(Element drawing) const
{
    // Pose and object attributes move to the clip, so the drawing inside is measured and shared
    // without them. An empty group gives a clip without children.
    Element clip{.tag = "clip", .attributes = drawing.take(OBJECT), .trail = drawing.trail};
    if (!Drawings::isPlain(drawing))
        drawing.fail('<' + drawing.tag + "> holds nothing but keys");
    if (drawing.tag != "g" || !drawing.children.empty())
        clip.children = compileChildren({std::move(drawing)});
    return clip;
}

void ClipCompiler::compilePlacement(Element& object) const
{
    checkPose(object);
    expectFlags(object, "visible press shadow cache");
    expectOneOf(object, "mouse", "true false children");
    expectNumbers(object, "brightness", -1, 1);
    resolveColour(object, "glow");
    resolveColour(object, "tint");
}

void ClipCompiler::resolveColour(Element& element, const QString& attribute) const
{
    // Stored with the alpha first, as in #ffff0000 for an opaque red.
    if (element.has(attribute))
        element.attributes[attribute] = _palette.read(element, attribute).solid().name(QColor::HexArgb);
}

} // namespace kardelo::packer
