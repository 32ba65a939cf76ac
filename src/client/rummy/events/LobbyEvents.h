#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/events/RummyEvent.h"

namespace kardelo {

namespace room {
struct Room;
struct User;
} // namespace room

/// The player asks for any table with this bet.
class PlayNowEvent : public Notification<PlayNowEvent> {
public:
    explicit PlayNowEvent(qint64 betValue) : Cloneable(PLAY_NOW_CLICKED), _betValue(betValue) {}

    qint64 BetValue() const { return _betValue; }

private:
    qint64 _betValue;
};

/// The player asks for the demo game.
class PlayDemoEvent : public Notification<PlayDemoEvent> {
public:
    explicit PlayDemoEvent(qint64 betValue) : Cloneable(PLAY_DEMO_CLICKED), _betValue(betValue) {}

    /// The player's whole balance.
    qint64 BetValue() const { return _betValue; }

private:
    qint64 _betValue;
};

/// The player has chosen a room. It bubbles.
class JoinRoomClickEvent : public Notification<JoinRoomClickEvent> {
public:
    JoinRoomClickEvent(QString roomID, int roomCapacity, bool needsPassword, bool joinAsSpectator)
        : Cloneable(JOIN_ROOM_CLICKED, true),
          _roomID(std::move(roomID)),
          _roomCapacity(roomCapacity),
          _needsPassword(needsPassword),
          _joinAsSpectator(joinAsSpectator)
    {
    }

    const QString& RoomID() const { return _roomID; }
    int RoomCapacity() const { return _roomCapacity; }
    bool NeedsPassword() const { return _needsPassword; }
    bool JoinAsSpectator() const { return _joinAsSpectator; }

private:
    QString _roomID;
    int _roomCapacity;
    bool _needsPassword;
    bool _joinAsSpectator;
};

/// The player has entered a room.
class RoomJoinEvent : public Notification<RoomJoinEvent> {
public:
    RoomJoinEvent(Ref<room::Room> joinedRoom, Ref<room::User> userMySelf)
        : Cloneable(ROOM_JOIN), _joinedRoom(std::move(joinedRoom)), _userMySelf(std::move(userMySelf))
    {
    }

    const Ref<room::Room>& JoinedRoom() const { return _joinedRoom; }
    const Ref<room::User>& UserMySelf() const { return _userMySelf; }

private:
    Ref<room::Room> _joinedRoom;
    Ref<room::User> _userMySelf;
};

/// A room that still has a free seat.
class RoomStatusEvent : public Notification<RoomStatusEvent> {
public:
    RoomStatusEvent(QString roomID, int capacity, bool isPasswordProtected)
        : Cloneable(ROOM_STATUS_EVENT),
          _roomID(std::move(roomID)),
          _capacity(capacity),
          _isPasswordProtected(isPasswordProtected)
    {
    }

    const QString& RoomID() const { return _roomID; }
    int Capacity() const { return _capacity; }
    bool IsPasswordProtected() const { return _isPasswordProtected; }

private:
    QString _roomID;
    int _capacity;
    bool _isPasswordProtected;
};

/// The room takes no more players.
class RoomFullStatusEvent : public Notification<RoomFullStatusEvent> {
public:
    RoomFullStatusEvent() : Cloneable(ROOM_FULL_POPUP) {}
};

/// The players of the room that was asked about.
class PlayersInRoomEvent : public Notification<PlayersInRoomEvent> {
public:
    explicit PlayersInRoomEvent(std::vector<RoomPlayer> roomPlayers)
        : Cloneable(PLAYERS_IN_ROOM), _roomPlayers(std::move(roomPlayers))
    {
    }

    const std::vector<RoomPlayer>& RoomPlayers() const { return _roomPlayers; }

private:
    std::vector<RoomPlayer> _roomPlayers;
};

} // namespace kardelo
