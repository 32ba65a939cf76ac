#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// Turns while the player waits for the server, and keeps taps away meanwhile.
class LoadingCircle : public RummyPopup {
public:
    LoadingCircle();

    /// The shared circle, which is made when there is none.
    static Ref<LoadingCircle> getInstance();

    /// Also forgets the shared circle.
    void close() override;
};

} // namespace kardelo
