#pragma once

#include "runtime/room/User.h"

namespace kardelo::room {

/// A question from one user to another, made by the server, which can be accepted or refused until it expires.
struct Invitation : Object {
    int id = 0;
    Ref<User> inviter;
    Ref<User> invitee;
    int secondsToAnswer = 0;
    TypedObject parameters;
};

enum class InvitationReply { Accept, Refuse, Expired };

} // namespace kardelo::room
