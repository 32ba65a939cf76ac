/*
 * Lists the entrants in the order given and puts the first one up as the winner, so the list must
 * arrive ranked. The constructor builds the rows before the scrollbar, because whether there is
 * anything to scroll depends on their total height. Scrolling then moves the rows themselves
 * within the holder, by a share of the height that does not fit.
 */
#include "client/rummy/ui/popups/contest/ContestLeaderBoardPopup.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/popups/contest/ContestLeaderItemData.h"
#include "client/rummy/ui/utils/Scrollbar.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

namespace {

constexpr int LISTED_ENTRANTS = 30;
constexpr QPointF SCROLLBAR_PLACE(612.45, 357);

} // namespace

ContestLeaderBoardPopup::ContestLeaderBoardPopup(const std::vector<ContestLeaderInfo>& entrants)
    : RummyPopup(RummyEmbeddedAssets::Popup_ContestLB), _itemHolder(_display->child<Sprite>("itemHolder"))
{
    localise("title_txt", "contest.title");
    localise("empty_txt", "contest.empty");
    _display->child("empty_txt")->setVisible(entrants.empty());
    onTap("close_btn", this, &ContestLeaderBoardPopup::close);
    if (!entrants.empty())
        showWinner(entrants.front());
    addRows(entrants);
    addScrollbar();
    centerDesignOnScreen();
    centerAcrossWhenShown();
}

void ContestLeaderBoardPopup::close()
{
    // The list is emptied before the rows are removed, so a call made meanwhile finds none left.
    for (const auto& row : std::exchange(_rows, {}))
        row->removeFromParent();
    _scrollbar->cleanUp();
    RummyPopup::close();
}

void ContestLeaderBoardPopup::showWinner(const ContestLeaderInfo& winner)
{
    _display->child<TextField>("winner_txt")->setText(winner.PlayerName);
    showPicture(_display->child<Sprite>("PlayerIcon.imgHolder"), GameData::getFacebookPath(winner.FacebookID),
                PictureSize::Natural);
}

void ContestLeaderBoardPopup::addRows(const std::vector<ContestLeaderInfo>& entrants)
{
    // The first 30 entrants get rows. After them, the search goes on for the player's own entry,
    // which is added with its true place, such as 47, and ends the loop. A player among the first
    // 30 is listed there as winner or runner-up, without the own-entry type.
    for (int place = 0; const ContestLeaderInfo& entrant : entrants) {
        if (++place <= LISTED_ENTRANTS)
            addRow(entrant, place, place == 1 ? ContestLeaderItemData::WINNER : ContestLeaderItemData::RUNNER_UP);
        else if (entrant.FacebookID == Global::player()->FacebookID())
            return addRow(entrant, place, ContestLeaderItemData::OWN_ENTRY);
    }
}

void ContestLeaderBoardPopup::addRow(const ContestLeaderInfo& entrant, int place, int type)
{
    const auto row = _itemHolder->addChild(make<ContestLeaderItemData>(entrant.FacebookID, entrant.PlayerName, type));
    row->setPlace(place);
    // The new row is not yet in _rows, so the size is its index: with rows 40 high, the third one
    // lands at 2 * 40 = 80.
    row->setY(row->height() * _rows.size());
    _rows.push_back(row);

    const auto background = _itemHolder->child("bg");
    background->setHeight(background->height() + row->height());
}

void ContestLeaderBoardPopup::addScrollbar()
{
    // The pieces are hidden when everything fits, but the scrollbar is still created, and close()
    // relies on that.
    for (const char* piece : {"bar_mc", "seeker_mc"})
        _itemHolder->child(piece)->setVisible(overflow() > 0);
    _scrollbar = _display->addChild(make<Scrollbar>(_itemHolder));
    _scrollbar->setPosition(SCROLLBAR_PLACE);
    _scrollbar->addEventListener(Scrollbar::SCROLL_STOP, this, &ContestLeaderBoardPopup::onScroll);
}

void ContestLeaderBoardPopup::onScroll(const GameEvent& event)
{
    // With 31 rows of 40 and a track of 400, the overflow is 1240 - 400 = 840. A share of 0.5
    // gives an offset of 420, and the third row moves to 80 - 420 = -340. Each position is worked
    // out from the index, so repeated scrolling adds up no error.
    const double offset = overflow() * event.arg[0].toNumber();
    for (int index = 0; const auto& row : _rows)
        row->setY(row->height() * index++ - offset);
}

double ContestLeaderBoardPopup::overflow() const
{
    // The track is as long as the window onto the rows.
    const double length = _rows.empty() ? 0 : _rows.front()->height() * _rows.size();
    // Rows are taken to be equally high. A list shorter than the track gives 0 rather than a
    // negative overflow.
    return std::max(length - _itemHolder->child("bar_mc")->height(), 0.0);
}

} // namespace kardelo
