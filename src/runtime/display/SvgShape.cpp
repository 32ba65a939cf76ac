#include "runtime/display/SvgShape.h"

#include "runtime/display/Fingerprint.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace kardelo {

namespace {

std::unique_ptr<QSvgRenderer> parse(const QByteArray& svg)
{
    // Given bytes instead of a reader, the library would also unpack compressed data, of whatever size.
    QXmlStreamReader reader(svg);
    auto renderer = std::make_unique<QSvgRenderer>();
    renderer->setFramesPerSecond(0);
    renderer->load(&reader);
    return renderer;
}

/// The opening tag usually says it, which spares parsing the rest.
QRectF viewBoxOf(const QByteArray& svg)
{
    const QByteArray opening = svg.left(svg.indexOf('>') + 1);
    const auto renderer = parse(opening.contains("viewBox") && !opening.endsWith("/>") ? opening + "</svg>" : svg);
    return renderer->isValid() ? renderer->viewBoxF() : QRectF();
}

} // namespace

SvgDocument::SvgDocument(QByteArray svg, const QRectF& box)
    : _svg(std::move(svg)), _box(box), _fingerprint(Fingerprint().add(_svg).value())
{
    _svg.squeeze();
}

bool SvgDocument::isValid() const
{
    return parse(_svg)->isValid();
}

QRectF SvgDocument::inkBounds() const
{
    if (!_ink)
        _ink = viewBoxOf(_svg);
    return *_ink;
}

void SvgDocument::paint(QPainter& painter) const
{
    const auto renderer = parse(_svg);
    renderer->render(&painter, renderer->viewBoxF());
}

} // namespace kardelo
