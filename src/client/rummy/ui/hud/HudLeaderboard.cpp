/*
 * Builds the strip once, in the constructor, from what `GameData` holds at that moment, so a later
 * change of the data does not reach a strip that already exists. Each leader becomes an item from
 * `makeItem()`, the items stand side by side in one sprite, and a horizontal scroll pane of the
 * size of the designed area shows that sprite.
 */
#include "client/rummy/ui/hud/HudLeaderboard.h"

#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/TextField.h"

namespace kardelo {

HudLeaderboard::HudLeaderboard() : KardeloSprite(RummyEmbeddedAssets::Hud_Leaderboard_MC)
{
    _display->child<TextField>("rank_txt")->setText(QString::number(GameData::get().playerStanding.Rank));

    const auto strip = make<Sprite>();
    for (const LeaderRow& leader : GameData::get().leaderBoardList) {
        // The child count before the add is the new item's index: the first leader gets place 1 at
        // x 0, the third gets place 3 at twice the item's width.
        const int index = strip->numChildren();
        const auto item = strip->addChild(makeItem(leader, index + 1));
        item->setX(index * item->width());
    }

    const auto area = _display->child<Sprite>("area");
    const auto pane = make<GestureScrollPane>(GestureScrollPane::TYPE_HORIZONTAL);
    pane->setArea(area->width(), area->height());
    pane->setSource(strip);
    area->addChild(pane);
}

Ref<Sprite> HudLeaderboard::makeItem(const LeaderRow& leader, int place)
{
    const auto item = RummyEmbeddedAssets::Hud_Leaderboard_Item->create<Sprite>();
    item->child<TextField>("place_txt")->setText(QString::number(place));
    showPicture(item->child<Sprite>("image"), GameData::getFacebookPath(leader.FacebookID));
    // The event carries the same button name whichever leader is tapped, so the listener learns
    // only that the board is wanted.
    item->addEventListener(PointerEvent::TAP, this,
                           [this] { RummyController::raiseHudEvent("kingOfTheDay_btn", this); });
    return item;
}

} // namespace kardelo
