#pragma once

#include "client/common/interfaces/ICleanable.h"
#include "runtime/display/Sprite.h"

namespace kardelo {

class Bitmap;
class MovieClip;
struct BitmapMCFrame;

/// Replays a designed clip from pictures of its frames, which all players of the same class and suffix share.
class BitmapMovieClip : public Sprite, public ICleanable {
public:
    /// Starts to play from frame 1.
    explicit BitmapMovieClip(const Ref<MovieClip>& source, const QString& suffix = {});

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const;

    /// After the last frame comes the first; a step back from the first stays there.
    void play();
    void stop();
    void nextFrame() { moveTo(_currentFrame + 1); }
    void prevFrame() { moveTo(_currentFrame - 1); }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

    /// Forgets the pictures of this class and suffix, so that they are taken afresh.
    void invalidateCache();
    /// Releases the pictures of one class and suffix. Without a class name, all pictures are merely forgotten.
    static void clearCache(const QString& className = {}, const QString& suffix = {});

    /// Takes the source off its parent.
    void cleanUp() override;

private:
    void onFrame();
    void moveTo(int frame);
    BitmapMCFrame capture();

    Ref<MovieClip> _source;
    QString _cacheKey;
    Ref<Bitmap> _picture;
    int _currentFrame = 1;
    bool _isPlaying = false;
};

} // namespace kardelo
