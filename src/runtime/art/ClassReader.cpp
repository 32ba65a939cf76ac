/*
 * Turns the XML of a bundle into factories, so that bad designs are refused while reading and
 * objects are built later, on demand. The constructor gathers drawings by position and top-level
 * objects by name; readClass() then reads a named definition once and keeps its Design. Nested
 * objects pass through readObject(), which checks the depth, has the tag's own reader make a
 * factory and wraps it so that the common traits are applied last. Object counts and depths climb
 * from child to parent, which bounds what a small bundle can unfold into.
 */
#include "runtime/art/ClassReader.h"

#include "runtime/art/Attributes.h"
#include "runtime/art/DesignedTimeline.h"
#include "runtime/display/Button.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SvgShape.h"
#include "runtime/display/TextField.h"

namespace kardelo {

using namespace attributes;

namespace {

constexpr int DEEPEST_NESTING = 40;
// Counted with every use unfolded. If each clip uses the one before it twice, sixteen such steps
// turn one object into 65,536.
constexpr int MOST_OBJECTS = 50'000;

constexpr double OVER_BRIGHTNESS = 0.07;
constexpr double PRESSED_BRIGHTNESS = -0.2;
constexpr double PRESSED_DROP = 2;
constexpr Color RGB_BITS = 0xFFFFFF;

bool isObject(const Xml& xml)
{
    static const QStringList TAGS = {"clip", "button", "text", "shape", "use", "mask"};
    return TAGS.contains(xml.name());
}

// The top byte is the alpha: 0x80FF0000 gives 128 / 255, about 0.5.
double alphaOf(quint32 argb)
{
    return (argb >> 24) / 255.0;
}

ClipClass::Factory readText(const Xml& xml)
{
    using Align = TextField::VerticalAlign;
    using AutoSize = TextField::AutoSize;
    TextFormat format{
        .size = number(xml, "size", 20, 1, LARGEST_TEXT_SIZE),
        .color = argb(xml, "color") & RGB_BITS,
        .bold = flag(xml, "bold"),
        .italic = flag(xml, "italic"),
        .align = choice<TextAlign>(
            xml, "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}),
        .letterSpacing = number(xml, "spacing"),
        .leading = number(xml, "leading"),
    };
    if (xml.hasAttribute("font"))
        format.font = xml.attribute("font");
    // The default height follows the text size: size 20 gives 28 + 4 = 32, and size 24 gives 33.6,
    // rounded up to 34, + 4 = 38.
    const QSizeF size(number(xml, "w", 200, 0), number(xml, "h", std::ceil(*format.size * 1.4) + 4, 0));
    const auto align =
        choice<Align>(xml, "valign", {{"top", Align::Top}, {"middle", Align::Middle}, {"bottom", Align::Bottom}});
    const auto autoSize = choice<AutoSize>(
        xml, "autoSize",
        {{"none", AutoSize::None}, {"left", AutoSize::Left}, {"center", AutoSize::Center}, {"right", AutoSize::Right}});
    const int maxChars = int(number(xml, "maxChars", 0, 0));

    // The numbers and choices above are read before this point, so a bad one throws while the
    // bundle is read. The flags read inside cannot throw, and the capture holds its own copy of
    // the XML element.
    return [=] {
        auto field = make<TextField>();
        field->setDefaultTextFormat(format);
        field->setSize(size.width(), size.height());
        field->setVerticalAlign(align);
        field->setWordWrap(flag(xml, "wrap"));
        field->setShrinkToFit(flag(xml, "fit"));
        field->setAutoSize(autoSize);
        field->setInput(flag(xml, "input"));
        field->setDisplayAsPassword(flag(xml, "password"));
        field->setMaxChars(maxChars);
        // A caption must not take the taps of whatever it is written on.
        field->setMouseEnabled(field->isInput());
        field->setText(xml.text());
        return field;
    };
}

/// Lets a clip that serves as a button show that it is pressed.
void dimWhilePressed(DisplayObject* object)
{
    // The colour to return to is taken now, so the object must already have its designed colour
    // when this function is called.
    const auto restore = [object, rest = object->colorTransform()] { object->setColorTransform(rest); };
    object->setButtonMode(true);
    object->addEventListener(PointerEvent::PRESS, object,
                             [object] { object->setColorTransform(ColorTransform::brightness(PRESSED_BRIGHTNESS)); });
    object->addEventListener(PointerEvent::RELEASE, object, restore);
    // A pointer that slides off may be released elsewhere, so leaving restores the colour too.
    object->addEventListener(PointerEvent::ROLL_OUT, object, restore);
}

/// What any kind of object can be given.
struct Traits {
    explicit Traits(const Xml& xml)
        : name(xml.attribute("name")), isCached(flag(xml, "cache")), showsPress(flag(xml, "press"))
    {
        // Without the attribute the object keeps its own setting. "children" reads as false here,
        // so the object itself takes no input, but the flag below leaves its children able to.
        if (xml.hasAttribute("mouse"))
            takesInput = flag(xml, "mouse");
        childrenTakeInput = xml.attribute("mouse") == "children";
        if (xml.hasAttribute("brightness"))
            colour = ColorTransform::brightness(number(xml, "brightness", 0, -1, 1));
        // A tint replaces a brightness, as both are kept in the same field. Without the attribute,
        // argb() falls back to opaque black, which is then ignored.
        if (const quint32 tint = argb(xml, "tint"); xml.hasAttribute("tint"))
            colour = ColorTransform::tint(tint & RGB_BITS, alphaOf(tint));
        if (const quint32 glow = argb(xml, "glow"); xml.hasAttribute("glow"))
            filters.emplace_back(GlowFilter{glow & RGB_BITS, alphaOf(glow), 12, 12, 1.4, 2});
        if (flag(xml, "shadow"))
            filters.emplace_back(DropShadowFilter{.distance = 2, .angle = 90, .alpha = 0.6, .blurX = 3, .blurY = 3});
    }

    void applyTo(const Ref<DisplayObject>& object) const
    {
        object->setName(name);
        // Runs after the object's own factory, so an explicit "mouse" overrides what readText() or
        // readShape() has set.
        if (takesInput)
            object->setMouseEnabled(*takesInput);
        if (const auto sprite = object.as<Sprite>(); sprite && takesInput)
            sprite->setMouseChildren(*takesInput || childrenTakeInput);
        if (colour)
            object->setColorTransform(*colour);
        if (!filters.empty())
            object->setFilters(filters);
        if (isCached)
            object->setCacheAsBitmap(true);
        // Must follow the colour above, which dimWhilePressed() records as the resting state.
        if (showsPress)
            dimWhilePressed(object.get());
    }

    QString name;
    bool isCached;
    bool showsPress;
    bool childrenTakeInput = false;
    std::optional<bool> takesInput;
    std::optional<ColorTransform> colour;
    std::vector<Filter> filters;
};

} // namespace

ClassReader::ClassReader(const Xml& bundle)
{
    // Everything is gathered before any object is read, so a clip may use a class or a drawing
    // that stands later in the bundle.
    for (const Xml& xml : bundle.children()) {
        if (xml.name() == "drawing") {
            // Has to come before the SvgDocument is made, since parsing could already open the
            // named file.
            if (mayNameAFile(xml.text()))
                throw Error("A drawing refers to something outside the bundle");
            const QRectF box(number(xml, "x"), number(xml, "y"), number(xml, "w", 0, 0), number(xml, "h", 0, 0));
            _drawings.push_back(std::make_shared<SvgDocument>(xml.text().toUtf8(), box));
        } else if (isObject(xml)) {
            _definitions[xml.attribute("name")] = xml;
        }
    }
}

ClassReader::Design ClassReader::readClass(const QString& name, int depth)
{
    if (!_definitions.contains(name))
        throw Error("The clip \"" + name + "\" is used but not defined");
    if (!_designs.contains(name)) {
        // The empty design marks the class as being read. If A uses B and B uses A, the inner call
        // for A finds the mark, sees no factory and throws instead of recursing for ever.
        _designs[name] = {};
        const Design design = readObject(_definitions[name], depth);
        _designs[name] = design;
    }
    if (!_designs[name].create)
        throw Error("The clip \"" + name + "\" includes itself");
    return _designs[name];
}

ClassReader::Design ClassReader::readObject(const Xml& xml, int depth)
{
    Design design = depth < DEEPEST_NESTING ? readBareObject(xml, depth + 1) : Design();
    // The test above bounds the recursion. This one also covers a design that was read earlier at
    // a shallower place and is not walked again: at depth 30, a kept clip that is 15 deep makes 45
    // and is refused.
    if (depth + design.depth > DEEPEST_NESTING)
        throw Error("Clips are nested too deeply");
    // The traits are parsed as the lambda is made, so their bad values are refused while reading
    // and not when an object is created.
    design.create = [create = std::move(design.create), traits = Traits(xml)] {
        Ref<DisplayObject> object = create();
        traits.applyTo(object);
        return object;
    };
    return design;
}

ClassReader::Design ClassReader::readBareObject(const Xml& xml, int depth)
{
    if (xml.name() == "shape")
        return readShape(xml);
    if (xml.name() == "text")
        return {readText(xml)};
    if (xml.name() == "use")
        return readUse(xml, depth);
    // A mask is read just like a clip; only readClip() of its parent treats it differently.
    return xml.name() == "button" ? readButton(xml, depth) : readClip(xml, depth);
}

ClassReader::Design ClassReader::readClip(const Xml& xml, int depth)
{
    Design clip;
    const auto timeline = std::make_shared<DesignedTimeline>(xml);
    ClipClass::Factory createMask;
    for (const Xml& childXml : xml.children()) {
        if (!isObject(childXml))
            continue;
        Design child = readObject(childXml, depth);
        clip.depth = std::max(clip.depth, child.depth + 1);
        clip.objectCount += child.objectCount;
        if (clip.objectCount > MOST_OBJECTS)
            throw Error("A clip holds too many objects");
        // A mask stays off the timeline but counts towards depth and size like any child. If there
        // are several, the last one is used.
        if (childXml.name() == "mask")
            createMask = std::move(child.create);
        else
            timeline->addChild(childXml, std::move(child.create));
    }
    // All instances share the one timeline, while each gets a mask of its own.
    clip.create = [timeline, createMask] {
        auto instance = make<MovieClip>(timeline);
        if (createMask)
            instance->setInnerMask(createMask());
        return instance;
    };
    return clip;
}

ClassReader::Design ClassReader::readButton(const Xml& xml, int depth)
{
    // The face comes from readClip() and not readObject(), so the element's traits are applied
    // once, to the finished button, and not to its faces as well.
    const Design face = readClip(xml, depth);
    const auto create = [createFace = face.create] {
        const auto over = createFace().cast<Sprite>();
        const auto down = createFace().cast<Sprite>();
        over->setColorTransform(ColorTransform::brightness(OVER_BRIGHTNESS));
        down->setColorTransform(ColorTransform::brightness(PRESSED_BRIGHTNESS));
        down->setY(PRESSED_DROP);
        return make<Button>(createFace().cast<Sprite>(), over, down);
    };
    // The face is built three times, for the up, over and down states, and the button itself is
    // one more: a face of 10 objects counts as 31.
    return {create, 3 * face.objectCount + 1, face.depth + 1};
}

ClassReader::Design ClassReader::readUse(const Xml& xml, int depth)
{
    Design design = readClass(xml.attribute("clip"), depth);
    // This is a copy of the kept design, so neither the added depth nor the frame below affects
    // other uses of the same clip.
    ++design.depth;
    if (xml.hasAttribute("frame")) {
        design.create = [create = std::move(design.create), frame = int(number(xml, "frame"))] {
            Ref<DisplayObject> object = create();
            // Only a movie clip has frames to stop at; for any other kind of object the frame is
            // ignored.
            if (const auto clip = object.as<MovieClip>())
                clip->gotoAndStop(frame);
            return object;
        };
    }
    return design;
}

ClassReader::Design ClassReader::readShape(const Xml& xml) const
{
    // The highest index allowed is one less than the number of drawings: 0 to 2 for three. The
    // size is made a double before the subtraction, so with no drawings the limit is -1 instead of
    // a huge unsigned number, and even the default 0 is refused.
    const auto drawing = _drawings[size_t(number(xml, "drawing", 0, 0, double(_drawings.size()) - 1))];
    return {[drawing] {
        auto shape = make<SvgShape>(drawing);
        // An ornament must not cover the buttons beside it. Its taps still reach the clip that it belongs to.
        shape->setMouseEnabled(false);
        return shape;
    }};
}

} // namespace kardelo
