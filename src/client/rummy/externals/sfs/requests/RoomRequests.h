#pragma once

#include "client/rummy/externals/sfs/requests/RummyRequest.h"
#include "runtime/room/Room.h"

namespace kardelo {

// The requests that log the player in, find a table, take a place at it and leave it again.

/// Logs in to the game server. There is no password.
class SFLoginRequest : public RummyRequest {
public:
    explicit SFLoginRequest(QString loginId)
        : RummyRequest(REQUEST_SFS_LOGIN, REQUEST_SFS), _loginId(std::move(loginId))
    {
    }

    const QString& FacebookID() const { return _loginId; }
    QString toString() const override { return describe({{"FacebookID", _loginId}}); }

private:
    QString _loginId;
};

/// Enters the room of the given name.
class JoinGameRoomRequest : public RummyRequest {
public:
    JoinGameRoomRequest(QString roomName, bool isSpectator, QString password = {})
        : RummyRequest(REQUEST_JOIN_GAME_ROOM, REQUEST_SFS),
          _roomName(std::move(roomName)),
          _isSpectator(isSpectator),
          _password(std::move(password))
    {
    }

    const QString& RoomID() const { return _roomName; }
    bool IsSpectator() const { return _isSpectator; }
    const QString& Password() const { return _password; }
    QString toString() const override { return describe({{"RoomID", _roomName}, {"IsSpectator", _isSpectator}}); }

private:
    QString _roomName;
    bool _isSpectator;
    QString _password;
};

/// Leaves a room without a word to the game.
class QuitRoomRequest : public CommandRequest {
public:
    explicit QuitRoomRequest(Ref<room::Room> room) : CommandRequest(REQUEST_LEAVE_ROOM), _room(std::move(room)) {}

    const Ref<room::Room>& RoomToLeave() const { return _room; }

private:
    Ref<room::Room> _room;
};

/// Tells the game that the player gives up the table. It answers "PlayerQuit".
class QuitToLobbyRequest : public CommandRequest {
public:
    explicit QuitToLobbyRequest(Ref<room::Room> room) : CommandRequest(REQUEST_QUIT_TO_LOBBY), _room(std::move(room)) {}

    const Ref<room::Room>& RoomToLeave() const { return _room; }

private:
    Ref<room::Room> _room;
};

/// Says a line to everybody in a room.
class ChatMsgRequest : public RummyRequest {
public:
    ChatMsgRequest(QString message, Ref<room::Room> room)
        : RummyRequest(REQUEST_CHAT_MSG, REQUEST_SFS), _message(std::move(message)), _room(std::move(room))
    {
    }

    const QString& Message() const { return _message; }
    const Ref<room::Room>& TargetRoom() const { return _room; }
    QString toString() const override { return describe({{"Chat Msg", _message}}); }

private:
    QString _message;
    Ref<room::Room> _room;
};

/// Asks for any table that the player's chips allow. The request has no name, only a command.
class PlayNowRequest : public CommandRequest {
public:
    explicit PlayNowRequest(qint64 bet) : CommandRequest({}), _bet(bet) {}

    qint64 BetValue() const { return _bet; }
    QString ExtensionRequestString() const override { return "PlayNow"; }
    QString toString() const override { return describe({{"BetValue", _bet}}); }

private:
    room::TypedObject parameters() const override { return {{"Chips", int(_bet)}}; }

    qint64 _bet;
};

/// Asks for the demo game, whose bet is always the same.
class DemoPlayRequest : public PlayNowRequest {
public:
    static constexpr qint64 DEMO_BET = 250;

    explicit DemoPlayRequest(qint64 /*bet*/) : PlayNowRequest(DEMO_BET) {}

    QString ExtensionRequestString() const override { return "DemoPlay"; }
};

/// Asks for a table with one of the given stakes. The game length is 0 (quick), 1 (medium) or 2 (long).
class FindTableRequest : public CommandRequest {
public:
    FindTableRequest(std::vector<int> stakeValues, int timeToSpend)
        : CommandRequest(REQUEST_FIND_ROOM), _stakeValues(std::move(stakeValues)), _timeToSpend(timeToSpend)
    {
    }

private:
    room::TypedObject parameters() const override;

    std::vector<int> _stakeValues;
    int _timeToSpend;
};

/// Asks who is in a room. The answer is "PlayersInRoom".
class GetRoomDetailsRequest : public CommandRequest {
public:
    explicit GetRoomDetailsRequest(int roomId) : CommandRequest(GET_USERS_IN_ROOM), _roomId(roomId) {}

    QString toString() const override { return describe({{"RoomID", _roomId}}); }

private:
    room::TypedObject parameters() const override { return {{"RoomID", _roomId}}; }

    int _roomId;
};

/// What the two ways of announcing the player to a room's game have in common.
class JoinTableRequest : public CommandRequest {
public:
    const Ref<room::Room>& RoomToJoin() const { return _room; }
    bool FromBuddyList() const { return _fromBuddyList; }
    /// -1 without an invitation.
    int InvitedSeatNo() const { return _invitedSeatNo; }

protected:
    JoinTableRequest(const char* command, Ref<room::Room> room, bool fromBuddyList, int invitedSeatNo)
        : CommandRequest(command), _room(std::move(room)), _fromBuddyList(fromBuddyList), _invitedSeatNo(invitedSeatNo)
    {
    }

private:
    Ref<room::Room> _room;
    bool _fromBuddyList;
    int _invitedSeatNo;
};

/// Announces the player to the game of a room that was just joined.
class JoinMeRequest : public JoinTableRequest {
public:
    explicit JoinMeRequest(Ref<room::Room> room, bool fromBuddyList = false, int invitedSeatNo = -1)
        : JoinTableRequest(REQUEST_JOIN_ME, std::move(room), fromBuddyList, invitedSeatNo)
    {
    }

private:
    room::TypedObject parameters() const override { return {{"SeatNo", InvitedSeatNo()}}; }
};

/// The same for a quick room, where the server picks the seat.
class QuickJoinRequest : public JoinTableRequest {
public:
    explicit QuickJoinRequest(Ref<room::Room> room, bool fromBuddyList = false, int invitedSeatNo = -1)
        : JoinTableRequest(REQUEST_QJOIN, std::move(room), fromBuddyList, invitedSeatNo)
    {
    }

private:
    room::TypedObject parameters() const override
    {
        return {{"frombuddylist", FromBuddyList()}, {"seatid", InvitedSeatNo()}};
    }
};

/// Asks for a free seat. The player's id and name are only for the log.
class TakeSeatRequest : public CommandRequest {
public:
    TakeSeatRequest(QString playerId, QString playerName, int seatNumber)
        : CommandRequest(REQUEST_TAKE_SEAT),
          _playerId(std::move(playerId)),
          _playerName(std::move(playerName)),
          _seatNumber(seatNumber)
    {
    }

    QString toString() const override
    {
        return describe({{"FacebookID", _playerId}, {"Name", _playerName}, {"Seat Number", _seatNumber}});
    }

private:
    room::TypedObject parameters() const override { return {{"seatid", _seatNumber}}; }

    QString _playerId;
    QString _playerName;
    int _seatNumber;
};

} // namespace kardelo
