/*
 * Picks the rectangle for the base view port: the caller's, else the stage's screen area, or 800
 * by 900 while there is no stage.
 */
#include "client/generic/ui/ViewPort.h"

#include "client/Global.h"
#include "runtime/display/Stage.h"

namespace kardelo::generic {

namespace {

QRectF screenRect()
{
    constexpr QRectF WITHOUT_STAGE(0, 0, 800, 900);
    const Ref<Stage> stage = Global::get().stage;
    return stage ? stage->screenRect() : WITHOUT_STAGE;
}

} // namespace

ViewPort::ViewPort(const Ref<Sprite>& parent, std::optional<QRectF> rect)
    : kardelo::ViewPort(parent, rect.value_or(screenRect()))
{
}

} // namespace kardelo::generic
