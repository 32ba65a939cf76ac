/*
 * Shows a BitmapData as a display object's own content. New data, a smoothing change and a CHANGE
 * event from the data all lead to invalidate. Painting and fingerprint need data to be set, which
 * content ensures by offering nothing without it.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/Fingerprint.h"

#include <QPainter>

#include <cmath>

namespace kardelo {

Bitmap::Bitmap(const Ref<BitmapData>& bitmapData, bool smoothing) : _smoothing(smoothing)
{
    setBitmapData(bitmapData);
}

void Bitmap::setBitmapData(const Ref<BitmapData>& bitmapData)
{
    if (_bitmapData)
        _bitmapData->removeEventListeners(this);
    _bitmapData = bitmapData;
    if (_bitmapData)
        _bitmapData->addEventListener(Event::CHANGE, this, &Bitmap::invalidate);
    invalidate();
}

void Bitmap::setSmoothing(bool smoothing)
{
    _smoothing = smoothing;
    invalidate();
}

quint64 Bitmap::fingerprint() const
{
    return Fingerprint().add(_bitmapData->image().cacheKey(), _smoothing).value();
}

void Bitmap::paint(QPainter& painter) const
{
    if (_smoothing)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QImage image = _bitmapData->image();

    // The painter looks at only four source pixels for each of its own, which is too few when shrinking.
    const QTransform& transform = painter.transform();
    // These are the lengths of the transformed axes, so turning does not count as shrinking.
    const double scaleX = std::hypot(transform.m11(), transform.m12());
    const double scaleY = std::hypot(transform.m21(), transform.m22());
    if (painter.testRenderHint(QPainter::SmoothPixmapTransform) && scaleX < 0.9 && scaleY < 0.9) {
        // Rounding up keeps at least one pixel of a thin picture: 101 pixels at 0.5 become 51. The
        // unscaled bounds stay the target, as the painter's transform still shrinks them.
        image = image.scaled(int(std::ceil(image.width() * scaleX)), int(std::ceil(image.height() * scaleY)),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(contentBounds(), image);
}

} // namespace kardelo
