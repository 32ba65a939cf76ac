#pragma once

#include "localserver/players/PlayerStore.h"
#include "localserver/rooms/Session.h"
#include "localserver/tables/TablePlan.h"

namespace kardelo::server {

/// Who is at a table: the players in its seats, and the clients that are told what happens there.
class Company {
public:
    Company(PlayerStore& players, int size) : _players(players), _seats(size) {}

    /// Tells a client who is seated, and from then on everything else. False when it has arrived before.
    bool arrive(Session& session);
    void depart(const Session& session) { std::erase(_clients, &session); }
    const std::vector<Ref<Session>>& clients() const { return _clients; }
    /// Empty for a bot, and for a player who is not here.
    Ref<Session> client(const QString& playerId) const;

    /// Seats a player and tells everybody.
    void sit(int seat, const QString& playerId);
    /// Tells nobody.
    void free(int seat) { _seats.at(seat) = {}; }

    int size() const { return int(_seats.size()); }
    /// False also for a seat that does not exist.
    bool isFree(int seat) const { return seat >= 0 && seat < size() && playerAt(seat).isEmpty(); }
    const QString& playerAt(int seat) const { return _seats.at(seat).playerId; }
    bool isBot(int seat) const { return _seats.at(seat).isBot; }
    int seatOf(const QString& playerId) const;
    std::vector<int> takenSeats() const;
    std::vector<int> botSeats() const;

    void tell(int seat, const QString& command, const TypedObject& parameters = {}) const;
    void tellAll(const QString& command, const TypedObject& parameters = {}, int exceptSeat = NO_SEAT) const;

private:
    struct Seat {
        QString playerId;
        bool isBot = false;
    };

    TypedObject describe(int seat, const char* noGift) const;

    PlayerStore& _players;
    std::vector<Seat> _seats;
    std::vector<Ref<Session>> _clients;
};

} // namespace kardelo::server
