#pragma once

#include "runtime/core/Ref.h"
#include "runtime/room/TypedObject.h"

namespace kardelo::room {

/// A room as the server last described it. The client keeps one object for each room, and keeps it up to date.
struct Room : Object {
    int id = 0;
    QString name;
    QString groupId;
    /// How many players fit in; spectators do not count.
    int maxUsers = 0;
    /// How many players are in it; spectators do not count.
    int userCount = 0;
    int spectatorCount = 0;
    bool isHidden = false;
    bool isPasswordProtected = false;
    /// True while the own user is in it.
    bool isJoined = false;
    TypedObject variables;
};

} // namespace kardelo::room
