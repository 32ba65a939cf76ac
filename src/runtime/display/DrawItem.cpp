#include "runtime/display/DrawItem.h"

#include "runtime/display/Content.h"
#include "runtime/display/Fingerprint.h"
#include "runtime/display/RasterCache.h"

#include <QPainter>

#include <algorithm>
#include <span>

namespace kardelo {

namespace {

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage rasterOf(const DrawItem::Leaf& leaf, QSize size)
{
    QImage image = blankImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, leaf.smoothsBitmaps);
    const auto& [a, b, c, d, tx, ty] = leaf.matrix;
    painter.setTransform({a, b, c, d, tx, ty});
    leaf.content->paint(painter);
    return image;
}

QImage rasterOf(const std::vector<DrawItem>& items, const QRect& rect)
{
    QImage image = blankImage(rect.size());
    QPainter painter(&image);
    painter.translate(-rect.topLeft());
    for (const DrawItem& item : items)
        item.paint(painter, rect);
    return image;
}

QImage rasterOf(const Layer& layer, const QRect& rect)
{
    QImage image = rasterOf(layer.items, rect);
    layer.effects.apply(image);
    if (!layer.mask.empty()) {
        const QImage mask = rasterOf(layer.mask, rect);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    return image;
}

bool isOpaque(const QImage& image)
{
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), size_t(image.width()) * image.height());
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

} // namespace

quint64 DrawItem::signature(QPoint origin) const
{
    return Fingerprint().add(key, rect.translated(-origin), shown.translated(-origin), opacity).value();
}

bool DrawItem::hides(const QRect& area) const
{
    if (opacity < 1 || !shown.contains(area))
        return false;
    return isFill() ? qAlpha(std::get<QRgb>(source)) == 255 : !raster().hasAlphaChannel();
}

void DrawItem::paint(QPainter& painter, const QRect& area) const
{
    const QRect part = shown & area;
    if (part.isEmpty())
        return;
    painter.setOpacity(opacity);
    if (isFill())
        painter.fillRect(part, QColor::fromRgba(std::get<QRgb>(source)));
    else
        painter.drawImage(part.topLeft(), raster(), part.translated(-rect.topLeft()));
}

QImage DrawItem::raster() const
{
    QImage image = RasterCache::get().find(key);
    if (!image.isNull())
        return image;

    const auto* leaf = std::get_if<Leaf>(&source);
    image = leaf ? rasterOf(*leaf, rect.size()) : rasterOf(*std::get<std::shared_ptr<const Layer>>(source), rect);
    // An opaque raster is copied instead of blended, and spares painting what lies beneath it.
    if (isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    RasterCache::get().insert(key, image);
    return image;
}

} // namespace kardelo
