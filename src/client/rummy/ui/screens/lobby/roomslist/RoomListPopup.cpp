/*
 * Wraps the room list in a popup and hides the lobby while it is open. A weak reference marks the
 * open popup, and the constructor closes the old one before it takes its place.
 */
#include "client/rummy/ui/screens/lobby/roomslist/RoomListPopup.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/screens/lobby/LobbyScreenMobile.h"
#include "client/rummy/ui/screens/lobby/roomslist/RoomsList.h"

namespace kardelo {

namespace {

Static<WeakRef<RoomListPopup>> openList;

void showLobby(bool visible)
{
    if (const auto lobby = Global::get().ui->lobbyScreen())
        lobby->setVisible(visible);
}

} // namespace

void RoomListPopup::closePopup()
{
    if (*openList)
        (*openList)->close();
}

RoomListPopup::RoomListPopup() : RummyPopup(bundled(RummyAssets::ROOM_LIST_SCREEN))
{
    closePopup();
    *openList = this;
    // Comes after `closePopup`, since closing an older list shows the lobby again.
    showLobby(false);

    onTap("roomList.btnClose", this, &RoomListPopup::close);
    _list = make<RoomsList>(_display->child<Sprite>("roomList"));
    const auto platform = PlatformDetails::getInstance();
    _display->child("bg")->scaleBy(platform->maximumScale() / platform->minimumScale());
    placeAtScreenCenter();
}

void RoomListPopup::close()
{
    RummyPopup::close();
    // A second call stops here, so the list is cleaned up and the lobby shown only once.
    if (*openList != this)
        return;
    *openList = nullptr;
    _list->cleanUp();
    showLobby(true);
}

} // namespace kardelo
