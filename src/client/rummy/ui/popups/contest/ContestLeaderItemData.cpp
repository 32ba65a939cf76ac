/*
 * Fills one row of the contest board: the constructor sets the name, the prize and the border that
 * marks the player's own row, and setPlace adds the number and its medal.
 */
#include "client/rummy/ui/popups/contest/ContestLeaderItemData.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/player/Player.h"
#include "runtime/display/TextField.h"

namespace kardelo {

ContestLeaderItemData::ContestLeaderItemData(const QString& playerId, const QString& playerName, int type)
    : KardeloSprite(RummyEmbeddedAssets::Popup_ContestLB_Item)
{
    _display->child<TextField>("name_txt")->setText(playerName);
    // Clip frames count from 1, so a type of 0 leaves the prize's picture on its present frame.
    if (type > 0)
        _display->child<MovieClip>("giftType_mc")->gotoAndStop(type);
    _display->child("highlightedBorder")->setVisible(playerId == Global::player()->FacebookID());
}

void ContestLeaderItemData::setPlace(int place)
{
    _display->child<TextField>("slNo_txt")->setText(QString::number(place));
    _display->child<MovieClip>("medal")->gotoAndStop(place);
}

} // namespace kardelo
