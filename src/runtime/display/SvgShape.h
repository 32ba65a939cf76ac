#pragma once

#include "runtime/display/Content.h"
#include "runtime/display/DisplayObject.h"

#include <QByteArray>

namespace kardelo {

/// An SVG drawing that any number of shapes share. It is kept as text and parsed anew for each raster, since a
/// parsed drawing takes many times the memory and is seldom needed twice.
///
/// Its user units are the shape's coordinates. `box` gives the bounds and takes the taps, painted or not; the
/// document's `viewBox` is what gets painted, and may reach beyond the box, for a shadow or a stroke.
class SvgDocument : public Content {
public:
    SvgDocument(QByteArray svg, const QRectF& box);

    /// Parses the document. One that is not valid paints nothing.
    bool isValid() const;

    QRectF contentBounds() const override { return _box; }
    QRectF inkBounds() const override;
    quint64 fingerprint() const override { return _fingerprint; }
    /// May be called on any thread, also on several at once.
    void paint(QPainter& painter) const override;

private:
    QByteArray _svg;
    QRectF _box;
    mutable std::optional<QRectF> _ink;
    quint64 _fingerprint;
};

/// Shows an SVG drawing.
class SvgShape : public DisplayObject {
public:
    explicit SvgShape(std::shared_ptr<const SvgDocument> document) : _document(std::move(document)) {}

    const Content* content() const override { return _document.get(); }

private:
    std::shared_ptr<const SvgDocument> _document;
};

} // namespace kardelo
