#pragma once

#include "client/rummy/ui/screens/game/boxes/CountDownScreen.h"

namespace kardelo {

/// The slot that takes the fourteenth card of the player's own show, with the seconds that are left for it.
class DiscardAreaDisplay : public CountDownScreen {
public:
    explicit DiscardAreaDisplay(int count = 0, const QString& message = "Game will start in...");

    /// Where the card has to be let go. Empty once the count-down has run out.
    Ref<DisplayObject> hitRect() const;
};

} // namespace kardelo
