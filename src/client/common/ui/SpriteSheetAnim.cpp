/*
 * Builds a looping animation from a picture and a JSON file, which are requested together and may
 * arrive in either order. Each arrival is stored and tries to build; the second one succeeds in
 * starting it, which cuts a sprite for each frame and begins to play. Each `ENTER_FRAME` then
 * replaces the child with the next frame and moves the counter on.
 */
#include "client/common/ui/SpriteSheetAnim.h"

#include "client/common/controllers/ResourceManager.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "runtime/display/Bitmap.h"

namespace kardelo {

namespace {

/// One frame: its piece of the sheet, placed where it lay before the frame was trimmed.
class SpriteFrame : public Sprite {
public:
    SpriteFrame(const Ref<DisplayObject>& sheet, const Value& record)
    {
        const Value piece = record["frame"];
        const QRectF rect(piece["x"].toInt(), piece["y"].toInt(), piece["w"].toInt(), piece["h"].toInt());
        // One rectangle that is empty or reaches past the sheet abandons the whole build, not just
        // its own frame.
        if (rect.isEmpty() || !sheet->bounds().contains(rect))
            throw Error("A frame is missing, or lies outside the sheet");
        const auto bitmap = addChild(Utilities::copyImagePart(sheet, rect));
        if (record["trimmed"].toBool())
            bitmap->setPosition(record["spriteSourceSize"]["x"].toNumber(), record["spriteSourceSize"]["y"].toNumber());
    }
};

// Pads the index to three digits, so 7 gives "007"; a longer number such as 1234 is kept whole.
QString keyOfFrame(int index)
{
    return QString::number(index).rightJustified(3, '0');
}

} // namespace

SpriteSheetAnim::SpriteSheetAnim(const QString& url) : _url(url)
{
    const auto resources = ResourceManager::getInstance();
    resources->getImage(url, {this, &SpriteSheetAnim::onSheet});
    resources->getNonAssetDataFile(url + JSON_FILE_POSTFIX, {this, &SpriteSheetAnim::onFrameFile});
}

void SpriteSheetAnim::play()
{
    // `showNextFrame` indexes the list without a check, so it must not be registered while the
    // list is empty.
    if (!_frames.empty())
        addEventListener(ENTER_FRAME, this, &SpriteSheetAnim::showNextFrame);
}

void SpriteSheetAnim::stop()
{
    removeEventListener(ENTER_FRAME, this, &SpriteSheetAnim::showNextFrame);
}

void SpriteSheetAnim::gotoAndPlay(int frame)
{
    moveTo(frame);
    play();
}

void SpriteSheetAnim::gotoAndStop(int frame)
{
    moveTo(frame);
    stop();
}

void SpriteSheetAnim::onSheet(const Ref<Object>& sheet, const Value&)
{
    _sheet = sheet.cast<DisplayObject>();
    buildIfComplete();
}

void SpriteSheetAnim::onFrameFile(const QString& text)
{
    _frameFile = Utilities::jsonObject(text);
    buildIfComplete();
}

void SpriteSheetAnim::buildIfComplete()
{
    if (!_sheet || !_frameFile)
        return;
    guarded("SpriteSheetAnim - Faulty frame file " + _url + JSON_FILE_POSTFIX, [&] { build(); });
    // Both are needed only for the build. Clearing them means that a single later arrival does not
    // start another one.
    _sheet = nullptr;
    _frameFile.reset();
}

void SpriteSheetAnim::build()
{
    const Value meta = (*_frameFile)["meta"];
    const int frameCount = meta["totalFrames"].toInt();
    if (frameCount < 1)
        throw Error("There are no frames");

    // The frames are gathered in a local list, so a faulty record throws before `_frames` is
    // touched.
    std::vector<Ref<DisplayObject>> frames;
    for (int index = 0; index < frameCount; ++index)
        frames.push_back(make<SpriteFrame>(_sheet, (*_frameFile)["frames"][keyOfFrame(index)]));
    _frames = std::move(frames);
    if (meta.contains("scale"))
        setScale(meta["scale"].toNumber());
    play();
}

void SpriteSheetAnim::showNextFrame()
{
    removeChildren();
    addChild(_frames[_currentFrame - 1]);
    moveTo(_currentFrame + 1);
}

// Changes only the counter; the picture follows in `showNextFrame`. With 4 frames, 5 % 5 = 0 is
// raised to 1. With no frames the divisor is 1, so there is no division by zero.
void SpriteSheetAnim::moveTo(int frame)
{
    _currentFrame = std::max(1, frame % (totalFrames() + 1));
}

} // namespace kardelo
