#pragma once

#include <QtGlobal>

namespace kardelo {

/// 0xRRGGBB.
using Color = quint32;

/// Multiplies each colour channel (0 to 255) and then adds an offset. Transparency is left to `alpha`.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0;

    /// Paints everything in one colour.
    static ColorTransform solid(Color color) { return tint(color, 1); }
    /// Mixes in `amount` (0 to 1) of a colour.
    static ColorTransform tint(Color color, double amount);
    /// From -1 (black) over 0 (unchanged) to 1 (white).
    static ColorTransform brightness(double amount);

    bool operator==(const ColorTransform&) const = default;
};

} // namespace kardelo
