/*
 * Builds transforms that blend each channel towards a colour.
 */
#include "runtime/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace kardelo {

ColorTransform ColorTransform::tint(Color color, double amount)
{
    const double kept = 1 - amount;
    // A red channel of 200, tinted by half with 0xFF0000, becomes 200 * 0.5 + 127.5 = 227.5.
    const auto offset = [&](int shift) { return (color >> shift & 0xFF) * amount; };
    return {kept, kept, kept, offset(16), offset(8), offset(0)};
}

ColorTransform ColorTransform::brightness(double amount)
{
    return tint(amount > 0 ? 0xFFFFFF : 0x000000, std::min(std::abs(amount), 1.0));
}

} // namespace kardelo
