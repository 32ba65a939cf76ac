/*
 * Fills one row from a record when it is built, and later changes only the player count. The row
 * keeps its own copy of the record, which the filters read and which goes to the details popup on
 * a tap.
 */
#include "client/rummy/ui/screens/lobby/roomslist/RoomItem.h"

#include "client/common/controllers/PopupController.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/screens/lobby/roomdetails/RoomDetailsPopup.h"

namespace kardelo {

RoomItem::RoomItem(RoomRecord room)
    : KardeloSprite(RummyAssetManager::getInstance()->getAssetClass(RummyAssets::ROOM_LIST_ITEM)),
      _room(std::move(room))
{
    _display->child<TextField>("roomName_txt")->setText(_room.name);
    _display->child<TextField>("bet_txt")->setText(_room.betText());
    _display->child<TextField>("gameType_txt")->setText(_room.gameType);
    _display->child("lock")->setVisible(_room.isPasswordProtected);
    showPlayers();

    const auto join = _display->child<Button>("joinBtn");
    const auto watch = _display->child<Button>("watchBtn");
    LocaleManager::getInstance()->setButtonText(join, "join_btn");
    LocaleManager::getInstance()->setButtonText(watch, "room_list.watch");
    // Decided once: `update` does not look at the status, so the button stays as it is until the
    // row is rebuilt.
    join->setVisible(_room.status != RoomRecord::STATUS_CLOSED);
    join->addEventListener(PointerEvent::TAP, this, &RoomItem::onJoinTapped);
    watch->setVisible(false);
}

void RoomItem::update(const RoomRecord& room)
{
    // The room list calls this on every frame, so an unchanged count, such as 2/6 again, leaves
    // the text field alone.
    if (room.users == _room.users && room.capacity == _room.capacity)
        return;
    _room.users = room.users;
    _room.capacity = room.capacity;
    showPlayers();
}

void RoomItem::showPlayers()
{
    _display->child<TextField>("players_txt")->setText(QString("%1/%2").arg(_room.users).arg(_room.capacity));
}

void RoomItem::onJoinTapped()
{
    // Once `RoomDetailsPopup::join` has set the flag, taps open no further popup while it stands.
    if (!GameData::get().isJoinRoomClicked)
        PopupController::getInstance()->add(make<RoomDetailsPopup>(_room), true);
}

} // namespace kardelo
