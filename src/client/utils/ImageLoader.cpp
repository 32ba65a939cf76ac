/*
 * Starts a download when constructed, and adds the decoded picture as a child when it arrives.
 */
#include "client/utils/ImageLoader.h"

#include "runtime/display/Bitmap.h"
#include "runtime/net/HttpLoader.h"

namespace kardelo {

namespace {

/// Empty when the bytes are no picture.
Ref<Bitmap> decodePicture(const QByteArray& bytes)
{
    try {
        return make<Bitmap>(BitmapData::decode(bytes));
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace

// Sizes are rounded down, so a width of 64.7 becomes 64.
ImageLoader::ImageLoader(double width, double height, const QString& path, bool resize)
    : _targetWidth(std::floor(width)), _targetHeight(std::floor(height)), _resize(resize)
{
    if (!path.isEmpty())
        HttpLoader::load({path}, {.onComplete = {this, &ImageLoader::show}});
}

void ImageLoader::show(const HttpResponse& response)
{
    const Ref<Bitmap> picture = decodePicture(response.bytes);
    // Nothing is dispatched in this case, so a listener for IMAGE_LOADED must not wait for it as a
    // sign of the end.
    if (!picture)
        return;
    if (_resize) {
        picture->setWidth(_targetWidth);
        picture->setHeight(_targetHeight);
    }
    // The picture is added before the event, so listeners find it in place.
    addChild(picture);
    dispatchEvent(Event(IMAGE_LOADED));
}

} // namespace kardelo
