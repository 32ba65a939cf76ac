/*
 * Plays a clip by showing stored pictures of its frames. Each move wraps the frame number, looks
 * up the picture in a cache shared through the key and the timeline, and has the source drawn only
 * when the slot is empty. While the clip plays, `ENTER_FRAME` moves it one frame on.
 */
#include "client/common/ui/BitmapMovieClip.h"

#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "runtime/core/Static.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Timeline.h"

#include <QHash>

namespace kardelo {

/// The picture of one frame, and where its corner lies in the clip.
struct BitmapMCFrame {
    Ref<BitmapData> bitmap;
    QPointF offset;

    void cleanUp() const
    {
        if (bitmap)
            guarded("BitmapMCFrame.cleanUp", [&] { bitmap->dispose(); });
    }
};

namespace {

/// Clips of different bundles may have the same name, so each design under a key has frames of its own.
using CacheEntry = std::map<std::shared_ptr<const Timeline>, std::vector<BitmapMCFrame>>;

Static<QHash<QString, CacheEntry>> cache;

QString classNameOf(const Ref<MovieClip>& clip)
{
    return clip->timeline() ? clip->timeline()->name() : Utilities::getClassName(clip);
}

// Class "Coin" with suffix "big" gives "bitMov:Coinbig:"; without a suffix it gives "bitMov:Coin".
QString keyOf(const QString& className, const QString& suffix)
{
    return "bitMov:" + className + (suffix.isEmpty() ? suffix : suffix + ':');
}

} // namespace

BitmapMovieClip::BitmapMovieClip(const Ref<MovieClip>& source, const QString& suffix)
    : _source(source), _cacheKey(keyOf(classNameOf(source), suffix)), _picture(addChild(make<Bitmap>()))
{
    addEventListener(ENTER_FRAME, this, &BitmapMovieClip::onFrame);
    // Shows the first picture at once instead of waiting for `ENTER_FRAME`. This needs the source,
    // the key and the picture, so it comes last.
    gotoAndPlay(1);
}

int BitmapMovieClip::totalFrames() const
{
    return _source->totalFrames();
}

void BitmapMovieClip::play()
{
    _isPlaying = true;
}

void BitmapMovieClip::stop()
{
    _isPlaying = false;
}

void BitmapMovieClip::gotoAndPlay(int frame)
{
    moveTo(frame);
    play();
}

void BitmapMovieClip::gotoAndStop(int frame)
{
    moveTo(frame);
    stop();
}

void BitmapMovieClip::invalidateCache()
{
    cache->remove(_cacheKey);
}

void BitmapMovieClip::clearCache(const QString& className, const QString& suffix)
{
    if (className.isEmpty()) {
        cache->clear();
        return;
    }
    // The entry leaves the cache before its pictures are disposed of, so no later move can find a
    // disposed one there.
    for (const auto& [design, frames] : cache->take(keyOf(className, suffix)))
        std::ranges::for_each(frames, &BitmapMCFrame::cleanUp);
}

void BitmapMovieClip::cleanUp()
{
    _source->removeFromParent();
}

void BitmapMovieClip::onFrame()
{
    if (_isPlaying)
        nextFrame();
}

void BitmapMovieClip::moveTo(int frame)
{
    // With 10 frames the divisor is 11: 10 stays 10, 11 gives 0 and is raised to 1, and so is a
    // negative number.
    _currentFrame = std::max(1, frame % (totalFrames() + 1));
    std::vector<BitmapMCFrame>& frames = (*cache)[_cacheKey][_source->timeline()];
    // The first use makes empty slots; with an unchanged frame count, later calls leave the stored
    // pictures alone.
    frames.resize(totalFrames());
    BitmapMCFrame& cached = frames[_currentFrame - 1];
    if (!cached.bitmap)
        cached = capture();
    _picture->setBitmapData(cached.bitmap);
    _picture->setPosition(cached.offset);
}

BitmapMCFrame BitmapMovieClip::capture()
{
    // The source moves only when a picture is missing, so it costs nothing once all are taken.
    _source->gotoAndStop(_currentFrame);
    const QRectF bounds = _source->bounds();
    // Rounds up to whole pixels with a minimum of 1, so a width of 20.3 becomes 21 and an empty
    // frame still has a size.
    const QSizeF size(std::max(std::ceil(bounds.width()), 1.0), std::max(std::ceil(bounds.height()), 1.0));
    return {Utilities::copyImagePart(_source, {bounds.topLeft(), size})->bitmapData(), bounds.topLeft()};
}

} // namespace kardelo
