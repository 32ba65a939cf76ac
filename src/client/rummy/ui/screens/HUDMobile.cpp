/*
 * Fits the HUD's children to the screen, with its own treatment for the background.
 */
#include "client/rummy/ui/screens/HUDMobile.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"

namespace kardelo {

HUDMobile::HUDMobile() : BaseHUD(RummyAssetManager::getInstance()->getAsset(RummyAssets::HUD))
{
    // Called here because a base constructor could not reach this class's arrangeItem().
    layout();
}

void HUDMobile::arrangeItem(const Ref<DisplayObject>& child)
{
    if (child->name() == "bg")
        arrangeBackground(child);
    else
        Asset::arrangeItem(child);
}

} // namespace kardelo
