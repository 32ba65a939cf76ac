/*
 * Collects a password and sends it with the room's id in a join request. OK passes through the
 * gameplay gate first, and the request is sent from the callback given to it. Nothing here closes
 * the popup after OK, so another attempt can follow.
 */
#include "client/rummy/ui/popups/RoomPasswordPopup.h"

#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/controllers/GameplayGate.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"

namespace kardelo {

namespace {

constexpr QPointF PLACE{184, 309};

} // namespace

RoomPasswordPopup::RoomPasswordPopup(QString roomId)
    : RummyPopup(RummyEmbeddedAssets::Popup_RoomPassword),
      _roomId(std::move(roomId)),
      _password(_display->child<TextField>("enterPassword_txt")),
      _error(_display->child<TextField>("wrongPwd_txt"))
{
    setPosition(PLACE);
    // When the popup is shown, the clip is moved to the middle of the screen, so the x of PLACE
    // does not decide where it ends up.
    centerAcrossWhenShown();
    localise("password_title", "password_title");
    localise("password_prompt", "password_prompt");
    localise("ok_btn", "password_ok_btn");

    onTap("enterPassword_txt", this, &RoomPasswordPopup::onFieldTapped);
    onTap("ok_btn", this, &RoomPasswordPopup::onOk);
    onTap("close_btn", this, &RoomPasswordPopup::onClose);
}

void RoomPasswordPopup::onFieldTapped()
{
    playButtonSound();
    _password->setText({});
    _error->setText({});
}

void RoomPasswordPopup::onOk()
{
    playButtonSound();
    _error->setText({});
    GameplayGate::whenLoaded({this, &RoomPasswordPopup::join});
}

void RoomPasswordPopup::join()
{
    // The field is read when the gate calls back, not when OK is tapped. An empty password is sent
    // as it is.
    Communicator::getInstance()->sendRequest(JoinGameRoomRequest(_roomId, false, _password->text()));
}

void RoomPasswordPopup::onClose()
{
    playButtonSound();
    // Raised before the close, because a bubbling event needs the popup's parents to travel
    // through.
    raiseForControl(GameEvent::HUD_REMOVE_EVENT, "close_btn");
    close();
}

} // namespace kardelo
