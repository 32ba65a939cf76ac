#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// Greets a new player with the chips to start on.
class WelcomeBonus : public RummyPopup {
public:
    explicit WelcomeBonus(qint64 chips);

    /// Places the popup, and sets its texts and buttons.
    void init();

private:
    void share();

    qint64 _chips;
};

} // namespace kardelo
