#pragma once

/// What a message of the room link is about: the value of its key "op". See docs/protocol.md.
namespace kardelo::room::operation {

// Both ways.
constexpr auto HEARTBEAT = "heartbeat";
constexpr auto LOGIN = "login";
constexpr auto JOIN_ROOM = "joinRoom";
constexpr auto SPECTATOR_TO_PLAYER = "spectatorToPlayer";
constexpr auto PUBLIC_MESSAGE = "publicMessage";
constexpr auto EXTENSION = "extension";
constexpr auto BUDDY_LIST = "buddyList";
constexpr auto INVITATION_REPLY = "invitationReply";

// From the client.
constexpr auto LEAVE_ROOM = "leaveRoom";

// From the server.
constexpr auto REFUSAL = "refusal";
constexpr auto GOODBYE = "goodbye";
constexpr auto ROOM_ADD = "roomAdd";
constexpr auto ROOM_UPDATE = "roomUpdate";
constexpr auto ROOM_REMOVE = "roomRemove";
constexpr auto USER_UPDATE = "userUpdate";
constexpr auto USER_EXIT = "userExit";
constexpr auto ADMIN_MESSAGE = "adminMessage";
constexpr auto BUDDY_ADD = "buddyAdd";
constexpr auto BUDDY_ONLINE = "buddyOnline";
constexpr auto BUDDY_VARIABLES = "buddyVariables";
constexpr auto INVITATION = "invitation";
constexpr auto INVITATION_ERROR = "invitationError";

} // namespace kardelo::room::operation
