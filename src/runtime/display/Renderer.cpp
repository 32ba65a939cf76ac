/*
 * Turns a stage into a draw list and repaints only what differs from the list before. update
 * builds the list, compares its traces with the stored ones and returns the damage; paint then
 * fills a region from that list, so it needs an update first. render runs both on one image.
 */
#include "runtime/display/Renderer.h"

#include "runtime/display/Paint.h"
#include "runtime/display/RasterCache.h"
#include "runtime/display/Stage.h"

#include <QPainter>

#include <cmath>

namespace kardelo {

namespace {

/// The raster cache may hold as many bytes as so many pictures of the screen.
constexpr int CACHED_SCREENS = 4;
/// Beyond this, one rectangle around all the changes is quicker to paint.
constexpr int MOST_RECTANGLES = 24;

} // namespace

QRegion Renderer::update(const Stage& stage, double deviceScale)
{
    const QRect viewport(0, 0, int(std::ceil(stage.stageWidth() * deviceScale)),
                         int(std::ceil(stage.stageHeight() * deviceScale)));
    _list.emplace(stage, Matrix::scaling(deviceScale, deviceScale), viewport);

    RasterCache& cache = RasterCache::get();
    cache.setBudget(qsizetype(viewport.width()) * viewport.height() * sizeof(QRgb) * CACHED_SCREENS);
    cache.startPicture();
    std::vector<Trace> traces;
    traces.reserve(_list->items().size());
    for (const DrawItem& item : _list->items()) {
        // Called for its effect: it marks the raster as used by this picture, so that trimming
        // spares it.
        cache.find(item.key);
        traces.push_back({item.signature(), item.shown});
    }

    const bool isAllNew = viewport != _viewport || stage.color() != _background;
    const QRegion damage = isAllNew ? viewport : difference(_traces, traces);
    _traces = std::move(traces);
    _viewport = viewport;
    _background = stage.color();
    return damage;
}

/// Items that both pictures have, in the same order, look the same; all the others are damage.
QRegion Renderer::difference(const std::vector<Trace>& before, const std::vector<Trace>& after)
{
    QRegion damage;
    const auto add = [&](const Trace& trace) {
        damage += trace.shown;
        if (damage.rectCount() > MOST_RECTANGLES)
            damage = damage.boundingRect();
    };

    auto unmatched = before.begin();
    for (const Trace& trace : after) {
        // The search starts after the previous match, so order counts. From A B C to A C D, B is
        // passed over and D is not found, and both become damage; from A B to B A, A is damage at
        // its old and its new place.
        const auto match = std::ranges::find(unmatched, before.end(), trace.signature, &Trace::signature);
        if (match == before.end()) {
            add(trace);
        } else {
            std::for_each(unmatched, match, add);
            unmatched = match + 1;
        }
    }
    std::for_each(unmatched, before.end(), add);
    return damage;
}

void Renderer::paint(QPainter& painter, const QRegion& region) const
{
    const auto& items = _list->items();
    DrawItem::prepare(items, region.boundingRect());
    for (const QRect& area : region) {
        // The search runs from the top down for an item that hides the whole area; what lies below
        // it need not be painted.
        const auto cover =
            std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& item) { return item.hides(area); });
        if (cover == items.rend()) {
            painter.setOpacity(1);
            painter.fillRect(area, toQColor(_background));
        }
        // A reverse iterator's base() is one past its item, so with the cover at index 2 it is 3,
        // and painting starts at 2.
        const auto lowest = cover == items.rend() ? items.begin() : cover.base() - 1;
        std::for_each(lowest, items.end(), [&](const DrawItem& item) { item.paint(painter, area); });
    }
}

QRegion Renderer::render(const Stage& stage, QImage& picture, double deviceScale)
{
    QRegion damage = update(stage, deviceScale);
    if (picture.size() != _viewport.size()) {
        // The new image starts with undefined pixels, so all of it has to be painted whatever
        // update found.
        picture = QImage(_viewport.size(), QImage::Format_RGB32);
        damage = _viewport;
    }
    QPainter painter(&picture);
    paint(painter, damage);
    return damage;
}

} // namespace kardelo
