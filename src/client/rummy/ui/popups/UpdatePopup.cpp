#include "client/rummy/ui/popups/UpdatePopup.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "runtime/core/Application.h"

namespace kardelo {

UpdatePopup::UpdatePopup(QString storeLink)
    : KardeloSprite(RummyAssetManager::getInstance()->getAssetClass(RummyAssets::GENERAL_POPUP)),
      _storeLink(std::move(storeLink))
{
    clip()->gotoAndStop(GeneralPopup::BACK_TO_LOBBY);
    _display->child<TextField>("message_txt")->setText("New update is available for Kardelo now. Please update.");
    _display->child("x_btn")->setVisible(false);
    addEventListener(PointerEvent::TAP, this, [this] { Application::openUrl(_storeLink); });

    const auto platform = PlatformDetails::getInstance();
    setScale(platform->minimumScale());
    setPosition(platform->centeredDesignOrigin());
}

} // namespace kardelo
