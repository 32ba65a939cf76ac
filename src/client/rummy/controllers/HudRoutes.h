#pragma once

#include "client/rummy/ui/popups/giftachievements/ProfileRecords.h"
#include "client/rummy/ui/popups/gifts/GiftMode.h"

#include <optional>
#include <vector>

namespace kardelo {

/// Which popup each control of the HUD, the lobby and the table opens, and with what.
struct HudRoutes {
    HudRoutes() = delete;

    /// A name without a route opens nothing.
    static void open(const QString& control);

    /// The gift store's mode for the lobby's button, and for that of a seat. The latter has none away from a table.
    static GiftMode lobbyGiftMode();
    static std::optional<GiftMode> seatGiftMode();

    static ProfileInfo ownProfile();
    static std::vector<ProfileGift> ownGifts();
};

} // namespace kardelo
