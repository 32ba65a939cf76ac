/*
 * Derives the scale factors and the centred origin of the design from the stage's size.
 */
#include "client/rummy/platform/PlatformDetails.h"

#include "runtime/display/Stage.h"

namespace kardelo {

void PlatformDetails::initialize(const Ref<Stage>& stage, double designWidth, double designHeight)
{
    // Must come first, because screenWidth() and screenHeight() read it below.
    _stage = stage;
    _widthScale = screenWidth() / designWidth;
    _heightScale = screenHeight() / designHeight;
    _screenSize = std::hypot(screenWidth(), screenHeight()) / stage->screenDpi();
}

double PlatformDetails::screenWidth() const
{
    return _stage ? _stage->stageWidth() : DESIGN_WIDTH;
}

double PlatformDetails::screenHeight() const
{
    return _stage ? _stage->stageHeight() : DESIGN_HEIGHT;
}

QPointF PlatformDetails::centeredDesignOrigin() const
{
    // On a 1920 by 1440 screen with scale 2 this gives (0, 80).
    return (QPointF(screenWidth(), screenHeight()) - QPointF(DESIGN_WIDTH, DESIGN_HEIGHT) * minimumScale()) / 2;
}

} // namespace kardelo
