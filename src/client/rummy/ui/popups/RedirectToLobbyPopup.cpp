/*
 * Keeps a weak reference to the current notice, which the constructor passes from the old popup to
 * the new one.
 */
#include "client/rummy/ui/popups/RedirectToLobbyPopup.h"

#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "runtime/core/Static.h"

namespace kardelo {

namespace {

constexpr auto LABEL = "redirect_label_mc.redirect_label";

Static<WeakRef<RedirectToLobbyPopup>> instance;

} // namespace

RedirectToLobbyPopup::RedirectToLobbyPopup() : RummyPopup(bundled(RummyAssets::REDIRECT_POPUP))
{
    // Must come before the assignment below, or the new popup would close itself.
    closePopup();
    *instance = this;
    placeAtScreenCenter();
    updateLocale();
}

void RedirectToLobbyPopup::closePopup()
{
    // The reference is emptied before the close, so a call made during it finds nothing to close.
    if (const auto current = std::exchange(*instance, nullptr))
        current->close();
}

void RedirectToLobbyPopup::updateLocale()
{
    if (_display->findChild(LABEL))
        localise(LABEL, "redirect_label");
}

void RedirectToLobbyPopup::show()
{
    RummyPopup::show();
    setScale(PlatformDetails::getInstance()->maximumScale());
}

} // namespace kardelo
