#include "client/rummy/ui/popups/ConnectionLostPopup.h"

#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "runtime/core/Application.h"

namespace kardelo {

ConnectionLostPopup::ConnectionLostPopup(const QString& /*message*/)
    : RummyPopup(bundled(RummyAssets::CONNECTION_LOST_POPUP))
{
    _display->addEventListener(PointerEvent::TAP, this, [] { Application::exit(); });

    // The whole popup is scaled to fit the screen, but its background has to cover it.
    const auto platform = PlatformDetails::getInstance();
    _display->child("bg")->scaleBy(platform->maximumScale() / platform->minimumScale());
    localise("txtMessage", "connection_lost_text");
}

void ConnectionLostPopup::show()
{
    RummyPopup::show();
    placeAtScreenCenter();
}

} // namespace kardelo
