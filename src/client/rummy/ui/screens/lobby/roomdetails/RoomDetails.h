#pragma once

#include "client/rummy/ui/utils/KardeloSprite.h"

namespace kardelo {

class PlayersInRoomEvent;
struct RoomPlayer;

/// One slot of `RoomDetails`: a player's picture, name and chips.
class RoomPlayerDetails : public KardeloSprite {
public:
    RoomPlayerDetails();

    void show(const RoomPlayer& player);
};

/// A panel that asks the server who sits in a room, and shows them. No row of the room list has a button for it yet.
class RoomDetails : public KardeloSprite {
public:
    explicit RoomDetails(int roomId);

    void cleanUp() override;

private:
    void onPlayers(const PlayersInRoomEvent& event);

    std::array<Ref<RoomPlayerDetails>, 6> _slots;
};

} // namespace kardelo
