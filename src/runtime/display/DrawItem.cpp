/*
 * Paints flattened items. A fill goes straight to the painter; every other item copies a raster
 * that is looked up by `key` and made when the cache has none. `prepare` belongs before a run of
 * `paint` calls: it renders missing vector drawings on the thread pool, while layers and other
 * contents are made on the calling thread when `raster` first asks for them. Making a layer paints
 * its own items, so the same lookup repeats one level down.
 */
#include "runtime/display/DrawItem.h"

#include "runtime/display/Fingerprint.h"
#include "runtime/display/RasterCache.h"
#include "runtime/display/SvgShape.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <map>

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

// The items keep the coordinates they had outside the layer, so the painter is shifted: an item at
// x = 110 lands in column 10 of a raster whose `rect` starts at 100.
QImage rasterOf(const std::vector<DrawItem>& items, const QRect& rect)
{
    QImage image = blankImage(rect.size());
    QPainter painter(&image);
    painter.translate(-rect.topLeft());
    for (const DrawItem& item : items)
        item.paint(painter, rect);
    return image;
}

// Effects come before the mask, so a soft edge they add is cut off by the mask as well.
// `DestinationIn` then multiplies the picture by the mask's alpha; both rasters cover the same
// `rect`, hence the offset 0, 0.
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
    // One span can cover all rows because lines of 32-bit pixels have no padding between them.
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), size_t(image.width()) * image.height());
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage newRaster(const DrawItem& item)
{
    const auto* leaf = std::get_if<DrawItem::Leaf>(&item.source);
    QImage image = leaf ? rasterOf(*leaf, item.rect.size())
                        : rasterOf(*std::get<std::shared_ptr<const Layer>>(item.source), item.rect);
    // An opaque raster is copied instead of blended, and spares painting what lies beneath it.
    if (isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

struct RasterJob {
    const DrawItem* item;
    QImage raster;
};

// A layer that is already cached is skipped with all its parts. One that is missing will be made
// whole, so its parts are tested against its `rect` and not against `area`. Equal keys share one
// job.
void collectJobs(std::span<const DrawItem> items, const QRect& area, std::map<quint64, RasterJob>& jobs)
{
    for (const DrawItem& item : items) {
        if (item.isFill() || !item.shown.intersects(area) || !RasterCache::get().find(item.key).isNull())
            continue;
        if (const auto* layer = std::get_if<std::shared_ptr<const Layer>>(&item.source)) {
            collectJobs((*layer)->items, item.rect, jobs);
            collectJobs((*layer)->mask, item.rect, jobs);
        } else if (dynamic_cast<const SvgDocument*>(std::get<DrawItem::Leaf>(item.source).content)) {
            // Laid-out text belongs to the fonts of the main thread, and the other contents are quick to paint.
            jobs.try_emplace(item.key, RasterJob{&item});
        }
    }
}

} // namespace

/// This pays even for a single drawing. On any thread outside the pool, Qt hands every few dozen lines of a fill to the
/// pool and waits for them, which costs more than the filling does.
void DrawItem::prepare(std::span<const DrawItem> items, const QRect& area)
{
    std::map<quint64, RasterJob> jobs;
    collectJobs(items, area, jobs);
    if (jobs.empty())
        return;
    qsizetype bytes = 0;
    for (const auto& [key, job] : jobs)
        bytes += qsizetype(job.item->rect.width()) * job.item->rect.height() * qsizetype(sizeof(QRgb));
    RasterCache::get().makeRoom(bytes);
    QSemaphore finished;
    // No lock is needed: each task writes only its own entry, and a map never moves its entries.
    // The lambda captures by reference, so this function must not return before `acquire` has
    // counted every job.
    for (auto& entry : jobs) {
        RasterJob& job = entry.second;
        const int largestFirst = job.item->rect.width() + job.item->rect.height();
        QThreadPool::globalInstance()->start(
            [&] {
                job.raster = newRaster(*job.item);
                finished.release();
            },
            largestFirst);
    }
    finished.acquire(int(jobs.size()));
    for (const auto& [key, job] : jobs)
        RasterCache::get().insert(key, job.raster);
}

// Both rectangles are taken relative to `origin`, so a layer that moves as a whole keeps its key.
// Opacity is added because `key` does not cover it.
quint64 DrawItem::signature(QPoint origin) const
{
    return Fingerprint().add(key, rect.translated(-origin), shown.translated(-origin), opacity).value();
}

bool DrawItem::hides(const QRect& area) const
{
    if (opacity < 1 || !shown.contains(area))
        return false;
    // `newRaster` leaves an opaque raster without an alpha channel, which makes this a cheap test.
    // It may have to make the raster first.
    return isFill() ? qAlpha(std::get<QRgb>(source)) == 255 : !raster().hasAlphaChannel();
}

void DrawItem::paint(QPainter& painter, const QRect& area) const
{
    const QRect part = shown & area;
    if (part.isEmpty())
        return;
    painter.setOpacity(opacity);
    // The source part is counted from `rect`, not from `shown`: with `rect` starting at 100 and
    // `part` at 130, copying begins at column 30.
    if (isFill())
        painter.fillRect(part, QColor::fromRgba(std::get<QRgb>(source)));
    else
        painter.drawImage(part.topLeft(), raster(), part.translated(-rect.topLeft()));
}

QImage DrawItem::raster() const
{
    QImage image = RasterCache::get().find(key);
    if (image.isNull()) {
        image = newRaster(*this);
        RasterCache::get().insert(key, image);
    }
    return image;
}

} // namespace kardelo
