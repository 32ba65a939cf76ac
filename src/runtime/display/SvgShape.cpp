#include "runtime/display/SvgShape.h"

#include "runtime/display/Fingerprint.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace kardelo {

SvgDocument::SvgDocument(QByteArray svg, const QRectF& box)
    : _svg(std::move(svg)), _box(box), _fingerprint(Fingerprint().add(_svg).value())
{
}

SvgDocument::~SvgDocument() = default;

QSvgRenderer& SvgDocument::renderer() const
{
    if (!_renderer) {
        // Given bytes instead of a reader, the library would also unpack compressed data, of whatever size.
        QXmlStreamReader reader(std::exchange(_svg, {}));
        _renderer = std::make_unique<QSvgRenderer>();
        _renderer->setFramesPerSecond(0);
        _renderer->load(&reader);
    }
    return *_renderer;
}

bool SvgDocument::isValid() const
{
    return renderer().isValid();
}

QRectF SvgDocument::inkBounds() const
{
    return isValid() ? renderer().viewBoxF() : QRectF();
}

void SvgDocument::paint(QPainter& painter) const
{
    renderer().render(&painter, inkBounds());
}

} // namespace kardelo
