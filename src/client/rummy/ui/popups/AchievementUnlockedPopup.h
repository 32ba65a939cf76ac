#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/ui/popups/RummyPopup.h"

namespace kardelo {

/// Celebrates an achievement. Its clip has one frame for each.
class AchievementUnlockedPopup : public RummyPopup {
public:
    AchievementUnlockedPopup();

    void setDataSet(const AchievementUnlockInfo& achievement);

private:
    void share();

    AchievementUnlockInfo _achievement;
};

} // namespace kardelo
