/*
 * Turns drawing elements into SVG text, has Qt measure it and stores each distinct result once.
 * The add method wraps the elements in a root group, which the translator rewrites in place while
 * it gathers the gradients as definitions. The finished text serves as the key for finding an
 * equal drawing. A new one is measured twice: without decoration for its bounds, and complete for
 * the view box. The numbers handed out are positions in the list, so stored drawings must not be
 * removed or reordered.
 */
#include "tools/packer/Drawings.h"

#include "runtime/art/BundleFormat.h"
#include "tools/packer/Expression.h"

#include <QSvgRenderer>

namespace kardelo::packer {

namespace {

/// Room for the soft edge of what is painted.
constexpr double INK_MARGIN = 1;

// The leading space matters, because this is appended directly to a list of geometry names.
const QString PAINT_ATTRIBUTES = " id transform style fill fill-rule fill-opacity stroke stroke-width stroke-opacity "
                                 "stroke-linecap stroke-linejoin stroke-dasharray stroke-dashoffset opacity";

/// The drawing tags, each with the attributes of its geometry.
const QMap<QString, QString> GEOMETRY = {
    {"rect", "width height rx ry"},
    {"circle", "cx cy r"},
    {"ellipse", "cx cy rx ry"},
    {"line", "x1 y1 x2 y2"},
    {"polyline", "points"},
    {"polygon", "points"},
    {"path", "d"},
    {"g", ""},
    {"svg", "width height viewBox"},
};

// Where both forms are written, the short one overwrites the long one.
const QMap<QString, QString> SHORT_NAMES = {
    {"w", "width"}, {"h", "height"}, {"sw", "stroke-width"}, {"alpha", "opacity"}, {"dash", "stroke-dasharray"},
};

// SVG reads these as fractions of the painted element's bounds. The unnamed direction runs from
// top to bottom.
const QMap<QString, QMap<QString, QString>> GRADIENT_GEOMETRY = {
    {"", {{"x1", "0"}, {"y1", "0"}, {"x2", "0"}, {"y2", "1"}}},
    {"across", {{"x1", "0"}, {"y1", "0"}, {"x2", "1"}, {"y2", "0"}}},
    {"diagonal", {{"x1", "0"}, {"y1", "0"}, {"x2", "1"}, {"y2", "1"}}},
    {"radial", {{"cx", "0.5"}, {"cy", "0.5"}, {"r", "0.5"}}},
};

/// Rewrites the short notation of art files as standard SVG.
class Translator {
public:
    explicit Translator(const Palette& palette) : _palette(palette) {}

    // Inside an <svg> the geometry is already standard and stays untouched, while palette colours
    // are still resolved. The fitting comes last because it changes the tag on which the treatment
    // of the children depends.
    void translate(Element& element, bool isVerbatim = false)
    {
        if (!isVerbatim)
            translateGeometry(element);
        translatePaint(element, "fill", "fill-opacity");
        translatePaint(element, "stroke", "stroke-opacity");
        translatePaint(element, "stop-color", "stop-opacity");
        for (Element& child : element.children)
            translate(child, isVerbatim || element.tag == "svg");
        if (element.tag == "svg")
            fitToBox(element);
    }

    const Element& definitions() const { return _definitions; }

private:
    static void translateGeometry(Element& element)
    {
        for (auto name = SHORT_NAMES.begin(); name != SHORT_NAMES.end(); ++name) {
            if (element.has(name.key()))
                element.attributes[*name] = element.attributes.take(name.key());
        }
        // On a rectangle, r means the corner radius, and SVG uses rx for ry as well when ry is
        // missing.
        if (element.tag == "rect" && element.has("r"))
            element.attributes["rx"] = element.attributes.take("r");

        // SVG applies the rightmost transform first, so a point is scaled, then turned, then
        // moved, and an explicit transform acts on the result. With x="10" scale="2", the point 3
        // lands at 16.
        QString transform = element.get("transform");
        if (element.has("x") || element.has("y"))
            transform += QString(" translate(%1 %2)").arg(element.number("x")).arg(element.number("y"));
        if (element.has("rotation"))
            transform += QString(" rotate(%1)").arg(element.number("rotation"));
        const double scale = element.number("scale", 1);
        const QPointF factors(element.number("scaleX", scale), element.number("scaleY", scale));
        if (factors != QPointF(1, 1))
            transform += QString(" scale(%1 %2)").arg(factors.x()).arg(factors.y());
        // These must go before the check below, which does not know them as attributes.
        element.take("x y rotation scale scaleX scaleY");
        if (!transform.isEmpty())
            element.attributes["transform"] = transform.trimmed();

        element.allowOnly(GEOMETRY[element.tag] + PAINT_ATTRIBUTES + " decor");
        // Called only for its failure on text that is no number; the values stay as written.
        for (const QString& name : words("width height rx ry cx cy r x1 y1 x2 y2 stroke-width opacity"))
            element.number(name);
    }

    /// Makes an inner <svg> a group, scaled from its view box and with an invisible rectangle for its bounds.
    static void fitToBox(Element& svg)
    {
        // Commas and spaces both separate the four numbers. A missing one reads as 0, so without a
        // view box there is no scaling.
        const QStringList view = words(svg.get("viewBox").replace(',', ' '));
        const auto side = [&](int index) { return view.value(index).toDouble(); };
        const QSizeF size(svg.number("width", side(2)), svg.number("height", side(3)));
        Element content{.tag = "g", .children = std::exchange(svg.children, {})};
        // Maps the view box onto the wanted size. For width 50 and a view box "10 0 100 100", the
        // scale is 0.5 and the shift -10, so x 10 lands at 0 and x 110 at 50.
        if (side(2) > 0 && side(3) > 0) {
            content.attributes["transform"] = QString("scale(%1 %2) translate(%3 %4)")
                                                  .arg(size.width() / side(2))
                                                  .arg(size.height() / side(3))
                                                  .arg(-side(0))
                                                  .arg(-side(1));
        }
        if (!size.isEmpty()) {
            // Marked as decoration, the content is dropped when the bounds are taken, and the
            // rectangle alone decides them. Without a usable size there is no rectangle, and the
            // content is measured itself.
            content.attributes["decor"] = "true";
            Element box{.tag = "rect", .attributes = {{"fill", "none"}, {"stroke", "none"}}};
            box.setNumber("width", size.width());
            box.setNumber("height", size.height());
            svg.children.push_back(std::move(box));
        }
        svg.children.push_back(std::move(content));
        svg.take("width height viewBox");
        svg.tag = "g";
    }

    void translatePaint(Element& element, const QString& name, const QString& opacityName)
    {
        // A reference to a gradient that the art defines itself is passed through unchanged.
        const QString value = element.get(name, "none");
        if (value == "none" || value.startsWith("url("))
            return;
        const Paint paint = _palette.read(element, name);
        const bool isSolid = paint.isSolid() || name == "stop-color";
        // The colour is written without its alpha, which is multiplied into the opacity attribute:
        // an opacity of 0.5 with a half-transparent colour gives about 0.25. A gradient carries
        // the alpha in its stops instead. A stop cannot itself hold a gradient, so it takes a
        // solid colour.
        element.attributes[name] = isSolid ? paint.solid().name() : "url(#" + defineGradient(paint) + ')';
        // Always written, or else a translucent group would pass its opacity on to this colour.
        element.setNumber(opacityName, element.number(opacityName, 1) * (isSolid ? paint.solid().alphaF() : 1));
    }

    QString defineGradient(const Paint& paint)
    {
        Element gradient{.tag = paint.direction == "radial" ? "radialGradient" : "linearGradient",
                         .attributes = GRADIENT_GEOMETRY[paint.direction]};
        for (const auto& [colour, offset] : paint.stops) {
            gradient.children.push_back({.tag = "stop",
                                         .attributes = {{"offset", formatNumber(offset)},
                                                        {"stop-color", colour.name()},
                                                        {"stop-opacity", formatNumber(colour.alphaF())}}});
        }
        // The lookup uses the gradient's text before it has an id, so equal gradients share one
        // definition. The entry exists from this line on and is already counted in the size, which
        // makes the first id "paint1".
        QString& id = _gradientIds[gradient.toXml()];
        if (id.isEmpty()) {
            id = gradient.attributes["id"] = "paint" + QString::number(_gradientIds.size());
            _definitions.children.push_back(std::move(gradient));
        }
        return id;
    }

    const Palette& _palette;
    Element _definitions{.tag = "defs"};
    QHash<QString, QString> _gradientIds;
};

/// What gives a drawing its bounds: no decoration, and no outline around a fill.
void reduceToBody(Element& element)
{
    // An outline without a fill is kept, since a bare line would otherwise have no bounds.
    if (element.get("fill", "none") != "none")
        element.attributes["stroke"] = "none";
    std::erase_if(element.children, [](const Element& child) { return isTrue(child.get("decor")); });
    for (Element& child : element.children)
        reduceToBody(child);
}

QString document(const Element& definitions, const Element& root, const QRectF& view)
{
    return QString("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                   "viewBox='%1 %2 %3 %4'>")
               .arg(view.x())
               .arg(view.y())
               .arg(view.width())
               .arg(view.height()) +
           definitions.toXml() + root.toXml() + "</svg>";
}

/// Qt Svg only warns about what it cannot read, so its warnings are caught and made mistakes.
QRectF measure(const Element& definitions, const Element& root)
{
    // Qt takes the handler as a plain function pointer, so the lambda cannot capture and the text
    // has to be static.
    static QString complaint;
    complaint.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (qstrcmp(context.category, "qt.svg") == 0)
                complaint = message;
        });
    const QSvgRenderer renderer(document(definitions, root, {0, 0, 1, 1}).toUtf8());
    // The document was parsed in the constructor, so the earlier handler can return now. It must
    // do so before fail throws, or it would stay replaced.
    qInstallMessageHandler(previous);
    if (!renderer.isValid() || !complaint.isEmpty())
        root.fail("the drawing that starts here is not valid SVG: " + complaint);
    return renderer.boundsOnElement(root.get("id"));
}

} // namespace

bool Drawings::isDrawingTag(const QString& tag)
{
    return GEOMETRY.contains(tag);
}

bool Drawings::isPlain(const Element& element)
{
    // Any one of these needs an object of its own in the bundle, so the element cannot merge into
    // a shared shape.
    static const QStringList OF_OBJECTS = words("name on visible mouse press tint brightness glow shadow cache");
    // An <svg> may hold tags that GEOMETRY does not list, such as gradients, so only a key is
    // refused there.
    const auto isPlainChild = [&](const Element& child) {
        return element.tag == "svg" ? child.tag != "key" : isPlain(child);
    };
    return isDrawingTag(element.tag) &&
           std::ranges::none_of(OF_OBJECTS, [&](const QString& name) { return element.has(name); }) &&
           std::ranges::all_of(element.children, isPlainChild);
}

int Drawings::add(const std::vector<Element>& elements, const Palette& palette)
{
    // Needs at least one element, whose trail stands for the whole run in error messages. The id
    // is what measure looks up. Without the fill set here, SVG would paint unfilled shapes black.
    Element root{
        .tag = "g",
        .attributes = {{"id", "drawing"}, {"fill", "none"}, {"stroke-linecap", "round"}, {"stroke-linejoin", "round"}},
        .children = elements,
        .trail = elements.front().trail};
    Translator translator(palette);
    translator.translate(root);

    // Built after the translation, so different notations can meet: w="5" and width="5" give the
    // same drawing. The trail is not part of the text, and so the place in the art files makes no
    // difference.
    const QString key = translator.definitions().toXml() + root.toXml();
    if (_numbers.contains(key))
        return _numbers[key];
    if (mayNameAFile(key))
        root.fail("the drawing that starts here holds an <image>, which a bundle cannot");

    // Reduced on a copy, because the complete root is still needed for the view box and the stored
    // text.
    Element body = root;
    reduceToBody(body);
    const QRectF box = measure(translator.definitions(), body);
    const QRectF ink =
        measure(translator.definitions(), root).adjusted(-INK_MARGIN, -INK_MARGIN, INK_MARGIN, INK_MARGIN);

    // The view box is the painted area widened to whole units. The bounds below come from the body
    // alone, so an outline around a fill enlarges the first but not the second.
    Element drawing{.tag = "drawing", .text = document(translator.definitions(), root, ink.toAlignedRect())};
    drawing.setNumber("x", box.x());
    drawing.setNumber("y", box.y());
    drawing.setNumber("w", box.width());
    drawing.setNumber("h", box.height());
    _drawings.push_back(std::move(drawing));
    // Numbers start at 0 and follow the order in which drawings were first met.
    return _numbers[key] = int(_drawings.size()) - 1;
}

} // namespace kardelo::packer
