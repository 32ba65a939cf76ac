/*
 * Holds a picture as one QImage, either premultiplied with transparency or opaque without. The
 * size of a new or decoded picture is checked before its pixels are made. Later changes go through
 * draw and dispose, which both dispatch CHANGE so that a Bitmap showing the picture is redrawn.
 */
#include "runtime/display/BitmapData.h"

#include "runtime/display/DrawList.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace kardelo {

namespace {

void checkSize(QSize size)
{
    // The sides are checked first, so the product is at most 8192 * 8192 and fits an int.
    if (size.isEmpty() || std::max(size.width(), size.height()) > BitmapData::MAXIMUM_SIDE ||
        size.width() * size.height() > BitmapData::MAXIMUM_PIXELS)
        throw Error(QString("A picture cannot be %1 by %2").arg(size.width()).arg(size.height()));
}

/// Only these decoders ever see bytes from outside, whatever other plug-ins are installed.
const char* formatOf(const QByteArray& bytes)
{
    constexpr std::pair<const char*, const char*> SIGNATURES[] = {
        {"\x89PNG", "png"}, {"\xFF\xD8", "jpeg"}, {"GIF8", "gif"}};
    for (const auto& [signature, format] : SIGNATURES) {
        if (bytes.startsWith(signature))
            return format;
    }
    throw Error("The bytes are not a PNG, JPEG or GIF picture");
}

QImage::Format pixelFormat(bool transparent)
{
    return transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, quint32 fill)
{
    checkSize({width, height});
    _image = std::make_unique<QImage>(width, height, pixelFormat(transparent));
    _image->fill(transparent ? QColor::fromRgba(fill) : QColor::fromRgb(fill));
}

BitmapData::BitmapData(const QImage& image)
    : _image(std::make_unique<QImage>(image.convertToFormat(pixelFormat(image.hasAlphaChannel()))))
{
}

// Defined here, where QImage is a complete type, because unique_ptr needs that to delete it.
BitmapData::~BitmapData() = default;

Ref<BitmapData> BitmapData::decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, formatOf(bytes));
    reader.setAutoDetectImageFormat(false);
    if (!reader.size().isValid())
        throw Error("The picture is damaged");
    // The reader knows the size without decoding the pixels, so an oversized picture is refused
    // before read allocates them.
    checkSize(reader.size());
    const QImage image = reader.read();
    if (image.isNull())
        throw Error("The picture is damaged: " + reader.errorString());
    return make<BitmapData>(image);
}

QByteArray BitmapData::encodePng() const
{
    QBuffer buffer;
    _image->save(&buffer, "png");
    return buffer.data();
}

Ref<BitmapData> BitmapData::clone() const
{
    return make<BitmapData>(*_image);
}

int BitmapData::width() const
{
    return _image->width();
}

int BitmapData::height() const
{
    return _image->height();
}

quint32 BitmapData::getPixel32(int x, int y) const
{
    // Colours are held premultiplied: half-transparent red 0x80FF0000 is stored as 0x80800000 and
    // comes back as 0x80FF0000.
    return _image->valid(x, y) ? qUnpremultiply(_image->pixel(x, y)) : 0;
}

void BitmapData::draw(const Ref<DisplayObject>& source, const Matrix& matrix, std::optional<QRectF> clipRect,
                      bool smoothing)
{
    if (_image->isNull())
        throw Error("Cannot draw into a disposed picture");
    // A clip of 20 by 10 at x = -5 is cut to 15 by 10 at x = 0.
    const QRect area = (clipRect.value_or(rect()) & rect()).toRect();
    const DrawList list(*source, matrix, _image->rect(), smoothing);

    // The source may well show this very picture.
    QImage result = _image->copy();
    {
        // The block ends the painter before the image it paints on is moved away.
        QPainter painter(&result);
        list.paint(painter, area);
    }
    *_image = std::move(result);
    dispatchEvent(Event(Event::CHANGE));
}

void BitmapData::dispose()
{
    *_image = {};
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace kardelo
