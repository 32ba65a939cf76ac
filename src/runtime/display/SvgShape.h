#pragma once

#include "runtime/display/Content.h"
#include "runtime/display/DisplayObject.h"

#include <QByteArray>

class QSvgRenderer;

namespace kardelo {

/// An SVG drawing that any number of shapes share. It is parsed when first shown, and rastered once for each size.
///
/// Its user units are the shape's coordinates. `box` gives the bounds and takes the taps, painted or not; the
/// document's `viewBox` is what gets painted, and may reach beyond the box, for a shadow or a stroke.
class SvgDocument : public Content {
public:
    SvgDocument(QByteArray svg, const QRectF& box);
    ~SvgDocument() override;

    /// Parses the document. One that is not valid paints nothing.
    bool isValid() const;

    QRectF contentBounds() const override { return _box; }
    QRectF inkBounds() const override;
    quint64 fingerprint() const override { return _fingerprint; }
    void paint(QPainter& painter) const override;

private:
    QSvgRenderer& renderer() const;

    mutable QByteArray _svg;
    mutable std::unique_ptr<QSvgRenderer> _renderer;
    QRectF _box;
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
