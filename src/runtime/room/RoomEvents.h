#pragma once

#include "runtime/core/Event.h"
#include "runtime/room/Buddy.h"
#include "runtime/room/Invitation.h"
#include "runtime/room/Room.h"

/// The events that `RoomClient` raises on itself.
namespace kardelo::room {

/// An attempt to connect has ended, or a connection that stood has.
struct ConnectionEvent : Cloneable<ConnectionEvent> {
    /// See `success`, and `errorMessage` when it is false.
    static constexpr auto CONNECTION = "connection";
    /// See `reason`.
    static constexpr auto CONNECTION_LOST = "connectionLost";

    static constexpr auto REASON_IDLE = "idle";
    static constexpr auto REASON_KICK = "kick";
    static constexpr auto REASON_BAN = "ban";
    static constexpr auto REASON_MANUAL = "manual";
    static constexpr auto REASON_UNKNOWN = "unknown";

    using Cloneable::Cloneable;

    bool success = false;
    QString errorMessage;
    QString reason;
};

/// The server has refused a request.
struct RefusalEvent : Cloneable<RefusalEvent> {
    static constexpr auto LOGIN_ERROR = "loginError";
    static constexpr auto ROOM_JOIN_ERROR = "roomJoinError";
    static constexpr auto SPECTATOR_TO_PLAYER_ERROR = "spectatorToPlayerError";
    static constexpr auto BUDDY_ERROR = "buddyError";

    using Cloneable::Cloneable;

    QString errorMessage;
};

/// Something has happened to a user, to a room, or to a user in a room.
struct RoomEvent : Cloneable<RoomEvent> {
    /// With the own `user`. The room list is there by then.
    static constexpr auto LOGIN = "login";
    /// With `room` and the own `user`.
    static constexpr auto ROOM_JOIN = "roomJoin";
    /// With `room` and the own `user`.
    static constexpr auto SPECTATOR_TO_PLAYER = "spectatorToPlayer";
    /// With `room` and the `user` who left, who may be the own one.
    static constexpr auto USER_EXIT_ROOM = "userExitRoom";
    /// With `room`.
    static constexpr auto ROOM_ADD = "roomAdd";
    /// With `room`.
    static constexpr auto ROOM_REMOVE = "roomRemove";

    using Cloneable::Cloneable;

    Ref<Room> room;
    Ref<User> user;
};

/// A line of text from a user of a room, or from the administrator.
struct MessageEvent : Cloneable<MessageEvent> {
    static constexpr auto PUBLIC_MESSAGE = "publicMessage";
    /// Without `sender` and `room`.
    static constexpr auto ADMIN_MESSAGE = "adminMessage";

    using Cloneable::Cloneable;

    QString message;
    Ref<User> sender;
    Ref<Room> room;
};

/// An answer or a push of the game that runs on the server.
struct ExtensionEvent : Cloneable<ExtensionEvent> {
    static constexpr auto EXTENSION_RESPONSE = "extensionResponse";

    using Cloneable::Cloneable;

    QString command;
    TypedObject parameters;
};

/// The buddy list has changed. The client's list shows the change by then.
struct BuddyEvent : Cloneable<BuddyEvent> {
    /// Without `buddy`.
    static constexpr auto BUDDY_LIST_INIT = "buddyListInit";
    /// Also when a temporary buddy has become a permanent one.
    static constexpr auto BUDDY_ADD = "buddyAdd";
    static constexpr auto BUDDY_ONLINE_STATE_UPDATE = "buddyOnlineStateUpdate";
    static constexpr auto BUDDY_VARIABLES_UPDATE = "buddyVariablesUpdate";

    using Cloneable::Cloneable;

    Ref<Buddy> buddy;
    /// The change is the own user's; `buddy` then stands for that user and is not on the list.
    bool isItMe = false;
};

/// An invitation has come, has been answered, or could not be answered.
struct InvitationEvent : Cloneable<InvitationEvent> {
    static constexpr auto INVITATION = "invitation";
    /// To the inviter, with `reply`.
    static constexpr auto INVITATION_REPLY = "invitationReply";
    /// To the invitee, with `errorMessage`. `invitation` is empty when the server no longer knows it.
    static constexpr auto INVITATION_REPLY_ERROR = "invitationReplyError";

    using Cloneable::Cloneable;

    Ref<Invitation> invitation;
    InvitationReply reply = InvitationReply::Refuse;
    QString errorMessage;
};

} // namespace kardelo::room
