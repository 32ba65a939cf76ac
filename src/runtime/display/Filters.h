#pragma once

#include "runtime/display/ColorTransform.h"

#include <array>
#include <variant>

namespace kardelo {

/// Recolours by four rows (red, green, blue, alpha) of five: the weights of the four channels and an offset.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Brightness, contrast and saturation run from -100 to 100, the hue from -180 to 180; 0 changes nothing.
    static ColorMatrixFilter adjustColor(double brightness, double contrast, double saturation, double hue);

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// A halo around an object: `GlowFilter{.color = 0x99FF00, .blurX = 5, .blurY = 5}`.
struct GlowFilter {
    Color color = 0xFF0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    /// How often the blur is applied, 1 to 3.
    int quality = 1;

    bool operator==(const GlowFilter&) const = default;
};

/// A shadow behind an object. The angle is in degrees, clockwise from the right.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    Color color = 0x000000;
    double alpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
    int quality = 1;

    bool operator==(const DropShadowFilter&) const = default;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter, DropShadowFilter>;

} // namespace kardelo
