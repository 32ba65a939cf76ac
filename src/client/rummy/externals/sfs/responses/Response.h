#pragma once

#include "client/rummy/events/RummyEvent.h"
#include "runtime/room/TypedObject.h"

#include <span>
#include <vector>

namespace kardelo {

namespace room {
class RoomClient;
}
class RummyRequest;
class SmartFoxClient;
struct GiftInfo;

/// One answer or push of the game server, as a row of the response table sees it.
///
/// Reading a key that is absent or of another kind throws, which drops the response. So that nothing is left half
/// done, a row reads all that it needs before it changes, sends or raises anything.
class Response {
public:
    using Handler = void (*)(const Response&);

    struct Row {
        const char* command;
        Handler handle;
    };

    /// Null for a command that the table does not know.
    static Handler handlerOf(const QString& command);

    Response(SmartFoxClient& client, const room::TypedObject& keys) : keys(keys), client(client) {}

    void raise(const Event& event) const;
    /// Raises an event without a payload.
    void raise(const char* type) const { raise(RummyEvent(type)); }
    void send(const RummyRequest& request) const;
    room::RoomClient& server() const;
    /// Ends the attempt to join a room as a refusal of the room server does.
    void failRoomJoin() const;

    const room::TypedObject& keys;
    SmartFoxClient& client;
};

/// The sections of the table, each in the file of its name.
std::span<const Response::Row> seatResponses();
std::span<const Response::Row> playResponses();
std::span<const Response::Row> playerResponses();
std::span<const Response::Row> economyResponses();
std::span<const Response::Row> lobbyResponses();

/// The row of a command that has no keys and only raises an event of class `E`.
template<class E>
void raiseNew(const Response& response)
{
    response.raise(E());
}

/// What `read` makes of each object of an array, in order.
template<class Read>
auto readEach(const room::TypedArray& array, Read read)
{
    std::vector<decltype(read(room::TypedObject()))> items;
    for (const room::TypedValue& item : array)
        items.push_back(read(item.asObject()));
    return items;
}

/// The number of a level or a round. The game counts on from these, so one that is negative or absurd throws.
int readOrdinal(const room::TypedObject& keys, const QString& key);

/// The int that each object of an array has under `key`.
std::vector<int> readEachInt(const room::TypedArray& array, const QString& key);

/// The address of a gift's picture; the gift's category is under "CategoryName".
QString readGiftPath(const room::TypedObject& keys, const QString& imageKey);

/// The gifts that the player owns, from the array "Gifts".
std::vector<GiftInfo> readInventory(const room::TypedObject& keys);

/// The signed-in player's id.
QString ownId();

} // namespace kardelo
