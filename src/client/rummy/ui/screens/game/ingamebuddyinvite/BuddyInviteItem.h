#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

/// One row of `InGameBuddyInviteList`. Either of its buttons sends an invitation and closes the list.
class BuddyInviteItem : public KardeloSprite {
public:
    /// The kinds that show only one button. Any other shows both.
    static constexpr auto INVITE = "Invite";
    static constexpr auto ADD_AS_BUDDY = "AddAsBuddy";

    BuddyInviteItem(FriendInfo person, int seatNumber, const QString& kind);

private:
    void setUpButton(const QString& name, bool isVisible, void (BuddyInviteItem::*sendInvitation)());
    void inviteToSeat();
    void inviteAsBuddy();

    FriendInfo _friend;
    int _seatNumber;
};

} // namespace kardelo
