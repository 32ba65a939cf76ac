#pragma once

#include "runtime/display/Effects.h"
#include "runtime/display/Matrix.h"

#include <QImage>

#include <memory>
#include <span>

namespace kardelo {

class Content;
struct Layer;

/// One step of painting, on whole pixels: a plain fill, or a copy of a cached raster.
struct DrawItem {
    /// One object's own content, with the transform into its raster.
    struct Leaf {
        const Content* content;
        Matrix matrix;
        bool smoothsBitmaps;
    };

    std::variant<QRgb, Leaf, std::shared_ptr<const Layer>> source;
    /// Stands for the pixels, wherever they are put.
    quint64 key = 0;
    QRect rect;
    /// The part of `rect` that masks leave.
    QRect shown = rect;
    double opacity = 1;

    bool isFill() const { return std::holds_alternative<QRgb>(source); }
    /// Stands for the pixels together with their place, as seen from `origin`.
    quint64 signature(QPoint origin = {}) const;
    /// Whether nothing beneath the item shows within an area.
    bool hides(const QRect& area) const;
    void paint(QPainter& painter, const QRect& area) const;

    /// Makes, side by side on other threads, the rasters of drawings that painting the items in `area` will ask for.
    static void prepare(std::span<const DrawItem> items, const QRect& area);

private:
    QImage raster() const;
};

/// Items that are painted into one raster, for effects, a mask or both.
struct Layer {
    std::vector<DrawItem> items;
    Effects effects;
    /// Empty for a layer without a mask.
    std::vector<DrawItem> mask;
};

} // namespace kardelo
