/*
 * Shows one room's texts and seats as they are when the popup is built, and asks the server to
 * join that room by name. Opening one closes the one before, through a weak reference that does
 * not keep a popup alive. A tap on the join button goes through `GameplayGate` to `join`, which
 * sends the request unless `GameData::isJoinRoomClicked` is already set.
 */
#include "client/rummy/ui/screens/lobby/roomdetails/RoomDetailsPopup.h"

#include "client/Global.h"
#include "client/generic/utils/PGUtilities.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/controllers/GameplayGate.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/player/Player.h"

namespace kardelo {

namespace {

constexpr int SEAT_COUNT = 5;
constexpr int SEAT_FREE = 1;
constexpr int SEAT_TAKEN = 2;

Static<WeakRef<RoomDetailsPopup>> latest;

} // namespace

void RoomDetailsPopup::closePopup()
{
    if (*latest)
        (*latest)->close();
}

RoomDetailsPopup::RoomDetailsPopup(const RoomRecord& room)
    : RummyPopup(bundled(RummyAssets::ROOM_DETAILS_POPUP)), _roomName(room.name)
{
    // Has to come before `latest` is set, or the new popup would close itself.
    closePopup();
    *latest = this;
    showTexts(room);
    showSeats(room);
    onTap("btnQuit", this, &RoomDetailsPopup::close);
    onTap("btnJoin", this, &RoomDetailsPopup::onJoinTapped);
    placeAtScreenCenter();
}

void RoomDetailsPopup::showTexts(const RoomRecord& room)
{
    const std::pair<const char*, QString> values[] = {
        {"txtRoomName", room.name},
        {"txtRoomInfo", room.name},
        {"txtGameType", room.gameType},
        {"txtBetAmount", room.betText()},
        {"txtChips", PGUtilities::getFullMoneyString(Global::player()->Chips())},
        {"txtGold", PGUtilities::getFullMoneyString(Global::player()->GoldBars())},
    };
    for (const auto& [field, text] : values)
        _display->child<TextField>(field)->setText(text);
    localise("bet_label", "bet_amount_label");
    localise("balance_label", "room_details.balance");
    localise("btnJoin", "join_btn");
}

void RoomDetailsPopup::showSeats(const RoomRecord& room)
{
    for (int index = 0; index < SEAT_COUNT; ++index) {
        const auto seat = _display->child<MovieClip>("seat" + QString::number(index));
        // With 2 users and a capacity of 4, seats 0 and 1 are taken, 2 and 3 are free and seat 4
        // is hidden.
        seat->gotoAndStop(index < room.users ? SEAT_TAKEN : SEAT_FREE);
        seat->setVisible(index < room.capacity);
    }
}

void RoomDetailsPopup::onJoinTapped()
{
    GameplayGate::whenLoaded({this, &RoomDetailsPopup::join});
}

void RoomDetailsPopup::join()
{
    // The exchange tests and sets the flag in one step, so a second tap sends nothing while the
    // flag stands.
    if (!std::exchange(GameData::get().isJoinRoomClicked, true))
        Communicator::getInstance()->sendRequest(JoinGameRoomRequest(_roomName, true));
}

} // namespace kardelo
