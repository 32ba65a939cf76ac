#pragma once

#include "client/common/interfaces/ICleanable.h"
#include "client/common/interfaces/ITimerListener.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"

namespace kardelo {

class BaseHUD;
class GameScreen;
class GiftAchievementsPopup;
class LoadingCircle;
class LobbyScreenMobile;
struct ProfileGift;
struct ProfileInfo;

/// Owns the HUD, the lobby screen and the game screen, and swaps the last two. It is `ui` of `Global`.
class UserInterface : public EventDispatcher, public ICleanable, public ITimerListener {
public:
    UserInterface();

    /// Closes the open popups and the table, and shows the lobby with the HUD.
    Ref<LobbyScreenMobile> addLobbyScreen();
    void addHud();
    /// Closes the open popups and the lobby, and shows the table.
    Ref<GameScreen> addGameScreen(int seatCount = 2);
    void removeGameScreen();
    void removeLobbyScreen();

    /// The circle blocks all input, so it gives way to an error notice when nobody has removed it in good time.
    void addLoadingCircle();
    void removeLoadingCircle();
    void showComingSoon();
    Ref<GiftAchievementsPopup> showGiftAchievementsPopup(const std::vector<int>& achievements,
                                                         const ProfileInfo& profile,
                                                         const std::vector<ProfileGift>& gifts);

    Ref<BaseHUD> hud() const { return _hud; }
    /// Empty while the player is at a table.
    Ref<LobbyScreenMobile> lobbyScreen() const { return _lobbyScreenMobile; }
    /// Empty in the lobby.
    Ref<GameScreen> gameScreen() const { return _gameScreen; }

    /// Has the lobby screen and the HUD, where they exist, set their texts again.
    void updateLocale();

    void cleanUp() override;
    void timerListener(Milliseconds) override {}

private:
    void giveUpLoading();

    Ref<BaseHUD> _hud;
    Ref<LobbyScreenMobile> _lobbyScreenMobile;
    Ref<GameScreen> _gameScreen;
    Ref<LoadingCircle> _loadingCircle;
    Timer _circleDeadline;
};

} // namespace kardelo
