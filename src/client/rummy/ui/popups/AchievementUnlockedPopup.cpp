/*
 * The constructor only stops the clip and wires the buttons. `setDataSet()` then picks the frame,
 * fills the texts and keeps the record that `share()` later reads, so it has to be called before
 * the player can tap.
 */
#include "client/rummy/ui/popups/AchievementUnlockedPopup.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyEmbeddedAssets.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"

namespace kardelo {

AchievementUnlockedPopup::AchievementUnlockedPopup() : RummyPopup(RummyEmbeddedAssets::Popup_AchievementUnlockedPopup)
{
    clip()->stop();
    centerDesignOnScreen();
    onTap("share_btn", this, &AchievementUnlockedPopup::share);
    onTap("close_btn", this, &AchievementUnlockedPopup::close);
}

void AchievementUnlockedPopup::setDataSet(const AchievementUnlockInfo& achievement)
{
    _achievement = achievement;
    // The achievement's ID is used directly as the frame number, so ID 3 shows frame 3.
    clip()->gotoAndStop(achievement.AchievementID);
    _display->child<TextField>("msg_txt")->setText(achievement.Caption);
    localise("achievement_unlock_title", "achievement_unlock_title");
    localise("share_btn", "share_btn");
}

void AchievementUnlockedPopup::share()
{
    // The icon's path is relative to the base URL, and the slash between them is added here.
    const QString picture = Global::basePHPURL() + "/" + _achievement.AchievementIconPath;
    Communicator::getInstance()->sendRequest(
        PostOnWallRequest(_achievement.AachievementMsg, _achievement.Heading, picture, _achievement.Caption));
    close();
}

} // namespace kardelo
