#pragma once

#include "runtime/display/Content.h"

#include <memory>
#include <vector>

namespace kardelo {

class DisplayObject;

/// The vector drawing of a shape or sprite. Calls can be chained: `graphics().beginFill(0, 0.4).drawRect(0, 0, 9, 9)`.
/// A fill of alpha 0 shows nothing but has bounds and takes taps.
class Graphics : public Content {
public:
    explicit Graphics(DisplayObject& owner);
    ~Graphics() override;

    /// Also forgets the fill and the line style.
    Graphics& clear();
    Graphics& beginFill(Color color, double alpha = 1);
    Graphics& endFill();
    /// A thickness of 0 draws no line.
    Graphics& lineStyle(double thickness = 0, Color color = 0, double alpha = 1);

    Graphics& moveTo(double x, double y);
    Graphics& lineTo(double x, double y);
    Graphics& curveTo(double controlX, double controlY, double x, double y);
    Graphics& drawRect(double x, double y, double width, double height);
    Graphics& drawRect(const QRectF& rect) { return drawRect(rect.x(), rect.y(), rect.width(), rect.height()); }
    /// The corners are quarters of an ellipse of the given size; without a height it is a circle.
    Graphics& drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                            std::optional<double> ellipseHeight = {});
    Graphics& drawEllipse(double x, double y, double width, double height);
    Graphics& drawCircle(double x, double y, double radius);
    /// A piece of a circle's line, and a slice of its disc. Degrees run clockwise from twelve o'clock.
    Graphics& drawArc(double x, double y, double radius, double start, double sweep);
    Graphics& drawWedge(double x, double y, double radius, double start, double sweep);

    QRectF contentBounds() const override;
    bool contentContains(QPointF point) const override;
    QRectF inkBounds() const override;
    quint64 fingerprint() const override;
    void paint(QPainter& painter) const override;
    std::optional<SolidRect> solidRect() const override;

private:
    struct Figure;

    Figure& startFigure();
    Figure& edit();

    DisplayObject& _owner;
    std::vector<Figure> _figures;
};

} // namespace kardelo
