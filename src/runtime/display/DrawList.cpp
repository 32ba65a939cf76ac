/*
 * Flattens a display tree into draw items, bottom to top. `addObject` appends an object's content
 * and then its children, and `addChild` calls it again for each child that can show. The index
 * `first` marks where an object's items begin, so that alpha, clipping or a merge into a layer can
 * be applied to that tail of `_items` once it is complete. Keys are built from shapes and relative
 * places, never from the position on the screen, so moving objects find their rasters again.
 */
#include "runtime/display/DrawList.h"

#include "runtime/display/Content.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Fingerprint.h"
#include "runtime/display/Paint.h"

#include <cmath>

namespace kardelo {

namespace {

/// Whatever lies further out is dropped, which keeps all pixel arithmetic far from overflowing.
constexpr QRectF WORLD(-1e7, -1e7, 2e7, 2e7);

qint64 areaOf(const QRect& rect)
{
    return qint64(rect.width()) * rect.height();
}

// Halves go up on both sides of zero, -0.5 to 0 and 0.5 to 1, so a steady movement across zero has
// even steps. `std::round` would give -1 and 1.
Matrix snapped(Matrix matrix)
{
    matrix.tx = std::floor(matrix.tx + 0.5);
    matrix.ty = std::floor(matrix.ty + 0.5);
    return matrix;
}

/// The transform without its move, and rounded so that scales which differ by mere arithmetic noise share a raster.
Matrix linearPart(const Matrix& matrix)
{
    const auto coarse = [](double value) { return std::round(value * 0x1p20) / 0x1p20; };
    return {coarse(matrix.a), coarse(matrix.b), coarse(matrix.c), coarse(matrix.d), 0, 0};
}

// `QRect` counts its second corner as inside, hence the step back by one: 0 to 10.4 becomes pixels
// 0 to 9. Each edge is rounded by itself, so rectangles that share an edge neither gap nor
// overlap.
QRect nearestPixels(const QRectF& rect)
{
    return {rect.topLeft().toPoint(), rect.bottomRight().toPoint() - QPoint(1, 1)};
}

// An edge that overshoots a pixel by mere noise claims no further one: 0 to 10.004 touches 10
// columns, not 11.
QRect touchedPixels(const QRectF& rect)
{
    constexpr double NOISE = 0.01;
    return rect.adjusted(NOISE, NOISE, -NOISE, -NOISE).toAlignedRect();
}

bool isInvisible(const DrawItem& item)
{
    return item.shown.isEmpty() || (item.isFill() && qAlpha(std::get<QRgb>(item.source)) == 0);
}

QRect extentOf(std::span<const DrawItem> items)
{
    QRect extent;
    for (const DrawItem& item : items) {
        if (!isInvisible(item))
            extent |= item.shown;
    }
    return extent;
}

} // namespace

DrawList::DrawList(const DisplayObject& root, const Matrix& matrix, const QRect& viewport, bool smoothsBitmaps)
    : _viewport(viewport), _smoothsBitmaps(smoothsBitmaps)
{
    // The root does not pass through `addChild`, so its own visibility, alpha and mask have no
    // effect here.
    addObject(root, snapped(matrix));
    for (DrawItem& item : _items)
        item.shown &= viewport;
    std::erase_if(_items, isInvisible);
}

void DrawList::paint(QPainter& painter, const QRect& area) const
{
    DrawItem::prepare(_items, area);
    for (const DrawItem& item : _items)
        item.paint(painter, area);
}

void DrawList::addChild(const DisplayObject& child, const Matrix& parentMatrix)
{
    if (!child.visible() || child.alpha() <= 0 || child.isMask())
        return;
    std::vector<DrawItem> mask;
    if (child.mask()) {
        mask = maskItems(child, parentMatrix);
        // Nothing left of the mask means nothing shows. This must end here, because `addObject`
        // takes an empty mask for no mask at all.
        if (mask.empty())
            return;
    }

    const size_t first = _items.size();
    addObject(child, snapped(child.matrix().then(parentMatrix)), std::move(mask));
    // Alpha is applied after any merge, so it stays out of the layer's key and a fading layer
    // keeps its raster. Nested values multiply: 0.5 within 0.5 gives 0.25.
    if (child.alpha() < 1) {
        for (DrawItem& item : itemsFrom(first))
            item.opacity *= child.alpha();
    }
}

// Lends `addObject` an empty list to collect the mask in, then puts the caller's items back. The
// mask's own visibility and alpha are not consulted.
std::vector<DrawItem> DrawList::maskItems(const DisplayObject& masked, const Matrix& parentMatrix)
{
    std::vector<DrawItem> others = std::exchange(_items, {});
    addObject(*masked.mask(), snapped(masked.maskMatrix().then(parentMatrix)));
    return std::exchange(_items, std::move(others));
}

void DrawList::addObject(const DisplayObject& object, const Matrix& matrix, std::vector<DrawItem> mask)
{
    const size_t first = _items.size();
    if (const Content* content = object.content())
        addContent(*content, matrix);
    for (const auto& child : object.childSpan())
        addChild(*child, matrix);

    // An upright rectangle masks by clipping, which needs no layer.
    std::optional<QRect> clip;
    // Taking the rectangle out empties `mask`, so it does not force a layer below. The clip is
    // applied after the merge, and thus cuts the finished effects too.
    if (mask.size() == 1 && mask.front().isFill())
        clip = std::exchange(mask, {}).front().shown;

    if (!mask.empty() || !object.filters().empty() || object.colorTransform() != ColorTransform() ||
        (object.cacheAsBitmap() && isWorthCaching(first))) {
        const Matrix linear = linearPart(matrix);
        // The root of the determinant is the mean scale, whatever the rotation: 2 across and 8
        // down give 4.
        const double scale = std::sqrt(std::abs(linear.a * linear.d - linear.b * linear.c));
        mergeIntoLayer(first, Effects(object.filters(), object.colorTransform(), scale), std::move(mask));
    }
    if (clip) {
        for (DrawItem& item : itemsFrom(first))
            item.shown &= *clip;
    }
}

void DrawList::addContent(const Content& content, const Matrix& matrix)
{
    const Matrix linear = linearPart(matrix);
    const QPointF origin(matrix.tx, matrix.ty);
    // NaN needs its own test, since comparisons with it are false and a range check may let it
    // through.
    if (!linear.inverted() || !WORLD.contains(origin) || std::isnan(origin.x() + origin.y()))
        return;

    if (const auto solid = content.solidRect(); solid && linear.b == 0 && linear.c == 0) {
        const QRectF exact = linear.map(solid->rect) & WORLD;
        // A rectangle thinner than a pixel would vanish on whole pixels.
        if (std::min(exact.width(), exact.height()) >= 1) {
            const QRgb color = toQColor(solid->color, solid->alpha).rgba();
            _items.push_back({color, color, nearestPixels(exact).translated(origin.toPoint())});
            return;
        }
    }

    const QRectF ink = linear.map(content.inkBounds()) & WORLD;
    if (ink.isEmpty())
        return;
    const QRect rect = limited(touchedPixels(ink).translated(origin.toPoint()), 0);
    if (rect.isEmpty())
        return;
    // The place relative to the object's origin enters the key. It stays the same while the object
    // moves, but changes when `limited` cuts out another part.
    const QRect own = rect.translated(-origin.toPoint());
    const quint64 key =
        Fingerprint().add(content.fingerprint(), linear.a, linear.b, linear.c, linear.d, own, _smoothsBitmaps).value();
    const Matrix toRaster = linear.then(Matrix::translation(-own.x(), -own.y()));
    _items.push_back({DrawItem::Leaf{&content, toRaster, _smoothsBitmaps}, key, rect});
}

/// The parts are cached anyway, so a large layer would only double the memory.
bool DrawList::isWorthCaching(size_t first) const
{
    const auto items = std::span(_items).subspan(first);
    return items.size() > 1 && areaOf(extentOf(items)) <= areaOf(_viewport) / 8;
}

void DrawList::mergeIntoLayer(size_t first, Effects effects, std::vector<DrawItem> mask)
{
    std::vector<DrawItem> items(std::make_move_iterator(_items.begin() + first), std::make_move_iterator(_items.end()));
    _items.resize(first);
    std::erase_if(items, isInvisible);

    // Content up to `margin` outside the mask can still spread into it, so the mask's extent is
    // widened as well.
    const int margin = effects.margin();
    const QMargins margins(margin, margin, margin, margin);
    QRect rect = extentOf(items) + margins;
    if (!mask.empty())
        rect &= extentOf(mask) + margins;
    rect = limited(rect, margin);
    if (items.empty() || rect.isEmpty())
        return;

    // The number of items keeps the two groups apart; without it, an item that changed from
    // picture to mask could leave the key as it was. The key must be complete before both lists
    // are moved away below.
    Fingerprint print;
    print.add(effects.fingerprint(), rect.width(), rect.height(), items.size());
    for (const auto* group : {&items, &mask}) {
        for (const DrawItem& item : *group)
            print.add(item.signature(rect.topLeft()));
    }
    auto layer = std::make_shared<const Layer>(Layer{std::move(items), std::move(effects), std::move(mask)});
    _items.push_back({std::move(layer), print.value(), rect});
}

/// Something much larger than the viewport is rastered only where it can be seen. So is a page that waits beside the
/// viewport and reaches in with nothing but its soft edge.
QRect DrawList::limited(const QRect& rect, int margin) const
{
    constexpr int WIDEST_EDGE = 4;
    const qint64 screen = areaOf(_viewport);
    const QRect seen = rect & _viewport.adjusted(-margin, -margin, margin, margin);
    if (areaOf(rect) > screen / 4 && !seen.isEmpty() && seen.width() <= WIDEST_EDGE)
        return seen;
    // For a viewport of 1000 by 800, anything up to 1,200,000 pixels stays whole. A page of 1000
    // by 3000 is cut to a band of 1000 by 800, and a band above 1,000,000 pixels to what is seen.
    // Out of view that is empty, and the callers then add nothing.
    if (areaOf(rect) <= screen * 3 / 2)
        return rect;

    // Pages slide sideways, and only a raster that has kept its whole width stays valid meanwhile.
    const QRect band(rect.left(), seen.top(), rect.width(), seen.height());
    return !seen.isEmpty() && areaOf(band) <= screen * 5 / 4 ? band : seen;
}

} // namespace kardelo
