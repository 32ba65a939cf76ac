#pragma once

#include "runtime/core/Ref.h"
#include "runtime/room/TypedObject.h"

namespace kardelo::room {

/// Somebody who is logged in. The own user is kept up to date; any other is as the event that brought it found it.
struct User : Object {
    /// The name used to log in.
    QString name;
    /// True while the user is in a room only to watch.
    bool isSpectator = false;
    TypedObject variables;
};

} // namespace kardelo::room
