#pragma once

#include "localserver/tables/Table.h"

#include <deque>

namespace kardelo::server {

/// Finds and opens tables, and hands each "gm." request to the table at which its sender is.
class TableService : public Service {
public:
    explicit TableService(LocalServer& server);

    /// The next table that a player asks for is a new one, with this plan and the lowest stake that was asked for.
    void arrangeNext(TablePlan plan) { _arranged.push_back(std::move(plan)); }

    /// Opens a table in a room of its own, which is removed when nobody comes.
    Ref<Table> open(Stakes stakes, const TablePlan& plan);
    /// Opens a table just for these players, who must be online, and calls them to it.
    Ref<Table> openFor(const QStringList& playerIds, Stakes stakes = {});

    /// Empty when there is no such room, or the demo runs in it.
    Ref<Table> tableNamed(const QString& roomName) const;
    /// The table in whose room a player is, seated or not; empty when there is none.
    Ref<Table> tableOf(const QString& playerId) const;
    /// Those who are in the same room as a player, be it a table or the demo; null in the lobby.
    const Company* companyOf(const QString& playerId) const;
    /// Sends a response to everybody at each table where a player is seated. A bot may sit at several.
    void tellThoseWhoSee(const QString& playerId, const QString& command, const TypedObject& parameters) const;

    void leftRoom(Session& session, ServerRoom& room) override;
    void roomRemoved(ServerRoom& room) override;

private:
    void onFindRoom(const Request& request);
    void onPlayNow(const Request& request);
    void onDemoPlay(const Request& request);
    void onUsersInRoom(const Request& request);
    void onArrival(const Request& request, const char* seatKey);
    void onMove(const Request& request);
    void onToLobby(const Request& request);

    void findTable(const Session& session, std::vector<int> bets, int length);
    Ref<Table> waitingTable(const std::vector<int>& bets, int length) const;
    TablePlan drawUpPlan(int length);
    Ref<GameRoom> gameRoom(const Ref<ServerRoom>& room) const;
    QString newRoomName(RoomKind kind);

    BotPool _bots;
    Random _random;
    std::deque<TablePlan> _arranged;
    std::map<QString, Ref<GameRoom>> _gameRooms;
    int _lastRoomNumber = 100;
};

} // namespace kardelo::server
