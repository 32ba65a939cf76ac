/*
 * Maps response names to handlers that translate the keys into lobby events or answer the server
 * with a further request. Some handlers also touch state outside the response: the room client's
 * buddies, the remembered buddy requests and the flag for a room that the player created.
 * lobbyResponses exposes the table as a span.
 */
#include "client/rummy/externals/sfs/responses/Response.h"

#include "client/rummy/data/GameData.h"
#include "client/rummy/events/BuddyEvents.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/events/LobbyEvents.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/externals/sfs/requests/FriendRequests.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"

namespace kardelo {

// Buddies, invitations, rooms and the server's messages.

namespace {

void onUpdateCurrentlyOnline(const Response& r)
{
    r.send(OnlinePlayerRequest(r.client.getOnlineBuddiesCount()));
}

void onInvitationResponse(const Response& r)
{
    const room::TypedObject& keys = r.keys;
    const bool hasExpired = keys.getText("ResponseType") == "Expired";
    // The && leaves "IsAutoRefused" unread for an expired invitation, and the event then carries
    // false.
    const UpdateAddBuddyButtonEvent event(keys.getText("Invitee"), keys.getText("InviteType"),
                                          keys.getText("ResponseType"), !hasExpired && keys.getBool("IsAutoRefused"),
                                          keys.getInt("InvitationID"), keys.getText("InviteeName"),
                                          keys.getText("Inviter"));
    // The remembered buddy request is dropped before the event is raised, so a listener that looks
    // for it finds it gone.
    if (hasExpired && event.InviteType() == InviteTypes::ADD_AS_BUDDY)
        SmartFoxClient::forgetAddBuddyRequest(event.InviterFBID());
    r.raise(event);
}

void onInviteSuccess(const Response& r)
{
    const QString& type = r.keys.getText("InviteType");
    // A missing nickname and an empty one end the same way: both are shown as "Player" below.
    const QString nickName = r.keys.hasValue("InviteeNickName") ? r.keys.getText("InviteeNickName") : QString();
    // "SeatNo" is read for an invitation to an existing game; for other types the event gets -1.
    const int seat = type == InviteTypes::JOIN_EXISTING_GAME ? r.keys.getInt("SeatNo") : -1;
    r.raise(InvitedSuccessEvent(type, nickName.isEmpty() ? "Player" : nickName, r.keys.getInt("InvitationID"), seat,
                                r.keys.getText("InviteeFBID")));
}

void onRoomStatus(const Response& r)
{
    // The id, the capacity and the password flag are read only when the room has space; the event
    // for a full room carries no details.
    if (r.keys.getBool("IsFull"))
        r.raise(RoomFullStatusEvent());
    else
        r.raise(
            RoomStatusEvent(r.keys.getText("ID"), r.keys.getInt("Capacity"), r.keys.getBool("IsPasswordProtected")));
}

void onRoomCreated(const Response& r)
{
    // Reading the id first means that a failed read leaves the flag below untouched. The flag is
    // set before the join is sent, so it is in place when the answer comes.
    const JoinGameRoomRequest join(r.keys.getText("RoomID"), true);
    GameData::get().isPlayerCreatedRoom = true;
    r.send(join);
}

RoomPlayer readRoomPlayer(const room::TypedObject& row)
{
    // The values are matched by position, so their order must follow the fields of RoomPlayer; two
    // swapped texts would still compile.
    return {row.getText("FacebookID"), row.getText("Name"), row.getInt("Chips"), readOrdinal(row, "Level")};
}

void onPlayersInRoom(const Response& r)
{
    std::vector<RoomPlayer> players = readEach(r.keys.getArray("Players"), readRoomPlayer);
    // An empty list raises nothing, so a listener can count on at least one player.
    if (!players.empty())
        r.raise(PlayersInRoomEvent(std::move(players)));
}

void onSystemMessage(const Response& r)
{
    r.raise(AdminMessageReceived(r.keys.getText("Message"), r.keys.getText("Title")));
}

constexpr Response::Row ROWS[] = {
    {"RummyPlayers", [](const Response& r) { r.client.rebuildOnlineBuddies(); }},
    {"UpdateCurrentlyOnline", onUpdateCurrentlyOnline},
    {"InvitationResponse", onInvitationResponse},
    {"InviteSuccess", onInviteSuccess},

    {"RoomStatus", onRoomStatus},
    {"RoomFull", [](const Response& r) { r.failRoomJoin(); }},
    {"RoomCreated", onRoomCreated},
    {"PlayersInRoom", onPlayersInRoom},

    {"SystemMessage", onSystemMessage},
    {"Error", [](const Response& r) { r.raise(RummyEvent::ERROR_EVENT); }},
};

} // namespace

std::span<const Response::Row> lobbyResponses()
{
    return ROWS;
}

} // namespace kardelo
