#include "client/rummy/ui/screens/game/PlayerSeatMobile.h"

#include "client/rummy/platform/PlatformDetails.h"

namespace kardelo {

PlayerSeatMobile::PlayerSeatMobile(const Ref<Sprite>& display) : Asset(display)
{
    const auto platform = PlatformDetails::getInstance();
    setScale(platform->minimumScale());
    // The seats follow the table's rail, which is stretched to the width of the screen.
    setPosition(x() * platform->widthScale(), y() * platform->minimumScale());
}

} // namespace kardelo
