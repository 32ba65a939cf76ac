/*
 * Composes, inverts and applies plane transforms as plain values: each call leaves its operands
 * alone and returns a new result.
 */
#include "runtime/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace kardelo {

Matrix Matrix::then(const Matrix& next) const
{
    const QPointF origin = next.map(QPointF(tx, ty));
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x(),
            origin.y()};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    // This turns away zero, subnormal, infinite and NaN determinants before the divisions;
    // scaling(2, 0) gives 0 and so has no inverse.
    if (!std::isnormal(determinant))
        return {};
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

QPointF Matrix::map(QPointF point) const
{
    return {a * point.x() + c * point.y() + tx, b * point.x() + d * point.y() + ty};
}

QRectF Matrix::map(const QRectF& rect) const
{
    const QPointF corner = map(rect.topLeft());
    const QPointF across(a * rect.width(), b * rect.width());
    const QPointF down(c * rect.height(), d * rect.height());
    // A negative edge reaches left or up from the mapped corner: with a = -2, c = 0 and width 10,
    // the left side moves by -20 and the width is 20.
    return {corner.x() + std::min(across.x(), 0.0) + std::min(down.x(), 0.0),
            corner.y() + std::min(across.y(), 0.0) + std::min(down.y(), 0.0), std::abs(across.x()) + std::abs(down.x()),
            std::abs(across.y()) + std::abs(down.y())};
}

} // namespace kardelo
