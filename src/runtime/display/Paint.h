/*
 * Turns a color and a separate opacity into a QColor, limiting the opacity to 0 through 1.
 */
#pragma once

#include "runtime/display/ColorTransform.h"

#include <QColor>

#include <algorithm>

namespace kardelo {

inline QColor toQColor(Color color, double alpha = 1)
{
    QColor result = QColor::fromRgb(color);
    result.setAlphaF(alpha > 0 ? float(std::min(alpha, 1.0)) : 0);
    return result;
}

} // namespace kardelo
