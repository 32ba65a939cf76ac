/*
 * Builds one colour matrix by splitting a colour into luminance and chroma, turning and scaling
 * the chroma, and applying contrast last.
 */
#include "runtime/display/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kardelo {

ColorMatrixFilter ColorMatrixFilter::adjustColor(double brightness, double contrast, double saturation, double hue)
{
    constexpr std::array LUMINANCE{0.213, 0.715, 0.072};
    // The quarter turn of the hue, which like every turn keeps the luminance.
    constexpr double QUARTER_TURN[3][3] = {{-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}};
    constexpr double MIDDLE_GREY = 127.5;

    const double gain = 1 + std::clamp(contrast, -100.0, 100.0) / 100;
    // At a saturation of -100 this is 0, which leaves the luminance weights in all three rows and
    // so gives grey.
    const double colorfulness = 1 + std::clamp(saturation, -100.0, 100.0) / 100;
    const double angle = hue * std::numbers::pi / 180;

    ColorMatrixFilter filter;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double chroma =
                std::cos(angle) * ((row == column) - LUMINANCE[column]) + std::sin(angle) * QUARTER_TURN[row][column];
            filter.matrix[row * 5 + column] = gain * (LUMINANCE[column] + colorfulness * chroma);
        }
        // Contrast pivots on middle grey: a contrast of 50 gives a gain of 1.5 and an offset of
        // -63.75, which maps 127.5 to itself.
        filter.matrix[row * 5 + 4] = gain * (std::clamp(brightness, -100.0, 100.0) - MIDDLE_GREY) + MIDDLE_GREY;
    }
    return filter;
}

} // namespace kardelo
