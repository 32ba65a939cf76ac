#pragma once

#include "client/Settings.h"
#include "runtime/room/Room.h"

namespace kardelo {

/// The server names the rooms that it opens by itself "A..." and "I..."; in the latter it also chooses the seats.
inline bool isQuickPlayRoom(const room::Room& room)
{
    return room.name.startsWith('A') || room.name.startsWith('I');
}

/// Any other room plays a pool over several rounds.
inline bool isSingleRoundRoom(const room::Room& room)
{
    return room.groupId == Settings::ROOM_GROUP_ID_SINGLEROUND;
}

/// What stands for the name of a room that nobody has named.
constexpr auto QUICK_PLAY_NAME = "Quick Play";

} // namespace kardelo
