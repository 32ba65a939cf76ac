/*
 * Listens for taps on the overlay from the end of the opening until `close()`, so a tap around a
 * popup that still opens does not dismiss it.
 */
#include "client/rummy/ui/popups/CloseByTapPopup.h"

namespace kardelo {

void CloseByTapPopup::afterAnimComplete()
{
    _overlay->addEventListener(PointerEvent::TAP, this, &CloseByTapPopup::close);
    RummyPopup::afterAnimComplete();
}

void CloseByTapPopup::close()
{
    // Closing must also work when there is no overlay.
    if (_overlay)
        _overlay->removeEventListeners(this);
    RummyPopup::close();
}

} // namespace kardelo
