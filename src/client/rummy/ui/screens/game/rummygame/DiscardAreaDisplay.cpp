#include "client/rummy/ui/screens/game/rummygame/DiscardAreaDisplay.h"

#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/platform/PlatformDetails.h"

namespace kardelo {

DiscardAreaDisplay::DiscardAreaDisplay(int count, const QString& message)
    : CountDownScreen(RummyAssets::DISCARD_AREA, count, message)
{
    // The hand's holder, in which the slot stands, has the smaller of the two scales already.
    const auto platform = PlatformDetails::getInstance();
    scaleBy(platform->maximumScale() / platform->minimumScale());
}

Ref<DisplayObject> DiscardAreaDisplay::hitRect() const
{
    return _display ? _display->findChild("hitRect") : nullptr;
}

} // namespace kardelo
