/*
 * Requests the players of one room and fills a grid of six slots with the answer. The constructor
 * builds the empty slots, listens on the shared `Communicator` and then sends the request. The
 * first answer fills the slots and ends the listening, and `cleanUp` ends it too, for a panel that
 * goes before its answer comes.
 */
#include "client/rummy/ui/screens/lobby/roomdetails/RoomDetails.h"

#include "client/generic/utils/PGUtilities.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/LobbyEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/RoomRequests.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr int SLOTS_PER_ROW = 3;
constexpr int FILLED_FRAME = 2;

} // namespace

RoomPlayerDetails::RoomPlayerDetails() : KardeloSprite(RummyEmbeddedAssets::LobbyScreen_RoomDetailsMc_Slot) {}

void RoomPlayerDetails::show(const RoomPlayer& player)
{
    clip()->gotoAndStop(FILLED_FRAME);
    _display->child<TextField>("name_txt")->setText(player.Name);
    _display->child<TextField>("chips_txt")->setText("$ " + PGUtilities::getMoneyString(player.Chips));
    showPicture(_display->child<Sprite>("PlayerIcon.imgHolder"), GameData::getFacebookPath(player.FacebookID),
                PictureSize::Natural);
}

RoomDetails::RoomDetails(int roomId) : KardeloSprite(RummyEmbeddedAssets::LobbyScreen_RoomDetailsMc)
{
    for (int index = 0; auto& slot : _slots) {
        slot = _display->child<Sprite>("slots")->addChild(make<RoomPlayerDetails>());
        // Index 4 gives row 1 and column 1, so the six slots stand in two rows of three.
        const auto [row, column] = std::div(index++, SLOTS_PER_ROW);
        slot->setPosition(slot->width() * column, slot->height() * row);
    }
    // Listening starts before the request goes out, so the answer cannot arrive unheard.
    Communicator::getInstance()->addEventListener(RummyEvent::PLAYERS_IN_ROOM, this, &RoomDetails::onPlayers);
    Communicator::getInstance()->sendRequest(GetRoomDetailsRequest(roomId));
}

void RoomDetails::cleanUp()
{
    Communicator::getInstance()->removeEventListeners(this);
    KardeloSprite::cleanUp();
}

void RoomDetails::onPlayers(const PlayersInRoomEvent& event)
{
    // An answer does not name its room, so any later one belongs to another panel.
    Communicator::getInstance()->removeEventListeners(this);
    const auto& players = event.RoomPlayers();
    // Four players fill slots 0 to 3 and leave the last two as they were built. Players beyond the
    // sixth are not shown.
    for (size_t index = 0; index < std::min(players.size(), _slots.size()); ++index)
        _slots[index]->show(players[index]);
}

} // namespace kardelo
