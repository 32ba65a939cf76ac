#include "client/common/utils/UIUtils.h"

#include "client/common/controllers/ResourceManager.h"
#include "client/common/ui/BitmapMovieClip.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Half.h"
#include "runtime/display/MovieClip.h"

namespace kardelo {

namespace {

/// Stops a clip on its last frame after a number of passes.
template<class Clip>
void stopAfter(Clip& clip, int loops, const Callback<>& callback, bool removeFromParent, const char* tag)
{
    // The listener has an owner of its own, which it keeps alive, so that it can be removed apart from all others.
    const auto owner = make<Object>();
    clip.addEventListener(DisplayObject::ENTER_FRAME, owner.get(), [=, &clip, passes = std::make_shared<int>(0)] {
        guarded(tag, [&] {
            if (clip.currentFrame() != clip.totalFrames() || ++*passes < loops)
                return;
            clip.stop();
            clip.removeEventListeners(owner.get());
            if (removeFromParent)
                clip.removeFromParent();
            callback();
        });
    });
}

} // namespace

void UIUtils::playAnim(const Ref<MovieClip>& mc, int loops, Callback<> callback, bool autoRemoveFromParent)
{
    if (!mc)
        return;
    guarded("UiUtils.playAnim", [&] {
        stopAfter(*mc, loops, callback, autoRemoveFromParent, "UiUtils.playAnim.enterFrameListener");
        mc->play();
    });
}

void UIUtils::playBitmapAnim(const Ref<BitmapMovieClip>& mc, int loops, Callback<> callback, bool autoRemoveFromParent)
{
    if (!mc)
        return;
    guarded("UiUtils.playBitmapAnim", [&] {
        stopAfter(*mc, loops, callback, autoRemoveFromParent, "UiUtils.playBitmapAnim.enterFrameListener");
    });
}

void UIUtils::enableDisplay(const Ref<DisplayObject>& disp, bool val, double brightness, double contrast, double hue,
                            double saturation)
{
    guarded("UiUtils.enableDisplay", [&] {
        disp->setMouseEnabled(val);
        if (const auto container = disp.as<Sprite>())
            container->setMouseChildren(val);
        if (val)
            disp->setFilters({});
        else
            addAdjustColorFilter(disp, brightness, contrast, hue, saturation);
    });
}

void UIUtils::addAdjustColorFilter(const Ref<DisplayObject>& disp, double brightness, double contrast, double hue,
                                   double saturation)
{
    guarded("UiUtils.addAdjustColorFilter",
            [&] { disp->setFilters({ColorMatrixFilter::adjustColor(brightness, contrast, saturation, hue)}); });
}

ColorTransform UIUtils::interpolateColor(Color color1, double alpha1, Color color2, double alpha2, double ratio)
{
    Color mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel = std::lerp(double(color1 >> shift & 0xFF), double(color2 >> shift & 0xFF), ratio);
        mixed |= Color(std::clamp(channel, 0.0, 255.0)) << shift;
    }
    return ColorTransform::tint(mixed, std::lerp(alpha1, alpha2, ratio));
}

void UIUtils::addAndAligh(const Ref<DisplayObject>& disp, const Ref<Sprite>& parent, double maxWidth, double maxHeight,
                          bool removeChildren)
{
    guarded("Utilities.addAndAligh", [&] {
        const bool hasBox = maxWidth > -1 && maxHeight > -1;
        if (hasBox && (disp->width() > maxWidth || disp->height() > maxHeight))
            scaleDisplayObjectWithAspRatio(disp, maxWidth, maxHeight);
        if (!parent)
            return;
        if (removeChildren)
            parent->removeChildren();
        parent->addChild(disp);
        const QRectF bounds = disp->boundsInParent();
        disp->setPosition(half(maxWidth - bounds.width()) - bounds.x(), half(maxHeight - bounds.height()) - bounds.y());
    });
}

void UIUtils::loadAddAligh(const QString& assetId, const Ref<Sprite>& parent, double maxWidth, double maxHeight,
                           bool removeChildren)
{
    guarded("Utilities.loadAddAligh", [&] {
        const auto place = [=, box = parent.get()](const Ref<Object>& asset, const Value&) {
            addAndAligh(asset.as<DisplayObject>(), box, maxWidth, maxHeight, removeChildren);
        };
        ResourceManager::getInstance()->getAssetById(assetId, {parent, place});
    });
}

void UIUtils::scaleDisplayObjectWithAspRatio(const Ref<DisplayObject>& disp, double maxWidth, double maxHeight)
{
    disp->scaleBy(disp->width() > disp->height() ? maxWidth / disp->width() : maxHeight / disp->height());
}

} // namespace kardelo
