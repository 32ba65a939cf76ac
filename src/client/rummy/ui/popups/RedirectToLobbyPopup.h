#pragma once

#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// Covers the screen on the way from a table to the lobby. A new one closes the one before it.
class RedirectToLobbyPopup : public RummyPopup {
public:
    RedirectToLobbyPopup();

    /// Closes the current notice, if there is one.
    static void closePopup();

    void updateLocale();
    void show() override;
};

} // namespace kardelo
