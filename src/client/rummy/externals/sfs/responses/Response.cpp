/*
 * Matches a server command to its handler and gives the handlers what they share: ways to raise
 * events, send requests and reach the room server, and readers that turn message keys into values.
 * A handler receives a Response, reads from its keys and then acts through its client.
 */
#include "client/rummy/externals/sfs/responses/Response.h"

#include "client/Global.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/player/Player.h"
#include "runtime/room/RoomClient.h"

namespace kardelo {

Response::Handler Response::handlerOf(const QString& command)
{
    // The match is exact, letter case included, and the first one in this order of sections wins,
    // so a command listed twice reaches only the earlier row.
    for (const auto section :
         {playResponses(), seatResponses(), playerResponses(), economyResponses(), lobbyResponses()}) {
        for (const Row& row : section) {
            if (command == QLatin1String(row.command))
                return row.handle;
        }
    }
    return nullptr;
}

void Response::raise(const Event& event) const
{
    client.dispatchEvent(event);
}

void Response::send(const RummyRequest& request) const
{
    client.sendRequest(request);
}

room::RoomClient& Response::server() const
{
    return *client._server;
}

void Response::failRoomJoin() const
{
    client.handleRoomJoinError();
}

int readOrdinal(const room::TypedObject& keys, const QString& key)
{
    constexpr int HIGHEST = 1'000'000;
    const int number = keys.getInt(key);
    // Both ends are allowed: 0 and 1,000,000 pass, while -1 and 1,000,001 throw.
    if (number < 0 || number > HIGHEST)
        throw Error(QString("\"%1\" cannot be %2").arg(key).arg(number));
    return number;
}

std::vector<int> readEachInt(const room::TypedArray& array, const QString& key)
{
    return readEach(array, [&](const room::TypedObject& row) { return row.getInt(key); });
}

QString readGiftPath(const room::TypedObject& keys, const QString& imageKey)
{
    // Only the category is lower-cased; the image name is passed on as it came.
    return GameData::getGiftPath(keys.getText(imageKey), keys.getText("CategoryName").toLower());
}

std::vector<GiftInfo> readInventory(const room::TypedObject& keys)
{
    return readEach(keys.getArray("Gifts"), [](const room::TypedObject& row) {
        // Designated initialisers have to follow the order in which GiftInfo declares its fields.
        return GiftInfo{
            .ImageName = row.getText("Image"),
            .RealName = row.getText("Name"),
            .GiftID = row.getText("GiftID"),
            .CategoryName = row.getText("CategoryName"),
            .CategoryID = row.getInt("CategoryID"),
            .Count = row.getInt("Count"),
        };
    });
}

QString ownId()
{
    return Global::player()->FacebookID();
}

} // namespace kardelo
