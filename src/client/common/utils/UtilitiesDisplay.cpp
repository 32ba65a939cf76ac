// The helpers of `Utilities` that work on the display tree.

#include "client/common/OrvaneGlobal.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "runtime/display/Display.h"

namespace kardelo {

namespace {

constexpr quint32 OPAQUE_WHITE = 0xFFFFFFFF;
constexpr quint32 TRANSPARENT_BLACK = 0x00000000;

Ref<DisplayObject> lastChildOf(const Ref<DisplayObject>& object)
{
    const auto container = object.cast<Sprite>();
    return container->getChildAt(container->numChildren() - 1);
}

Ref<DisplayObject> newOfSameKind(const Ref<DisplayObject>& source)
{
    const std::type_info& kind = typeid(*source);
    if (kind == typeid(MovieClip))
        return make<MovieClip>(source.cast<MovieClip>()->timeline());
    if (kind == typeid(Bitmap))
        return make<Bitmap>(source.cast<Bitmap>()->bitmapData(), source.cast<Bitmap>()->smoothing());
    if (kind == typeid(Button)) {
        const auto state = [&](int index) {
            return Utilities::cloneDisplayObject(source.cast<Button>()->states()[index]).cast<Sprite>();
        };
        return make<Button>(state(0), state(1), state(2));
    }
    if (kind == typeid(Sprite))
        return make<Sprite>();
    if (kind == typeid(Shape))
        return make<Shape>();
    if (kind == typeid(TextField))
        return make<TextField>();
    throw Error("There is no way to make another " + source->className());
}

} // namespace

bool Utilities::removeChild(const Ref<DisplayObject>& child)
{
    return guarded("Utilities.removeChild", [&] {
        if (!child || !child->parent())
            return false;
        child->removeFromParent();
        return true;
    });
}

bool Utilities::removeChildren(const Ref<DisplayObject>& parent)
{
    return guarded("Utilities.removeChildren", [&] {
        if (!parent)
            return false;
        while (!parent->childSpan().empty()) {
            if (!removeChild(Ref<DisplayObject>(parent->childSpan().front())))
                return false;
        }
        return true;
    });
}

bool Utilities::cleanUpDisplay(const Ref<DisplayObject>& disp)
{
    return guarded("Utilities.clenUpDisplay", [&] {
        if (!disp)
            return false;
        removeChildren(disp);
        removeChild(disp);
        return true;
    });
}

Ref<TextField> Utilities::setFont(const Ref<TextField>& textFld, const QString& fontName, bool useEmbedFont,
                                  bool setBold)
{
    guarded("Utilities.setFont", [&] {
        textFld->setDefaultTextFormat(
            {.font = fontName.isEmpty() ? OrvaneGlobal::FONT_DEFAULT : fontName, .bold = setBold});
        textFld->setEmbedFonts(useEmbedFont && !OrvaneGlobal::get().isDebugMode);
        textFld->setMouseEnabled(false);
    });
    return textFld;
}

Ref<Button> Utilities::setBtnText(const Ref<Button>& button, const QString& text, const std::optional<QString>& font,
                                  int buttonFormat, bool useEmbedFont, bool boldFont)
{
    if (buttonFormat != 0 && buttonFormat != 1) {
        logError("Utilities.setBtnText - unhandled buttonFormat - " + QString::number(buttonFormat));
        return button;
    }
    guarded("Utilities.setBtnText", [&] {
        for (const Ref<Sprite>& state : button->states()) {
            const Ref<DisplayObject> top = lastChildOf(state);
            const auto label = (buttonFormat == 0 ? top : lastChildOf(top)).cast<TextField>();
            if (font)
                setFont(label, *font, useEmbedFont, boldFont);
            label->setText(text);
        }
    });
    return button;
}

void Utilities::executeOnBtnStates(const Ref<Button>& button,
                                   const std::function<void(const Ref<DisplayObject>&, const QString&)>& visit)
{
    visit(button->upState(), "up");
    visit(button->overState(), "over");
    visit(button->downState(), "down");
}

Ref<Bitmap> Utilities::duplicateImage(const Ref<DisplayObject>& source)
{
    const auto picture = make<BitmapData>(int(source->width()), int(source->height()), true, OPAQUE_WHITE);
    picture->draw(source);
    return make<Bitmap>(picture);
}

Ref<Bitmap> Utilities::copyImagePart(const Ref<DisplayObject>& source, const QRectF& part)
{
    const auto picture = make<BitmapData>(int(part.width()), int(part.height()), true, TRANSPARENT_BLACK);
    picture->draw(source, Matrix::translation(-part.x(), -part.y()), picture->rect(), true);
    return make<Bitmap>(picture);
}

Ref<DisplayObject> Utilities::cloneDisplayObject(const Ref<DisplayObject>& source, bool addToParent)
{
    const Ref<DisplayObject> twin = newOfSameKind(source);
    twin->setPosition(source->position());
    twin->setScaleX(source->scaleX());
    twin->setScaleY(source->scaleY());
    twin->setRotation(source->rotation());
    twin->setAlpha(source->alpha());
    twin->setColorTransform(source->colorTransform());
    twin->setFilters(source->filters());
    twin->setCacheAsBitmap(source->cacheAsBitmap());
    if (addToParent && source->parent())
        source->parent()->addChild(twin);
    return twin;
}

} // namespace kardelo
