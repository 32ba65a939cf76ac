/*
 * Derives the day from the amount once, in the constructor, and shows that day's frame and the
 * labels of the whole ladder. Both buttons end in `collect()`, which requests the gold, raises the
 * event with the tapped button's name and closes; sharing merely sends a wall post first.
 */
#include "client/rummy/ui/popups/BonusPopup.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/GameEvent.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/FBManager.h"
#include "client/rummy/externals/sfs/requests/PlayerRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/core/Configuration.h"

namespace kardelo {

namespace {

// The position gives the day, and the amounts have to stay in ascending order for the binary
// search in `dayOf()`. The clip has to offer a text field and a frame for each rung.
constexpr std::array<qint64, 5> LADDER = {200, 400, 600, 800, 1000};

/// An amount that is on no rung counts as the highest one that it reaches, and as the first at least.
int dayOf(qint64 chips)
{
    // The index of the first rung above the amount equals the number of rungs reached: 600 and 700
    // both give 3, and 5000 gives 5. An amount of 100 gives 0, which is raised to 1.
    return std::max(1, int(std::ranges::upper_bound(LADDER, chips) - LADDER.begin()));
}

} // namespace

// `_day` is computed from `_chips`, so `_chips` has to stay declared first in the class.
BonusPopup::BonusPopup()
    : RummyPopup(RummyEmbeddedAssets::Popup_Bonus), _chips(GameData::get().dailyBonusChips), _day(dayOf(_chips))
{
    // The days lie two frames apart: day 1 is on frame 1, day 3 on frame 5 and day 5 on frame 9.
    clip()->gotoAndStop(2 * _day - 1);
    centerDesignOnScreen();

    localise("title_txt", "daily_bonus_title");
    localise("hint_txt", "daily_bonus_hint");
    localise("shareFrndsBtn", "share_btn");
    localise("closeBtn", "collect_btn");
    for (int day = 1; day <= std::ssize(LADDER); ++day) {
        showText(_display->child<TextField>(QString("day%1_txt").arg(day)),
                 LocaleManager::getInstance()->getComposedString("daily_bonus_day", day));
    }

    onTap("shareFrndsBtn", this, &BonusPopup::share);
    onTap("closeBtn", this, [this] { collect("closeBtn"); });
}

void BonusPopup::share()
{
    // The day also names the picture, so day 3 posts "3.png".
    const QString day = QString::number(_day);
    const auto message = QString("%1 has just collected %2 for playing Kardelo %3 in a row")
                             .arg(Global::player()->FacebookName(), QString::number(_chips), day);
    const QString picture = Configuration::text("hosts/postPictures") + "/rummy/bonus/" + day + ".png";
    FBManager::GetInstance()->sendRequest(
        PostOnWallRequest(message, "Loyalty always pays off!", picture, "Daily Bonus"));
    collect("shareFrndsBtn");
}

void BonusPopup::collect(const QString& button)
{
    Communicator::getInstance()->sendRequest(GetGoldRequest(Global::player()->FacebookID()));
    raiseForControl(GameEvent::HUD_REMOVE_EVENT, button);
    close();
}

} // namespace kardelo
