/*
 * Borrows the general popup's clip for a notice that cannot be dismissed: its close button is
 * hidden, and a tap anywhere on it, the dimmed surround included, opens the store.
 */
#include "client/rummy/ui/popups/UpdatePopup.h"

#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "runtime/core/Application.h"

namespace kardelo {

namespace {

constexpr double DIM_ALPHA = 0.7;

} // namespace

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

    // The corners are converted into local coordinates, so scale and position must already be set.
    // At scale 0.5 and origin (100, 0), a 1000 by 600 screen is covered from (-200, 0) to (1800,
    // 1200).
    const QPointF screenCorner(platform->screenWidth(), platform->screenHeight());
    graphics()
        .beginFill(0x000000, DIM_ALPHA)
        .drawRect(QRectF(globalToLocal({}), globalToLocal(screenCorner)))
        .endFill();
}

} // namespace kardelo
