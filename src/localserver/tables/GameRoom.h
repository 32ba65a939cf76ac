#pragma once

#include "localserver/Commands.h"
#include "localserver/rooms/ServerRoom.h"
#include "localserver/tables/BotPool.h"
#include "localserver/tables/Company.h"

namespace kardelo::server {

/// The values of the room variable "Status".
constexpr int STATUS_WAITING = 1;
constexpr int STATUS_PLAYING = 2;
constexpr int STATUS_CLOSED = 3;

/// What runs inside a room with a table: a real game or the demo.
class GameRoom : public Object {
public:
    GameRoom(LocalServer& server, ServerRoom& room, BotPool& bots, Random random);

    const QString& name() const { return _room->name(); }
    const Company& company() const { return _company; }

    /// The client has joined the room and announces itself, with the seat that it was offered or `NO_SEAT`.
    virtual void arrive(Session& session, int offeredSeat) = 0;
    /// Any other "gm." request of a client in the room.
    virtual void serve(const Request& request) = 0;
    virtual void depart(Session& session) = 0;
    /// The room is gone.
    virtual void close() = 0;

protected:
    void seatBot(int seat, int bet);
    /// Tells nobody.
    void freeSeat(int seat);
    void releaseBots();

    LocalServer& _server;
    Ref<ServerRoom> _room;
    BotPool& _bots;
    Random _random;
    Company _company;
};

} // namespace kardelo::server
