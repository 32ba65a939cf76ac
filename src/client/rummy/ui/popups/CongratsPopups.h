#pragma once

#include "client/rummy/ui/popups/AnimPopup.h"

namespace kardelo {

/// Celebrates a new level, with up to two things that it unlocks.
class CongratsPopups : public AnimPopup {
public:
    /// The frames on which the opening can end.
    enum Kind { WITH_UNLOCKS = 24, LEVEL_ONLY = 25 };

    CongratsPopups();

    void LevelUpUnlockAchievementPopup(Kind kind, int level, const QString& firstUnlock, const QString& secondUnlock);
    void LevelUpPopup(Kind kind, int level) { LevelUpUnlockAchievementPopup(kind, level, {}, {}); }

protected:
    void playAnim() override;

private:
    void onFrame();
    void showLevel();
    void onClose();
    void share();

    Kind _kind = LEVEL_ONLY;
    int _level = 0;
    QString _firstUnlock;
    QString _secondUnlock;
};

} // namespace kardelo
