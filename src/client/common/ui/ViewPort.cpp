/*
 * Sets up the containers of the game view and zooms the game in steps. The constructor places the
 * main container at the corner of the rectangle and puts a version label on the stage; `addLayer`
 * then adds named sprites to that container.
 */
#include "client/common/ui/ViewPort.h"

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr double ZOOM_OUT_FACTOR = 0.75;
constexpr double ZOOM_IN_FACTOR = 1.33;

Ref<TextField> makeVersionLabel(const QRectF& rect)
{
    const auto label = make<TextField>();
    label->setName("version");
    label->setDefaultTextFormat(
        {.font = OrvaneGlobal::FONT_DEFAULT, .size = 8, .color = 0xFFFFFF, .bold = false, .align = TextAlign::Left});
    label->setText("v." + OrvaneGlobal::get().version);
    label->setMouseEnabled(false);
    label->setPosition(rect.x() + 1, rect.bottom() - label->textHeight() - 2);
    return label;
}

} // namespace

ViewPort::ViewPort(const Ref<Sprite>& parent, const QRectF& rect, bool addOverlayMask) : _offset(rect.topLeft())
{
    _container->setPosition(_offset);
    _container->setInputEnabled(false);
    parent->addChild(_container);
    // The fill has an alpha of 0, so it covers the view without being seen.
    if (addOverlayMask)
        _gameOverlay->graphics().beginFill(0x0000FF, 0).drawRect(0, 0, rect.width(), rect.height()).endFill();
    OrvaneGlobal::get().stage->addChild(makeVersionLabel(rect));
}

void ViewPort::setZoom(double factor)
{
    // Keeps the last factor alone, not the product of the steps.
    _zoom = factor;
    _gameContainer->scaleBy(factor);
}

// A higher step zooms out: going from 0 to 2 applies 0.75 twice, 0.5625 in all. A step outside the
// limits is ignored, not clamped.
void ViewPort::setZoomStep(int step)
{
    if (step < ZOOM_STEP_MIN || step > ZOOM_STEP_MAX)
        return;
    for (; _zoomStep < step; ++_zoomStep)
        setZoom(ZOOM_OUT_FACTOR);
    for (; _zoomStep > step; --_zoomStep)
        setZoom(ZOOM_IN_FACTOR);
}

Ref<Sprite> ViewPort::addLayer(const QString& name)
{
    const auto layer = _container->addChild(make<Sprite>());
    layer->setName(name);
    return layer;
}

} // namespace kardelo
