#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class Button;

/// The menu on an opponent's picture. It raises the player's choice as a plain event.
class PlayerSeatContextMenu : public KardeloSprite {
public:
    static constexpr auto PROFILE_VIEW_CLICK = "profileViewClick";
    static constexpr auto ADD_BUDDY_CLICK = "addBuddyClick";

    /// `placeId` is the id of the seat's record in the layout, which decides where the menu opens.
    PlayerSeatContextMenu(int placeId, bool isAlreadyInvited);

private:
    Ref<Button> offer(const QString& buttonName, const QString& textKey, const QString& eventType);
};

} // namespace kardelo
