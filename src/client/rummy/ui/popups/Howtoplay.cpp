#include "client/rummy/ui/popups/Howtoplay.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"

namespace kardelo {

Howtoplay::Howtoplay() : RummyPopup(RummyEmbeddedAssets::Popup_Howtoplay)
{
    // The page's fields are named after their language keys.
    for (const auto& child : _display->children()) {
        if (child->name().startsWith("howto_"))
            localise(child->name(), child->name());
    }
    onTap("close_btn", this, &Howtoplay::closeWithSound);
    centerDesignOnScreen();
}

} // namespace kardelo
