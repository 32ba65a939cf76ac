/*
 * Brings players to tables. A request for a game is checked, matched with a waiting table or given
 * a new one, and answered with the name of a room; once the client is in that room, its arrival,
 * its moves and its leaving are passed to the game there. _gameRooms ties the two halves together:
 * it maps a room's name to its table or demo, is filled when one is opened, and loses the entry
 * when the room is removed.
 */
#include "localserver/tables/TableService.h"

#include "localserver/LocalServer.h"
#include "localserver/tables/DemoTable.h"

namespace kardelo::server {

namespace {

constexpr int HIGHEST_BET = 1'000'000;
/// A player is given a higher bet than the lowest only with chips for so many games.
constexpr int GAMES_AFFORDABLE = 4;

/// By `Stakes::length`.
struct GameType {
    const char* groupId;
    const char* name;
};
// The size of this array is also the limit that findTable() sets on the length, so an entry more
// makes another length playable.
constexpr std::array<GameType, 3> GAME_TYPES{{{"100", "Single Round"}, {"101", "101 Pool"}, {"201", "201 Pool"}}};

RoomSettings roomSettings(const QString& name, int size, Stakes stakes)
{
    // at() throws for a length that has no entry.
    const GameType& type = GAME_TYPES.at(stakes.length);
    return {.name = name,
            .groupId = type.groupId,
            .maxUsers = size,
            .variables = {{"Bet", stakes.bet}, {"GameTypeName", type.name}, {"Status", STATUS_WAITING}}};
}

// This only names the room. The client takes its seat later, with one of the two join commands.
void callTo(const GameRoom& room, const Session& session)
{
    session.send("RoomCreated", {{"RoomID", room.name()}});
}

} // namespace

TableService::TableService(LocalServer& server)
    : Service(server), _bots(server.players()), _random(server.options().seed)
{
    Commands& commands = server.commands();
    commands.on("findroom", {this, &TableService::onFindRoom});
    commands.on("PlayNow", {this, &TableService::onPlayNow});
    commands.on("DemoPlay", {this, &TableService::onDemoPlay});
    commands.on("lb.usersinroom", {this, &TableService::onUsersInRoom});
    // The two join commands differ only in the key under which the client sends the seat.
    commands.on("gm.joinme", {this, [this](const Request& request) { onArrival(request, "SeatNo"); }});
    commands.on("gm.qjoin", {this, [this](const Request& request) { onArrival(request, "seatid"); }});
    commands.on("gm.tolobby", {this, &TableService::onToLobby});
    // These share one handler, because the game room tells them apart by the command itself.
    for (const char* move :
         {"gm.seataken", "gm.cardpicked", "gm.cardiscard", "gm.dropme", "gm.initshow", "gm.declare", "gm.demosort"})
        commands.on(move, {this, &TableService::onMove});
}

Ref<Table> TableService::open(Stakes stakes, const TablePlan& plan)
{
    // The room comes first, since the table is built on it and is filed under its name.
    RoomSettings settings = roomSettings(newRoomName(plan.kind), plan.size, stakes);
    settings.password = plan.password;
    const Ref<ServerRoom> room = server().rooms().createRoom(settings);
    const auto table = make<Table>(server(), *room, _bots, _random.branch(), stakes, plan);
    _gameRooms[room->name()] = table;
    return table;
}

Ref<Table> TableService::openFor(const QStringList& playerIds, Stakes stakes)
{
    // One player gets a table for two, and seven would get a table for five. An arranged plan
    // replaces all of this, the size included.
    TablePlan plan{.size = std::clamp(int(playerIds.size()), TablePlan::SMALLEST, TablePlan::LARGEST)};
    if (!_arranged.empty()) {
        plan = _arranged.front();
        _arranged.pop_front();
    }
    const Ref<Table> table = open(stakes, plan);
    for (const QString& id : playerIds) {
        // The seat is kept before the call goes out, so that it is already held when the player
        // arrives.
        table->expect(id);
        callTo(*table, *server().rooms().session(id));
    }
    return table;
}

Ref<Table> TableService::tableNamed(const QString& roomName) const
{
    return gameRoom(server().rooms().room(roomName)).as<Table>();
}

Ref<Table> TableService::tableOf(const QString& playerId) const
{
    const Ref<Session> session = server().rooms().session(playerId);
    return session ? gameRoom(session->room()).as<Table>() : nullptr;
}

// The pointer leads into a game room that _gameRooms keeps alive, so it must not be held beyond
// the removal of that room.
const Company* TableService::companyOf(const QString& playerId) const
{
    const Ref<Session> session = server().rooms().session(playerId);
    const Ref<GameRoom> game = session ? gameRoom(session->room()) : nullptr;
    return game ? &game->company() : nullptr;
}

void TableService::tellThoseWhoSee(const QString& playerId, const QString& command, const TypedObject& parameters) const
{
    for (const auto& [name, game] : _gameRooms) {
        if (game->company().seatOf(playerId) != NO_SEAT)
            game->company().tellAll(command, parameters);
    }
}

// A room without a game, such as the lobby, is passed over.
void TableService::leftRoom(Session& session, ServerRoom& room)
{
    if (const Ref<GameRoom> game = gameRoom(&room))
        game->depart(session);
}

void TableService::roomRemoved(ServerRoom& room)
{
    // The entry is taken out before close() runs, so nothing that closing sets off can find the
    // table by its room. The extracted node keeps the table alive until the end of this block.
    if (const auto removed = _gameRooms.extract(room.name()))
        removed.mapped()->close();
}

void TableService::onFindRoom(const Request& request)
{
    std::vector<int> bets;
    for (const TypedValue& bet : request.parameters.getArray("stakeValues"))
        bets.push_back(bet.asInt());
    findTable(*request.session, bets, request.parameters.getInt("timetospend"));
}

void TableService::onPlayNow(const Request& request)
{
    // A single bet, and length 0 for a single round.
    findTable(*request.session, {request.parameters.getInt("Chips")}, 0);
}

void TableService::onDemoPlay(const Request& request)
{
    // Each request opens a demo of its own. The room is hidden, so onUsersInRoom() reports nobody
    // in it, and waitingTable() passes it over because it holds no Table.
    RoomSettings settings = roomSettings(newRoomName(RoomKind::Quick), TablePlan::SMALLEST, {DemoTable::PRIZE});
    settings.isHidden = true;
    const Ref<ServerRoom> room = server().rooms().createRoom(settings);
    const auto demo = make<DemoTable>(server(), *room, _bots, _random.branch());
    _gameRooms[room->name()] = demo;
    callTo(*demo, *request.session);
}

void TableService::onUsersInRoom(const Request& request)
{
    const auto& rooms = server().rooms().allRooms();
    const auto room = std::ranges::find(rooms, request.parameters.getInt("RoomID"), &ServerRoom::id);
    // A room may close while the request is on its way, so one that is not listed just has nobody in it.
    const Ref<GameRoom> game = room != rooms.end() && !(*room)->settings().isHidden ? gameRoom(*room) : nullptr;

    // Stays empty for a room that is unlisted, hidden or without a game; the client gets an answer
    // in each case.
    TypedArray players;
    for (const int seat : game ? game->company().takenSeats() : std::vector<int>()) {
        const PlayerRecord player = server().players().get(game->company().playerAt(seat));
        players.add(TypedObject{
            {"FacebookID", player.id}, {"Name", player.name}, {"Chips", int(player.chips)}, {"Level", player.level}});
    }
    request.answer("PlayersInRoom", {{"Players", players}});
}

void TableService::onArrival(const Request& request, const char* seatKey)
{
    if (const Ref<GameRoom> game = gameRoom(request.session->room()))
        game->arrive(*request.session, request.parameters.getInt(seatKey));
}

void TableService::onMove(const Request& request)
{
    // A move from somebody who is in no game room is dropped without an answer.
    if (const Ref<GameRoom> game = gameRoom(request.session->room()))
        game->serve(request);
}

void TableService::onToLobby(const Request& request)
{
    // A client that was put out of its room, or whose room has closed, may ask this too. It waits for the answer all
    // the same, which then names no seat.
    const Ref<GameRoom> game = gameRoom(request.session->room());
    // The seat has to be read before the player leaves the room, because leftRoom() then makes the
    // game let go of it.
    const int seat = game ? game->company().seatOf(request.playerId()) : NO_SEAT;
    request.answer("PlayerQuit", {{"ExternalID", request.playerId()}, {"SeatNo", seat}});
    if (game)
        server().rooms().leave(*request.session);
}

// The bets pass two filters: what the player can pay at all decides which waiting tables will do,
// and a stricter rule applies when a new table is opened.
void TableService::findTable(const Session& session, std::vector<int> bets, int length)
{
    const auto isOutOfRange = [](int bet) { return bet < 1 || bet > HIGHEST_BET; };
    // One bet out of range refuses the whole request, whereas a bet that is merely too high for
    // the player is dropped from the list below.
    if (bets.empty() || std::ranges::any_of(bets, isOutOfRange) || length < 0 || length >= int(GAME_TYPES.size()))
        throw Error("No such game is played here");
    const qint64 chips = server().players().get(session.name()).chips;
    std::erase_if(bets, [&](int bet) { return bet > chips; });
    if (bets.empty())
        return session.send("InsufficientChips");

    // An arranged table is played for this bet, and it is also the one that the stricter filter
    // never removes.
    const int lowestBet = std::ranges::min(bets);
    if (!_arranged.empty()) {
        openFor({session.name()}, {lowestBet, length});
        return;
    }
    Ref<Table> table = waitingTable(bets, length);
    // The table found may still have no seat to keep for this player, and then a new one is opened
    // as if none had been found.
    if (!table || !table->expect(session.name())) {
        // With 3,000 chips and bets of 250, 500 and 1,000, the last goes, since four games would
        // cost 4,000. The lowest bet stays whatever it costs, so there is something left to pick
        // from. The limit on bets keeps the product at 4,000,000 or less, well within an int.
        std::erase_if(bets, [&](int bet) { return bet != lowestBet && bet * GAMES_AFFORDABLE > chips; });
        const int bet = _random.pick(bets);
        table = open({bet, length}, drawUpPlan(length));
        table->expect(session.name());
    }
    callTo(*table, session);
}

Ref<Table> TableService::waitingTable(const std::vector<int>& bets, int length) const
{
    // The map is sorted by room name, so the first match in that order is taken, not the oldest
    // table or the fullest.
    for (const auto& [name, game] : _gameRooms) {
        const Ref<Table> table = game.as<Table>();
        if (table && table->stakes().length == length && std::ranges::count(bets, table->stakes().bet) > 0 &&
            table->welcomesCompany())
            return table;
    }
    return nullptr;
}

TablePlan TableService::drawUpPlan(int length)
{
    TablePlan plan;
    // Gives 2 to 5 seats. A table for two then starts without bots, and a table for five with at
    // most three.
    plan.size = TablePlan::SMALLEST + _random.below(TablePlan::LARGEST - TablePlan::SMALLEST + 1);
    // The client takes every room of the other two kinds for a single round.
    plan.kind = length > 0 ? RoomKind::Named : _random.pick<RoomKind>({RoomKind::Quick, RoomKind::PickSeat});
    // Two seats stay free: one for the player, and one for a second device.
    plan.seatedBots = _random.below(plan.size - 1);
    return plan;
}

// Gives null both for no room and for a room without a game, so callers need a single test.
Ref<GameRoom> TableService::gameRoom(const Ref<ServerRoom>& room) const
{
    const auto found = room ? _gameRooms.find(room->name()) : _gameRooms.end();
    return found == _gameRooms.end() ? nullptr : found->second;
}

QString TableService::newRoomName(RoomKind kind)
{
    // Must be in the order of RoomKind, whose value is the index. All kinds share one counter,
    // which is raised before use: the first room may be "I101" and the next "Table 102", and no
    // number comes twice.
    constexpr std::array PREFIXES{"I", "A", "Table "};
    return PREFIXES[int(kind)] + QString::number(++_lastRoomNumber);
}

} // namespace kardelo::server
