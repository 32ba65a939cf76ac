#pragma once

#include "client/rummy/ui/popups/CloseByTapPopup.h"
#include "client/rummy/ui/popups/giftachievements/ProfileRecords.h"

namespace kardelo {

/// Another player's profile: name, picture, level and achievements. Their gifts are not shown.
class PlayerGiftAchievementsPopup : public CloseByTapPopup {
public:
    PlayerGiftAchievementsPopup(const std::vector<int>& achievedIds, const ProfileInfo& profile);

    void setProfileData(const ProfileInfo& profile);

private:
    void showAchievements(const std::vector<int>& achievedIds);
    void showCount(int count);
};

} // namespace kardelo
