#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// The rules of the game on one page.
class Howtoplay : public RummyPopup {
public:
    Howtoplay();
};

} // namespace kardelo
