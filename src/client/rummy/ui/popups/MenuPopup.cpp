/*
 * Enlarges the clip and places it once, at construction, from shares of the screen: 0.15 of a
 * screen 1000 wide gives x 150. The sideways centring waits for the opening.
 */
#include "client/rummy/ui/popups/MenuPopup.h"

#include "client/rummy/platform/PlatformDetails.h"

namespace kardelo {

namespace {

constexpr double ENLARGEMENT = 1.2;

} // namespace

MenuPopup::MenuPopup(const QString& linkageName, QPointF place) : RummyPopup(bundled(linkageName))
{
    const auto platform = PlatformDetails::getInstance();
    scaleBy(ENLARGEMENT);
    setPosition(place.x() * platform->screenWidth(), place.y() * platform->screenHeight());
}

void MenuPopup::playAnim()
{
    centerDisplayAcross();
    RummyPopup::playAnim();
}

} // namespace kardelo
