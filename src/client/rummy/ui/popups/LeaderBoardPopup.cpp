/*
 * Builds the whole board in the constructor, from `GameData` and the current player, so an open
 * popup does not follow later changes. `listLeaders()` puts the other leaders into a scroll pane,
 * and `showOwnStanding()` fills the fixed row below with the same two helpers. The visibility of
 * that row is shared state: it starts hidden, `fillRow()` shows it, and the notice for unranked
 * players depends on the result.
 */
#include "client/rummy/ui/popups/LeaderBoardPopup.h"

#include "client/Global.h"
#include "client/generic/ui/GestureScrollPane.h"
#include "client/generic/utils/PGUtilities.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

namespace {

constexpr QRectF LIST_AREA(291, 216, 411, 196);
// The list area is 196 high and so shows 4.9 rows: four leaders fit, and from the fifth on the
// list is longer than its area.
constexpr double ROW_HEIGHT = 40;

constexpr std::pair<const char*, const char*> TEXTS[] = {
    {"title_txt", "leaderboard.title"},         {"player_label", "leaderboard.player"},
    {"gameWon_label", "leaderboard.games_won"}, {"chipsEarned_label", "leaderboard.chips_earned"},
    {"empty_txt", "leaderboard.empty"},         {"unranked_txt", "leaderboard.unranked"},
};

void fillRow(Sprite& row, int rank, const LeaderRow& leader)
{
    row.child<TextField>("pName_txt")->setText(leader.Name);
    row.child<TextField>("slNo_txt")->setText(QString::number(rank));
    row.child<TextField>("gameWon_txt")->setText(QString::number(leader.GamesWon));
    row.child<TextField>("chipsEarned_txt")->setText(PGUtilities::getMoneyString(leader.ChipsEarned));
    // Gold, silver and bronze; the jump stops at the plain last frame for everybody else.
    row.child<MovieClip>("medal")->gotoAndStop(rank);
    // This matters for the player's own row, which the constructor hides.
    row.setVisible(true);
}

void loadPicture(Sprite& row, const QString& id)
{
    showPicture(row.child<Sprite>("PlayerIcon.imgHolder"), GameData::getFacebookPath(id), PictureSize::Natural);
}

} // namespace

LeaderBoardPopup::LeaderBoardPopup()
    : RummyPopup(RummyEmbeddedAssets::Popup_LeaderBoard), _playerRank(_display->child<Sprite>("playerRank"))
{
    for (const auto& [path, key] : TEXTS)
        localise(path, key);
    onTap("close_btn", this, &LeaderBoardPopup::closeWithSound);
    // Has to come before `showOwnStanding()`, which reads the visibility to tell whether the row
    // was filled.
    _playerRank->setVisible(false);
    listLeaders();
    showOwnStanding();
    centerDesignOnScreen();
    centerAcrossWhenShown();
}

void LeaderBoardPopup::listLeaders()
{
    const auto& leaders = GameData::get().leaderBoardList;
    // Depends on the leaders sent, not on the rows drawn: if the player is the only leader, the
    // list shows one blank slot and no such text.
    _display->child("empty_txt")->setVisible(leaders.empty());

    // The player's own slot stays empty, and has to count for the list's length also when it is the first. The own
    // row below tells the player's standing, not the leader's values.
    const auto rows = make<Sprite>();
    rows->setName("rows");
    // The fill is fully transparent and only gives the sprite its size: three leaders make it 120
    // high, whichever slots hold a row.
    rows->graphics().beginFill(0, 0).drawRect(0, 0, LIST_AREA.width(), ROW_HEIGHT * leaders.size()).endFill();
    for (int index = 0; const LeaderRow& leader : leaders) {
        if (leader.FacebookID != Global::player()->FacebookID()) {
            const auto row = rows->addChild(RummyEmbeddedAssets::Popup_LeaderBoard_Item->create<Sprite>());
            row->setY(index * ROW_HEIGHT);
            loadPicture(*row, leader.FacebookID);
            fillRow(*row, index + 1, leader);
        }
        // Counts the skipped player too, so the others keep their true rank and position. With the
        // player in second place, the next leader still shows rank 3 at y 80.
        ++index;
    }

    _display->addChild(makeScrollPane(rows, LIST_AREA));
}

void LeaderBoardPopup::showOwnStanding()
{
    // Rank 0 is no standing, also for a player among the leaders.
    const Standing& standing = GameData::get().playerStanding;
    const Ref<Player> player = Global::player();
    if (standing.Rank > 0) {
        // The temporary row takes the ID and name from the player and the figures from the
        // standing. It is filled by position, so it relies on the order of the fields in
        // `LeaderRow`.
        fillRow(*_playerRank, standing.Rank,
                {player->FacebookID(), player->FacebookName(), standing.GamesWon, standing.ChipsEarned});
        loadPicture(*_playerRank, player->FacebookID());
    }
    // With rank 0 the row was never filled and is still hidden, so the notice appears in its
    // place.
    _display->child("unranked_txt")->setVisible(!_playerRank->visible());
}

} // namespace kardelo
