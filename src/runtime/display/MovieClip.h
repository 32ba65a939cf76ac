#pragma once

#include "runtime/display/Sprite.h"

namespace kardelo {

class Timeline;
struct Placement;

/// A container whose designed children follow a timeline. Frames count from 1; jumps clamp and take effect at once.
/// Children that the game has added stay through every jump.
class MovieClip : public Sprite {
public:
    /// Without a timeline the clip has one empty frame.
    explicit MovieClip(std::shared_ptr<const Timeline> timeline = {});
    ~MovieClip() override;

    /// Drops the designed children and starts at frame 1 of another design.
    void setTimeline(std::shared_ptr<const Timeline> timeline);
    const std::shared_ptr<const Timeline>& timeline() const { return _timeline; }

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const;
    /// The label of this frame or of the nearest one before it, and the label of exactly this frame; else "".
    QString currentLabel() const;
    QString currentFrameLabel() const;
    bool hasLabel(const QString& label) const { return findLabel(label) != 0; }

    bool isPlaying() const { return _isPlaying; }
    void play();
    void stop() { _isPlaying = false; }
    /// An unknown label throws.
    void gotoAndStop(int frame);
    void gotoAndStop(const QString& label) { gotoAndStop(frameOf(label)); }
    void gotoAndPlay(int frame);
    void gotoAndPlay(const QString& label) { gotoAndPlay(frameOf(label)); }
    void nextFrame() { gotoAndStop(_currentFrame + 1); }
    void prevFrame() { gotoAndStop(_currentFrame - 1); }

private:
    friend class FrameClock;
    struct Placed;

    int findLabel(const QString& label) const;
    int frameOf(const QString& label) const;
    void advance();
    void goTo(int frame);
    void showFrame(int frame);

    std::shared_ptr<const Timeline> _timeline;
    std::vector<Placed> _placed;
    int _currentFrame = 1;
    bool _isPlaying = false;
};

} // namespace kardelo
