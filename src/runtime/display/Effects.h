#pragma once

#include "runtime/display/Filters.h"

#include <vector>

class QImage;

namespace kardelo {

/// An object's filters and colour transform, as they act on its pixels.
class Effects {
public:
    /// `scale` is the number of pixels for one unit of a blur or a distance.
    Effects(std::vector<Filter> filters, const ColorTransform& transform, double scale);

    /// How many pixels the effects reach beyond the object.
    int margin() const;
    quint64 fingerprint() const;
    /// The image is premultiplied and already has the margin.
    void apply(QImage& image) const;

private:
    /// A glow is a shadow at no distance, and a colour transform a colour matrix. Lengths are in pixels.
    std::vector<std::variant<ColorMatrixFilter, DropShadowFilter>> _steps;
};

} // namespace kardelo
