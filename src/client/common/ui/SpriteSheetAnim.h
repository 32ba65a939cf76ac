#pragma once

#include "runtime/core/Value.h"
#include "runtime/display/Sprite.h"

namespace kardelo {

/// A looping animation whose frames are cut from one downloaded picture, as a JSON file beside it describes.
///
/// It is empty until both files have arrived, and then plays. With a faulty file it stays empty.
class SpriteSheetAnim : public Sprite {
public:
    static constexpr auto JSON_FILE_POSTFIX = ".json";

    explicit SpriteSheetAnim(const QString& url);

    int totalFrames() const { return int(_frames.size()); }
    /// The frame that is shown next, counted from 1.
    int currentFrame() const { return _currentFrame; }

    /// These do nothing while there are no frames.
    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

private:
    void onSheet(const Ref<Object>& sheet, const Value& data);
    void onFrameFile(const QString& text);
    void buildIfComplete();
    void build();
    void showNextFrame();
    void moveTo(int frame);

    QString _url;
    Ref<DisplayObject> _sheet;
    std::optional<Value> _frameFile;
    std::vector<Ref<DisplayObject>> _frames;
    int _currentFrame = 1;
};

} // namespace kardelo
