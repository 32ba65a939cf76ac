#pragma once

#include "runtime/display/ColorTransform.h"

#include <QRectF>

#include <optional>

class QPainter;

namespace kardelo {

/// What a display object shows of its own, apart from its children. Only the runtime deals with this.
class Content {
public:
    /// An upright rectangle of one colour, which needs no raster.
    struct SolidRect {
        QRectF rect;
        Color color;
        double alpha;
    };

    virtual ~Content() = default;

    virtual QRectF contentBounds() const = 0;
    virtual bool contentContains(QPointF point) const { return contentBounds().contains(point); }

    /// Everything that `paint` may touch; empty when it would paint nothing.
    virtual QRectF inkBounds() const { return contentBounds(); }
    /// Equal for contents that look the same, and different for all others. Rasters are cached under it.
    virtual quint64 fingerprint() const = 0;
    virtual void paint(QPainter& painter) const = 0;
    virtual std::optional<SolidRect> solidRect() const { return {}; }
};

} // namespace kardelo
