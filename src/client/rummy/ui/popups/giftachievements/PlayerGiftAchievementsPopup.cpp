/*
 * Shows another player's profile as a single page that is only for looking at, apart from closing
 * it. The constructor fills the achievement grid, then the profile data and the count, and at last
 * scales and centres the popup. The profile data has its own public method, so it can be written
 * again without rebuilding the achievements.
 */
#include "client/rummy/ui/popups/giftachievements/PlayerGiftAchievementsPopup.h"

#include "client/generic/ui/GestureScrollPane.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/giftachievements/ProfileSlots.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

namespace {

using AchievementSlot = GiftAchievementsPopupAchivSlot;

constexpr double SCALE = 1.5;
constexpr SlotGrid GRID{.left = 1.85, .columnPitch = 70.3, .area = {214.5, 149.6}};

} // namespace

PlayerGiftAchievementsPopup::PlayerGiftAchievementsPopup(const std::vector<int>& achievedIds,
                                                         const ProfileInfo& profile)
    : CloseByTapPopup(bundled(RummyAssets::PLYER_PROFILE_POPUP2))
{
    showAchievements(achievedIds);
    setProfileData(profile);
    showCount(int(achievedIds.size()));
    localise("achievement_label", "achievement_label");
    onTap("closeButton", this, &PlayerGiftAchievementsPopup::closeWithSound);
    // The scale is set before the centring, so that the popup is placed at its final size.
    setScale(SCALE);
    placeAtScreenCenter();
}

void PlayerGiftAchievementsPopup::setProfileData(const ProfileInfo& profile)
{
    _display->child<TextField>("PlayerName")->setText(profile.name);
    // The share is the horizontal scale of the bar: 0.5 draws half of it. Clamping keeps a value
    // such as 1.3 from stretching the bar past its frame.
    _display->child("levelBar.LevelSchroll")->setScaleX(std::clamp(profile.levelShare, 0.0, 1.0));
    showPicture(_display->child<Sprite>("playerImage.imgHolder"), profile.pictureUrl, PictureSize::Natural);
    _display->child<TextField>("leveltNametxt")->setText(QString::number(profile.level) + ' ' + profile.levelTitle);
}

// Every achievement gets a slot, and those not achieved are only drawn fainter. The slots need no
// member here, since nothing listens to them or highlights them later.
void PlayerGiftAchievementsPopup::showAchievements(const std::vector<int>& achievedIds)
{
    std::vector<Ref<ProfileSlot>> slots;
    for (int id = 1; id <= AchievementSlot::LAST_ID; ++id) {
        const bool isAchieved = std::ranges::count(achievedIds, id) > 0;
        slots.push_back(make<AchievementSlot>(id, isAchieved, AchievementSlot::Owner::OtherPlayer));
    }
    _display->child<Sprite>("listContainer")->addChild(GRID.makePane(slots));
}

void PlayerGiftAchievementsPopup::showCount(int count)
{
    const QString label = localised("achievementCountTxt") + ' ';
    const QString text = label + QString::number(count);
    // The range covers the digits alone: a label of 14 characters, its space included, followed by
    // "12" gives 14 to 16.
    showText(_display->child<TextField>("achievementCountTxt"), text, {int(label.size()), int(text.size())});
}

} // namespace kardelo
