#pragma once

#include "client/rummy/ui/popups/CloseByTapPopup.h"
#include "client/rummy/ui/popups/giftachievements/ProfileRecords.h"
#include "runtime/core/Timer.h"

namespace kardelo {

class GestureScrollPane;
class ProfileSlot;

/// The player's own profile: one tab of achievements, and one of owned gifts to choose the shown one from.
class GiftAchievementsPopup : public CloseByTapPopup {
public:
    enum Tab { TYPE_GIFT, TYPE_ACHIEVEMENT };
    static constexpr Milliseconds DETAILS_TIME = 3000;

    /// The HUD shows all that `profile` holds, so the popup does not repeat it.
    GiftAchievementsPopup(const std::vector<int>& achievedIds, const ProfileInfo& profile,
                          std::vector<ProfileGift> gifts = {});

private:
    void makeGiftPane();
    void makeAchievementPane(const std::vector<int>& achievedIds);
    void showTab(Tab tab);

    void onAchievementTap(int id);
    void hideDetails();
    void onGiftTap(int index);
    void onUse();

    std::vector<ProfileGift> _gifts;
    std::vector<Ref<ProfileSlot>> _giftSlots;
    std::vector<Ref<ProfileSlot>> _achievementSlots;
    Ref<GestureScrollPane> _giftPane;
    Ref<GestureScrollPane> _achievementPane;
    int _achievedCount = 0;
    ProfileGift _pickedGift;
    Timer _detailsTimer;
};

} // namespace kardelo
