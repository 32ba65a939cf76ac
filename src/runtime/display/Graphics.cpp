/*
 * Keeps a drawing as a list of figures, painted in order, and answers questions about bounds, hits
 * and looks from it. Style calls go through startFigure, which opens a new figure once the last
 * one has a path, so that earlier parts keep their style. Path calls go through edit, which
 * extends the last figure and tells the owner. A style change alone shows nothing yet and so does
 * not invalidate.
 */
#include "runtime/display/Graphics.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Fingerprint.h"
#include "runtime/display/Paint.h"

#include <QPainter>
#include <QPainterPath>

namespace kardelo {

/// A path with one fill and one line style.
struct Graphics::Figure {
    QPainterPath path;
    // Empty means no fill, which differs from a fill of alpha 0: isDrawn counts the latter, hasInk
    // does not.
    std::optional<QColor> fill;
    QColor lineColor;
    double thickness = 0;
    /// Set while the path is a single rectangle.
    std::optional<QRectF> rect;

    bool isDrawn() const { return !path.isEmpty() && (fill || thickness > 0); }
    bool hasInk() const
    {
        return isDrawn() && ((fill && fill->alpha() > 0) || (thickness > 0 && lineColor.alpha() > 0));
    }
    QPen pen() const { return {lineColor, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin}; }

    QRectF bounds() const
    {
        // Half of the line lies outside the path: a thickness of 6 adds 3 on each side.
        const double margin = thickness / 2;
        return path.boundingRect().adjusted(-margin, -margin, margin, margin);
    }

    bool contains(QPointF point) const
    {
        if (!isDrawn() || !bounds().contains(point))
            return false;
        // A single rectangle needs no path test, as the bounds were checked above. The stroke,
        // which is costlier to build, is tried last.
        return (fill && (rect || path.contains(point))) ||
               (thickness > 0 && QPainterPathStroker(pen()).createStroke(path).contains(point));
    }
};

namespace {

QRectF squareAround(double x, double y, double radius)
{
    return {x - radius, y - radius, 2 * radius, 2 * radius};
}

} // namespace

Graphics::Graphics(DisplayObject& owner) : _owner(owner) {}

Graphics::~Graphics() = default;

Graphics::Figure& Graphics::edit()
{
    _owner.invalidate();
    Figure& figure = _figures.empty() ? _figures.emplace_back() : _figures.back();
    // Any change to the path ends its being a single rectangle; drawRect sets this again
    // afterwards where it holds.
    figure.rect.reset();
    return figure;
}

Graphics::Figure& Graphics::startFigure()
{
    if (_figures.empty())
        return _figures.emplace_back();
    // Taken as a copy, since push_back may move the figures. The new path starts at the old pen
    // position, so a lineTo after a change of style continues the line. A path with nothing but a
    // moveTo counts as empty and is reused.
    if (const Figure last = _figures.back(); !last.path.isEmpty())
        _figures.push_back({QPainterPath(last.path.currentPosition()), last.fill, last.lineColor, last.thickness});
    return _figures.back();
}

Graphics& Graphics::clear()
{
    _figures.clear();
    _owner.invalidate();
    return *this;
}

Graphics& Graphics::beginFill(Color color, double alpha)
{
    startFigure().fill = toQColor(color, alpha);
    return *this;
}

Graphics& Graphics::endFill()
{
    startFigure().fill.reset();
    return *this;
}

Graphics& Graphics::lineStyle(double thickness, Color color, double alpha)
{
    Figure& figure = startFigure();
    // In this order of arguments, a thickness that is not a number also becomes 0.
    figure.thickness = std::max(0.0, thickness);
    figure.lineColor = toQColor(color, alpha);
    return *this;
}

Graphics& Graphics::moveTo(double x, double y)
{
    edit().path.moveTo(x, y);
    return *this;
}

Graphics& Graphics::lineTo(double x, double y)
{
    edit().path.lineTo(x, y);
    return *this;
}

Graphics& Graphics::curveTo(double controlX, double controlY, double x, double y)
{
    edit().path.quadTo(controlX, controlY, x, y);
    return *this;
}

Graphics& Graphics::drawRect(double x, double y, double width, double height)
{
    Figure& figure = edit();
    // A negative size is turned round: x = 10 with a width of -4 covers 6 to 10.
    const QRectF rect = QRectF(x, y, width, height).normalized();
    // Must be asked before addRect, which fills the path. A second rectangle finds it filled and
    // leaves `rect` unset.
    if (figure.path.isEmpty())
        figure.rect = rect;
    figure.path.addRect(rect);
    return *this;
}

Graphics& Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                                  std::optional<double> ellipseHeight)
{
    // Qt takes radii, so an ellipse width of 10 becomes 5.
    edit().path.addRoundedRect(x, y, width, height, ellipseWidth / 2, ellipseHeight.value_or(ellipseWidth) / 2);
    return *this;
}

Graphics& Graphics::drawEllipse(double x, double y, double width, double height)
{
    edit().path.addEllipse(x, y, width, height);
    return *this;
}

Graphics& Graphics::drawCircle(double x, double y, double radius)
{
    edit().path.addEllipse(squareAround(x, y, radius));
    return *this;
}

Graphics& Graphics::drawArc(double x, double y, double radius, double start, double sweep)
{
    QPainterPath& path = edit().path;
    // Qt counts degrees anticlockwise from three o'clock, hence 90 - start and the negated sweep:
    // a start of 90 becomes 0. Moving there first keeps a line from being drawn to the arc.
    path.arcMoveTo(squareAround(x, y, radius), 90 - start);
    path.arcTo(squareAround(x, y, radius), 90 - start, -sweep);
    return *this;
}

Graphics& Graphics::drawWedge(double x, double y, double radius, double start, double sweep)
{
    QPainterPath& path = edit().path;
    path.moveTo(x, y);
    // From the centre, arcTo adds the straight edge to the start of the arc, and closing the path
    // adds the other.
    path.arcTo(squareAround(x, y, radius), 90 - start, -sweep);
    path.closeSubpath();
    return *this;
}

QRectF Graphics::contentBounds() const
{
    // A null rectangle adds nothing to a union, so the origin is not drawn in.
    QRectF result;
    for (const Figure& figure : _figures) {
        if (figure.isDrawn())
            result |= figure.bounds();
    }
    return result;
}

bool Graphics::contentContains(QPointF point) const
{
    return std::ranges::any_of(_figures, [&](const Figure& figure) { return figure.contains(point); });
}

QRectF Graphics::inkBounds() const
{
    QRectF result;
    for (const Figure& figure : _figures) {
        if (figure.hasInk())
            result |= figure.bounds();
    }
    return result;
}

quint64 Graphics::fingerprint() const
{
    Fingerprint print;
    for (const Figure& figure : _figures) {
        // No fill and black at alpha 0 both count as 0, and they look the same.
        print.add(figure.fill ? figure.fill->rgba() : 0, figure.lineColor.rgba(), figure.thickness);
        for (int index = 0; index < figure.path.elementCount(); ++index) {
            const QPainterPath::Element element = figure.path.elementAt(index);
            print.add(element.type, element.x, element.y);
        }
    }
    return print.value();
}

void Graphics::paint(QPainter& painter) const
{
    for (const Figure& figure : _figures) {
        // The fill goes first, so that the inner half of the line lies over it.
        if (figure.fill)
            painter.fillPath(figure.path, *figure.fill);
        // Qt would draw a pen of width 0 as a hairline, so it is left out here.
        if (figure.thickness > 0)
            painter.strokePath(figure.path, figure.pen());
    }
}

std::optional<Content::SolidRect> Graphics::solidRect() const
{
    // Figures without a path or a style do not count, so a leftover style change does no harm.
    if (std::ranges::count_if(_figures, &Figure::isDrawn) != 1)
        return {};
    const Figure& figure = *std::ranges::find_if(_figures, &Figure::isDrawn);
    if (!figure.rect || figure.thickness > 0)
        return {};
    // A drawn figure without a line must have a fill, so it can be dereferenced here.
    return SolidRect{*figure.rect, figure.fill->rgb() & RGB_MASK, figure.fill->alphaF()};
}

} // namespace kardelo
