#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

namespace kardelo {

/// A plane transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const;
    /// None for a transform that flattens the plane.
    std::optional<Matrix> inverted() const;

    QPointF map(QPointF point) const;
    /// The smallest upright rectangle around the transformed one.
    QRectF map(const QRectF& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace kardelo
