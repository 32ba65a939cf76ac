#pragma once

#include "client/rummy/ui/screens/lobby/roomslist/RoomRecord.h"
#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

/// One row of the room list. Its button opens the room's details.
class RoomItem : public KardeloSprite {
public:
    explicit RoomItem(RoomRecord room);

    const RoomRecord& room() const { return _room; }
    /// Follows the number of players. The rest stays as it was when the row was built.
    void update(const RoomRecord& room);

private:
    void showPlayers();
    void onJoinTapped();

    RoomRecord _room;
};

} // namespace kardelo
