/*
 * Fills the seats of one table and starts its games. People arrive as clients, may have a place
 * kept for them as guests, and then take a seat; bots fill spare seats and make way for guests.
 * Changes among players and guests lead to gather, which calls one more bot, counts down to the
 * deal or waits, while publish informs the room list and buddies. One timer serves both the bot
 * call and the countdown, so entering a phase stops what was pending. Once closed, the table gives
 * out and keeps no seats.
 */
#include "localserver/tables/Table.h"

#include "localserver/LocalServer.h"
#include "localserver/rooms/BuddyService.h"

namespace kardelo::server {

namespace {

constexpr Milliseconds BOT_ARRIVAL_TIME = 1000;

} // namespace

Table::Table(LocalServer& server, ServerRoom& room, BotPool& bots, Random random, Stakes stakes, TablePlan plan)
    : GameRoom(server, room, bots, random), _stakes(stakes), _plan(std::move(plan))
{
    for (int count = 0; count < _plan.seatedBots; ++count)
        addBot();
    publish();
    if (_plan.isRunning)
        deal();
}

bool Table::welcomesCompany() const
{
    // A welcoming table has no password and no match, has somebody seated or expected, and has a
    // place for the newcomer, if need be one that a bot gives up.
    return _plan.password.isEmpty() && !_match && _phase <= Phase::CountDown &&
           (hasSeatedPerson() || !_guests.empty()) && (spareSeatCount() > 0 || !_company.botSeats().empty());
}

bool Table::expect(const QString& playerId, int seat, Milliseconds patience)
{
    if (_phase == Phase::Closed || _company.seatOf(playerId) != NO_SEAT)
        return false;
    const bool canMoveBot = !_match && _phase <= Phase::CountDown && !_company.botSeats().empty();
    // A bot makes way when it sits on the wanted seat. Otherwise, with no seat to spare, the last
    // bot goes, unless the player is a guest already and so has a place.
    if (canMoveBot && seat != NO_SEAT && std::ranges::count(_company.botSeats(), seat) > 0)
        removeBot(seat);
    else if (canMoveBot && spareSeatCount() == 0 && !_guests.contains(playerId))
        removeBot(_company.botSeats().back());

    const bool hasSeat = seat == NO_SEAT ? seatFor(playerId, NO_SEAT) != NO_SEAT : canSit(playerId, seat);
    if (hasSeat) {
        // NO_SEAT is stored too: such a guest holds a place but no particular seat. A repeated
        // call renews the seat and the patience.
        _guests[playerId].seat = seat;
        _guests[playerId].patience.startOnce(patience, {this, [this, playerId] { stopExpecting(playerId); }});
    }
    gather();
    return hasSeat;
}

void Table::stopExpecting(const QString& playerId)
{
    if (_guests.erase(playerId) > 0)
        gather();
}

void Table::arrive(Session& session, int offeredSeat)
{
    const QString& id = session.name();
    const bool isSolvent = canAfford(id);
    // This comes before the arrival, so that a person who follows a buddy has a place kept, even
    // if a bot must leave for it.
    if (isSolvent && !_company.client(id) && !_guests.contains(id) && welcomesCompany() && hasBuddyHere(id))
        expect(id);
    if (!_company.arrive(session))
        return;
    describeProgress(session);
    for (const Ref<Session>& other : _company.clients())
        _server.service<BuddyService>().makeTemporaryBuddies(id, other->name());
    publish();

    if (offeredSeat == NO_SEAT && _guests.contains(id))
        offeredSeat = _guests[id].seat;
    // Somebody short of chips may stay in the room but gives up a kept place.
    if (!isSolvent) {
        session.send("InsufficientChips");
        stopExpecting(id);
    } else if (offeredSeat != NO_SEAT || _plan.kind == RoomKind::Quick) {
        // A quick table seats newcomers unasked, at the planned seat if they can have it.
        // Elsewhere a client without an offered seat stays unseated until it sends gm.seataken.
        if (const int seat = seatFor(id, offeredSeat == NO_SEAT ? _plan.playerSeat : offeredSeat); seat != NO_SEAT)
            takeSeat(session, seat);
    }
}

void Table::serve(const Request& request)
{
    if (!_company.client(request.playerId()))
        return;
    if (request.command == "gm.seataken")
        takeSeat(*request.session, request.parameters.getInt("seatid"));
    else if (const int seat = _company.seatOf(request.playerId()); seat != NO_SEAT && _round)
        play(seat, request);
}

void Table::depart(Session& session)
{
    _company.depart(session);
    // Forgotten here, so that a player who comes back may sit again.
    _finished.erase(session.name());
    _server.service<BuddyService>().setVariables(session.name(), {});
    if (const int seat = _company.seatOf(session.name()); seat != NO_SEAT)
        vacate(seat, session.isConnected() ? "PlayerQuit" : "PlayerDisconnected");
    else
        stopExpecting(session.name());
}

void Table::close()
{
    // Bots do not play on in an empty room, but the stakes must not vanish with it.
    if (_match)
        _match->awardToLeader();
    endMatch();
    _phase = Phase::Closed;
    _timer.stop();
    _guests.clear();
    releaseBots();
}

/// The free seats that are kept for nobody.
int Table::spareSeatCount() const
{
    return _company.size() - int(_company.takenSeats().size() + _guests.size());
}

bool Table::canSit(const QString& playerId, int seat) const
{
    const bool isKeptForAnother = std::ranges::any_of(
        _guests, [&](const auto& guest) { return guest.first != playerId && guest.second.seat == seat; });
    // A guest's own place is already taken off the spare count, so a guest may sit even when
    // nothing is spare.
    return _phase != Phase::Closed && _company.isFree(seat) && !isKeptForAnother &&
           (_guests.contains(playerId) || spareSeatCount() > 0);
}

int Table::seatFor(const QString& playerId, int preferredSeat) const
{
    if (canSit(playerId, preferredSeat))
        return preferredSeat;
    for (int seat = 0; seat < _company.size(); ++seat) {
        if (canSit(playerId, seat))
            return seat;
    }
    return NO_SEAT;
}

bool Table::canAfford(const QString& playerId) const
{
    return _server.players().get(playerId).chips >= _stakes.bet;
}

bool Table::hasSeatedPerson() const
{
    // Bots are among the taken seats, so the two lists differ as soon as a person sits.
    return _company.takenSeats() != _company.botSeats();
}

bool Table::hasBuddyHere(const QString& playerId) const
{
    return std::ranges::any_of(_server.service<BuddyService>().permanentBuddies(playerId),
                               [&](const QString& buddy) { return bool(_company.client(buddy)); });
}

bool Table::hasBuddyInLobby(const QString& playerId) const
{
    return std::ranges::any_of(_server.service<BuddyService>().permanentBuddies(playerId),
                               [&](const QString& buddy) { return _server.rooms().isInLobby(buddy); });
}

void Table::takeSeat(Session& session, int seat)
{
    const QString& id = session.name();
    if (_company.seatOf(id) != NO_SEAT || _finished.contains(id) || !canSit(id, seat))
        return session.send("FailedToAdd");
    if (!canAfford(id)) {
        session.send("InsufficientChips");
        return session.send("FailedToAdd");
    }
    // If the guest entry stayed, spareSeatCount would count the player twice, as guest and as
    // seated.
    _guests.erase(id);
    _company.sit(seat, id);
    // With a buddy in the lobby, bots hold back to leave time for an invitation.
    _botsWaitUntil = hasBuddyInLobby(id) ? Clock::elapsed() + TIME_TO_INVITE : 0;
    gather();
}

void Table::addBot()
{
    // The seat of the first player goes last.
    for (int step = 0; step <= _company.size(); ++step) {
        // With six seats and 2 as the player's, the order is 0, 1, 3, 4, 5 and then 2. A bot is no
        // guest, so it needs a spare seat.
        const int seat = step < _company.size() ? step : _plan.playerSeat;
        if (step != _plan.playerSeat && canSit({}, seat))
            return seatBot(seat, _stakes.bet);
    }
}

void Table::removeBot(int seat)
{
    // Told before the seat is freed, as playerAt must still find the name there.
    _company.tellAll("PlayerQuit", {{"ExternalID", _company.playerAt(seat)}, {"SeatNo", seat}});
    freeSeat(seat);
}

/// Frees the seat of a player who has gone, and tells those who stay.
void Table::vacate(int seat, const char* notice)
{
    _company.tellAll(notice, {{"ExternalID", _company.playerAt(seat)}, {"SeatNo", seat}});
    freeSeat(seat);
    leaveGame(seat);
    gather();
}

/// Puts a client out of the room with a last word. Its departure frees its seat.
void Table::dismiss(const QString& playerId, const QString& notice, const TypedObject& parameters)
{
    if (const Ref<Session> session = _company.client(playerId)) {
        session->send(notice, parameters);
        _server.rooms().leave(*session);
    }
}

void Table::sendAway(int seat)
{
    const QString id = _company.playerAt(seat);
    if (_company.isBot(seat))
        removeBot(seat);
    else
        dismiss(id, "GameOverForPlayer", {{"FacebookID", id}, {"SeatNo", seat}});
}

/// Looks at the seats after any change and, unless a game is on, calls a bot, counts down or waits.
void Table::gather()
{
    if (_match || _phase > Phase::CountDown)
        return publish();
    // A full table lets a running countdown go on instead of starting it again.
    if (hasSeatedPerson() && _company.takenSeats().size() == std::size_t(_company.size()))
        return _phase == Phase::CountDown ? publish() : countDown(COUNT_DOWN_SECONDS);

    // Reached when a seat is free or no person sits; a running countdown is cancelled by this.
    enter(Phase::Gathering);
    if (hasSeatedPerson() && spareSeatCount() > 0) {
        // With ten seconds of invitation time left the wait is ten seconds; with none it is one.
        const Milliseconds wait = std::max(BOT_ARRIVAL_TIME, _botsWaitUntil - Clock::elapsed());
        // Bots come one at a time; the gather after each starts the next wait or, at a full table,
        // the countdown.
        _timer.startOnce(wait, {this, [this] {
                                    addBot();
                                    gather();
                                }});
    }
}

void Table::countDown(int seconds)
{
    // enter stops the timer, so it must come before the new start below.
    enter(Phase::CountDown);
    _dealTime = Clock::elapsed() + seconds * 1000;
    _company.tellAll("GameCountdownRunning", {{"Countdown", seconds}});
    _timer.startOnce(seconds * 1000, {this, &Table::deal});
}

void Table::enter(Phase phase)
{
    _phase = phase;
    _timer.stop();
    publish();
}

/// Brings the room list and the buddies of those present up to date.
void Table::publish()
{
    // The phase is asked first, so a closed table shows as closed even if a match were still set.
    const int status = _phase == Phase::Closed ? STATUS_CLOSED : _match ? STATUS_PLAYING : STATUS_WAITING;
    _server.rooms().updateRoom(*_room, [&](RoomSettings& settings) {
        settings.botCount = int(_company.botSeats().size());
        settings.variables.put("Status", status);
    });
    for (const Ref<Session>& session : _company.clients()) {
        const TypedObject details{{"RoomJoinedName", name()},
                                  {"BetAmount", _stakes.bet},
                                  {"IsSeated", _company.seatOf(session->name()) != NO_SEAT}};
        const TypedObject state{{"State", _phase == Phase::Closed ? "GameOver" : _match ? "Started" : "Waiting"}};
        _server.service<BuddyService>().setVariables(session->name(),
                                                     {{"RoomJoinedDetails", details}, {"GameState", state}});
    }
}

} // namespace kardelo::server
