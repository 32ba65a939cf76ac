#pragma once

#include "runtime/display/DisplayObject.h"

#include <QByteArray>

class QImage;

namespace kardelo {

/// A picture in memory. It dispatches `Event::CHANGE` when its pixels change.
class BitmapData : public EventDispatcher {
public:
    static constexpr int MAXIMUM_SIDE = 8192;
    static constexpr int MAXIMUM_PIXELS = 4096 * 4096;

    /// `fill` is 0xAARRGGBB. Throws when a side is below 1 or the picture would be too large.
    BitmapData(int width, int height, bool transparent = true, quint32 fill = 0xFFFFFFFF);
    explicit BitmapData(const QImage& image);
    ~BitmapData() override;

    /// Reads a PNG, JPEG or GIF file. Throws on anything else, and on a picture that is too large.
    static Ref<BitmapData> decode(const QByteArray& bytes);
    QByteArray encodePng() const;
    Ref<BitmapData> clone() const;

    int width() const;
    int height() const;
    QRectF rect() const { return {0, 0, double(width()), double(height())}; }
    /// 0xAARRGGBB; 0 outside the picture.
    quint32 getPixel32(int x, int y) const;

    /// Draws an object with its children, placed by `matrix` instead of by its own position, scale and rotation.
    /// `clipRect` is in the picture's pixels. With `smoothing`, every bitmap in the source is smoothed.
    void draw(const Ref<DisplayObject>& source, const Matrix& matrix = {}, std::optional<QRectF> clipRect = {},
              bool smoothing = false);
    /// Releases the pixels, which leaves a size of 0 by 0.
    void dispose();

    const QImage& image() const { return *_image; }

private:
    std::unique_ptr<QImage> _image;
};

} // namespace kardelo
