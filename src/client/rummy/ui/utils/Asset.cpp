/*
 * Puts a wrapper sprite where a designed display stood, and fits the display's children to the
 * screen. layout() hands them one by one to arrangeItem(), which a subclass can override to treat
 * some as backgrounds.
 */
#include "client/rummy/ui/utils/Asset.h"

#include "client/rummy/platform/PlatformDetails.h"

namespace kardelo {

namespace {

void placeInProportion(DisplayObject& child)
{
    const auto platform = PlatformDetails::getInstance();
    child.setPosition(child.x() * platform->screenWidth() / PlatformDetails::DESIGN_WIDTH,
                      child.y() * platform->screenHeight() / PlatformDetails::DESIGN_HEIGHT);
}

} // namespace

Asset::Asset(const Ref<Sprite>& display) : _display(display)
{
    // The placement moves to the wrapper and the display is reset, or it would count twice.
    setPosition(display->position());
    setRotation(display->rotation());
    display->setPosition(0, 0);
    display->setRotation(0);
    if (const Ref<Sprite> holder = display->parent())
        holder->addChild(this);
    addChild(display);
}

// Run this once: positions are multiplied, so on a screen twice the design width an x of 100
// becomes 200, then 400.
void Asset::layout()
{
    const auto children = _display->children();
    for (const Ref<DisplayObject>& item : children | std::views::reverse)
        arrangeItem(item);
}

void Asset::arrangeItem(const Ref<DisplayObject>& child)
{
    child->scaleBy(PlatformDetails::getInstance()->minimumScale());
    placeInProportion(*child);
}

void Asset::arrangeBackground(const Ref<DisplayObject>& child)
{
    child->scaleBy(PlatformDetails::getInstance()->maximumScale());
    placeInProportion(*child);
}

} // namespace kardelo
