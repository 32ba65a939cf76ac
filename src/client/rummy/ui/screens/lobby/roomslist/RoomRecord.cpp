/*
 * Turns the server's rooms into plain records, leaving out the hidden ones. Bet, status and game
 * type come from room variables, which are used only if they exist and have the expected kind.
 */
#include "client/rummy/ui/screens/lobby/roomslist/RoomRecord.h"

#include "client/generic/utils/PGUtilities.h"
#include "client/rummy/externals/Communicator.h"
#include "runtime/room/Room.h"

namespace kardelo {

namespace {

constexpr auto GAME_TYPE = "GameTypeName";

const room::TypedValue* variable(const room::Room& room, const QString& name, room::TypedValue::Kind kind)
{
    const room::TypedValue* value = room.variables.find(name);
    return value && value->kind() == kind ? value : nullptr;
}

int numberOf(const room::Room& room, const QString& name)
{
    const room::TypedValue* value = variable(room, name, room::TypedValue::Kind::Int);
    // A `Bet` that is missing or sent as text reads as 0. A missing `Status` also gives 0, which
    // is not `STATUS_CLOSED`, so the room counts as open.
    return value ? value->asInt() : 0;
}

RoomRecord recordOf(const room::Room& room)
{
    const room::TypedValue* gameType = variable(room, GAME_TYPE, room::TypedValue::Kind::Text);
    return {.name = room.name,
            .bet = numberOf(room, "Bet"),
            .users = room.userCount,
            .capacity = room.maxUsers,
            .gameType = gameType ? gameType->asText() : GAME_TYPE,
            .id = room.id,
            .isPasswordProtected = room.isPasswordProtected,
            .status = numberOf(room, "Status")};
}

} // namespace

std::vector<RoomRecord> RoomRecord::readAll()
{
    auto rooms = Communicator::getInstance()->getRoomList();
    // The sort is stable, so rooms of one group keep the order in which the communicator lists
    // them.
    std::ranges::stable_sort(rooms, {}, &room::Room::groupId);
    std::vector<RoomRecord> records;
    for (const Ref<room::Room>& room : rooms) {
        if (!room->isHidden)
            records.push_back(recordOf(*room));
    }
    return records;
}

QString RoomRecord::betText() const
{
    return PGUtilities::getFullMoneyString(bet);
}

} // namespace kardelo
