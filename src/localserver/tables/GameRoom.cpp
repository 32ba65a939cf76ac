/*
 * Ties the seats of a table to the pool of bots, so that each bot hired for a seat is released
 * when the seat is freed.
 */
#include "localserver/tables/GameRoom.h"

#include "localserver/LocalServer.h"

namespace kardelo::server {

GameRoom::GameRoom(LocalServer& server, ServerRoom& room, BotPool& bots, Random random)
    : _server(server), _room(&room), _bots(bots), _random(random), _company(server.players(), room.settings().maxUsers)
{
}

void GameRoom::seatBot(int seat, int bet)
{
    QStringList neighbours;
    for (const int taken : _company.takenSeats())
        neighbours.append(_company.playerAt(taken));
    _company.sit(seat, _bots.hire(bet, neighbours, _random));
}

void GameRoom::freeSeat(int seat)
{
    // The release comes first, since freeing the seat wipes the id.
    if (_company.isBot(seat))
        _bots.release(_company.playerAt(seat));
    _company.free(seat);
}

void GameRoom::releaseBots()
{
    // `botSeats` gives a list of its own, so seats can be freed during the loop.
    for (const int seat : _company.botSeats())
        freeSeat(seat);
}

} // namespace kardelo::server
