#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// A popup whose clip has frames for opening and for closing. It takes taps while it still opens.
class AnimPopup : public RummyPopup {
public:
    static constexpr int FIRST_CLOSING_FRAME = 140;

    using RummyPopup::RummyPopup;

protected:
    void playAnim() override;
    void playCloseAnim() override;
};

} // namespace kardelo
