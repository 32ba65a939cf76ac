#include "client/rummy/ui/UserInterface.h"

#include "client/Global.h"
#include "client/common/controllers/PopupController.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/managers/LocaleManager.h"

namespace kardelo {

UserInterface::UserInterface()
{
    LocaleManager::getInstance()->addEventListener(LocaleManager::CURRENT_LOCALE_CHANGED, this,
                                                   &UserInterface::updateLocale);
}

Ref<LobbyScreenMobile> UserInterface::addLobbyScreen()
{
    PopupController::getInstance()->closeAllPopups();
    removeGameScreen();
    // WIRE(LobbyScreenMobile): without one, make it and call setListenerToLobby() of RummyController.
    // WIRE(RedirectToLobbyPopup): call its static closePopup().
    // WIRE(LobbyScreenMobile): add it to the view port's gameContainer at (0, 0).
    addHud();
    RummyAssetManager::getInstance()->unloadAsset(RummyAssetManager::GAMEPLAY_ASSET);
    return _lobbyScreenMobile;
}

void UserInterface::addHud()
{
    // WIRE(HUDMobile): without one, make it; add it to the view port's hudContainer at (0, 0).
}

Ref<GameScreen> UserInterface::addGameScreen([[maybe_unused]] int seatCount)
{
    PopupController::getInstance()->closeAllPopups();
    removeLobbyScreen();
    removeLoadingCircle();
    // WIRE(GameScreen): without one, make it for seatCount; add it to gameContainer at (0, isAndroid() ? 0 : 50).
    return _gameScreen;
}

void UserInterface::removeGameScreen()
{
    // WIRE(GameScreen): if there is one, call its cleanUp(), then Utilities::cleanUpDisplay() on it.
    _gameScreen = nullptr;
}

void UserInterface::removeLobbyScreen()
{
    // WIRE(LobbyScreenMobile): Utilities::removeChild() on it and on the HUD; neither is cleaned up.
    _lobbyScreenMobile = nullptr;
}

void UserInterface::addLoadingCircle()
{
    // WIRE(LoadingCircle): make one as _loadingCircle and show it at once.
}

void UserInterface::removeLoadingCircle()
{
    // WIRE(LoadingCircle): close _loadingCircle if there is one.
}

// WIRE(GiftAchievementsPopup): add showGiftAchievementsPopup(achievements, profile, gifts): make, show at once, return.

void UserInterface::showComingSoon()
{
    // WIRE(ComingSoonPopup): make one and show it at once.
}

void UserInterface::updateLocale()
{
    // WIRE(LobbyScreenMobile): guarded updateLocale() of the lobby screen and of the HUD, each where it exists.
}

void UserInterface::cleanUp()
{
    // WIRE(LobbyScreenMobile): if there is one, call its cleanUp(), then Utilities::cleanUpDisplay() on it.
}

} // namespace kardelo
