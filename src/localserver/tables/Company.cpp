/*
 * Keeps two separate lists: the players by seat, and the clients that listen. A client hears the
 * news from `arrive` until `depart`, seated or not, and a seat stays taken until `free`, even when
 * its client has gone. Messages to a seat find their client by the player's id, so those for a bot
 * go nowhere. Names, levels and chips are not kept here but read from the player store for each
 * message.
 */
#include "localserver/tables/Company.h"

namespace kardelo::server {

bool Company::arrive(Session& session)
{
    if (client(session.name()))
        return false;
    TypedArray opponents;
    for (const int seat : takenSeats())
        opponents.add(describe(seat, ""));
    // Once on this list the client gets whatever `tellAll` sends, including the news of its own
    // seat if it sits down afterwards.
    _clients.push_back(&session);
    // One flag has to do for the whole list, and a person must never be taken for a bot.
    const bool areAllBots = !opponents.isEmpty() && botSeats() == takenSeats();
    session.send("OpponentInfo", {{"Opponents", opponents}, {"IsBot", areAllBots}});
    return true;
}

Ref<Session> Company::client(const QString& playerId) const
{
    const auto found = std::ranges::find(_clients, playerId, &Session::name);
    return found == _clients.end() ? nullptr : *found;
}

void Company::sit(int seat, const QString& playerId)
{
    // The bot flag is copied here, so `isBot` needs no look-up. The seat must be filled before the
    // message, as `describe` finds the player through it.
    _seats.at(seat) = {playerId, _players.get(playerId).isBot};
    tellAll("NewPlayerJoined", describe(seat, ShownGift::NO_IMAGE).put("IsBot", isBot(seat)));
}

int Company::seatOf(const QString& playerId) const
{
    // Needs a real id: an empty one would match the first free seat.
    const auto found = std::ranges::find(_seats, playerId, &Seat::playerId);
    return found == _seats.end() ? NO_SEAT : int(found - _seats.begin());
}

std::vector<int> Company::takenSeats() const
{
    std::vector<int> taken;
    for (int seat = 0; seat < size(); ++seat) {
        if (!isFree(seat))
            taken.push_back(seat);
    }
    return taken;
}

std::vector<int> Company::botSeats() const
{
    std::vector<int> seats = takenSeats();
    std::erase_if(seats, [this](int seat) { return !isBot(seat); });
    return seats;
}

void Company::tell(int seat, const QString& command, const TypedObject& parameters) const
{
    if (const Ref<Session> session = client(playerAt(seat)))
        session->send(command, parameters);
}

void Company::tellAll(const QString& command, const TypedObject& parameters, int exceptSeat) const
{
    for (const Ref<Session>& session : _clients) {
        // `NO_SEAT` is tested first because `playerAt` throws for a number that is no seat.
        if (exceptSeat == NO_SEAT || session->name() != playerAt(exceptSeat))
            session->send(command, parameters);
    }
}

TypedObject Company::describe(int seat, const char* noGift) const
{
    const PlayerRecord player = _players.get(playerAt(seat));
    return {{"SeatNo", seat},
            {"ExternalID", player.id},
            {"Name", player.name},
            {"Level", player.level},
            {"Experience", player.experience},
            {"Chips", int(player.chips)},
            {"GiftID", player.gift.id},
            // The client makes the picture's address from this name.
            {"GiftName", player.gift.image.isEmpty() ? noGift : player.gift.image},
            {"CategoryName", player.gift.category}};
}

} // namespace kardelo::server
