#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/externals/sfs/requests/RummyRequest.h"

namespace kardelo {

// The requests that tell the game server about friends and invitations.

/// Asks who is online. The answer is "RummyPlayers".
class OnlinePlayerRequest : public CommandRequest {
public:
    explicit OnlinePlayerRequest(int onlineBuddiesCount)
        : CommandRequest(REQUEST_RANDOM_APP_USERS), _count(onlineBuddiesCount)
    {
    }

    QString toString() const override { return describe({{"OnlineBuddiesCount", _count}}); }

private:
    room::TypedObject parameters() const override { return {{"TotalOnlineBuddies", _count}}; }

    int _count;
};

/// Makes buddies of social-network friends who play the game.
class SetDefaultFriendsRequest : public CommandRequest {
public:
    explicit SetDefaultFriendsRequest(std::vector<FriendInfo> friends)
        : CommandRequest(REQUEST_SET_MY_FRIENDS), _friends(std::move(friends))
    {
    }

    const std::vector<FriendInfo>& RummyFriends() const { return _friends; }

private:
    room::TypedObject parameters() const override;

    std::vector<FriendInfo> _friends;
};

/// Reports that the player came through a friend's app request.
class AddFriendRequest : public CommandRequest {
public:
    AddFriendRequest(QString requestId, QString ownId)
        : CommandRequest(REQUEST_ADD_FRIEND), _requestId(std::move(requestId)), _ownId(std::move(ownId))
    {
    }

    QString toString() const override { return describe({{"RequestID", _requestId}, {"FacebookID", _ownId}}); }

private:
    room::TypedObject parameters() const override { return {{"RequestIDs", _requestId}, {"WhoAccepted", _ownId}}; }

    QString _requestId;
    QString _ownId;
};

/// Reports an app request that the player sent. The invited ids are joined by commas.
class InviteRequest : public CommandRequest {
public:
    InviteRequest(QString requestId, QString senderId, QString invitedIds)
        : CommandRequest(REQUEST_INVITE),
          _requestId(std::move(requestId)),
          _senderId(std::move(senderId)),
          _invitedIds(std::move(invitedIds))
    {
    }

    QString toString() const override
    {
        return describe({{"RequestID", _requestId}, {"fbID", _senderId}, {"invitedID", _invitedIds}});
    }

private:
    room::TypedObject parameters() const override
    {
        return {{"RequestID", _requestId}, {"SenderID", _senderId}, {"InvitedID", _invitedIds}};
    }

    QString _requestId;
    QString _senderId;
    QString _invitedIds;
};

/// Invites a buddy to a seat of this table or, with seat -1, to a new game.
class InviteToPlayGame : public CommandRequest {
public:
    InviteToPlayGame(QString inviteeId, QString inviteeName, int seatNumber)
        : CommandRequest(INVITE_PLAY_GAME),
          _inviteeId(std::move(inviteeId)),
          _inviteeName(std::move(inviteeName)),
          _seatNumber(seatNumber)
    {
    }

private:
    room::TypedObject parameters() const override
    {
        return {{"FacebookID", _inviteeId}, {"InviteeNickName", _inviteeName}, {"SeatNo", _seatNumber}};
    }

    QString _inviteeId;
    QString _inviteeName;
    int _seatNumber;
};

} // namespace kardelo
