#pragma once

#include "runtime/core/Ref.h"
#include "runtime/room/TypedObject.h"

namespace kardelo::room {

/// An entry of the buddy list. The client keeps one object for each name, and keeps it up to date.
struct Buddy : Object {
    /// The name that the buddy logs in with.
    QString name;
    /// Empty when the buddy has none.
    QString nickName;
    bool isOnline = false;
    /// Listed by the server for this login only, without a confirmed relation.
    bool isTemporary = false;
    TypedObject variables;
};

} // namespace kardelo::room
