#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "client/rummy/ui/utils/Asset.h"

namespace kardelo {

class ExperienceBar;
class Player;

/// The bar above the lobby, with the player's picture, level, chips and inbox. It follows them on every tick.
///
/// There is one for the whole run. Other controls raise their "HUD_EVENT" on it, also while it is off the screen.
class BaseHUD : public Asset, public ITimerListener {
public:
    explicit BaseHUD(const Ref<Sprite>& display);

    void timerListener(Milliseconds time) override;

    /// The amount that is shown.
    qint64 chips() const { return _chips; }
    void setChips(qint64 chips);

    void updateLocale();

    /// A roll-over asks for the king of the day, and the call without one, which follows the answer, shows the king.
    /// A phone has no pointer that hovers, so nothing listens for roll-overs.
    void handleMouseRollOver(const PointerEvent* rollOver = nullptr);

    // A phone's HUD has room for neither the player's gift nor the strip of leaders.
    void updateGiftImage() {}
    void initLeaderboard() {}

private:
    void onTap(const QString& control, void (*action)(const QString&));
    void write(const QString& path, const QString& text);
    void refreshLevel(const Player& player);
    void showKingOfTheDay();

    Ref<ExperienceBar> _experienceBar;
    int previousLevel = -1;
    double previousXP = -1;
    qint64 previousChips = -1;
    /// Is followed, but a phone's HUD does not show it.
    qint64 previousGold = -1;
    qint64 _chips = -1;
    bool _isWaitingForKing = false;
    Milliseconds _lastUpdateTime = -1;
};

} // namespace kardelo
