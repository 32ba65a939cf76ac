/*
 * Puts the lobby, the game screen, the HUD and the loading circle on the view port and takes them
 * off again. Lobby and game screen exclude each other: adding one closes the open popups and
 * removes the other first. Screens are made when first needed and reused while they are held, and
 * a change of language is passed on to the lobby and the HUD.
 */
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/platform/PlatformDetails.h"

#include "client/Global.h"
#include "client/common/controllers/PopupController.h"
#include "client/common/ui/ViewPort.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/ComingSoonPopup.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/LoadingCircle.h"
#include "client/rummy/ui/popups/RedirectToLobbyPopup.h"
#include "client/rummy/ui/popups/giftachievements/GiftAchievementsPopup.h"
#include "client/rummy/ui/screens/HUDMobile.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/lobby/LobbyScreenMobile.h"

namespace kardelo {

namespace {

constexpr Milliseconds LONGEST_LOADING = 20'000;

} // namespace

UserInterface::UserInterface()
{
    LocaleManager::getInstance()->addEventListener(LocaleManager::CURRENT_LOCALE_CHANGED, this,
                                                   &UserInterface::updateLocale);
}

Ref<LobbyScreenMobile> UserInterface::addLobbyScreen()
{
    PopupController::getInstance()->closeAllPopups();
    removeGameScreen();
    // A lobby that is still held is shown again as it is, and its listener is not set a second
    // time.
    if (!_lobbyScreenMobile) {
        _lobbyScreenMobile = make<LobbyScreenMobile>();
        RummyController::getInstance()->setListenerToLobby();
    }
    RedirectToLobbyPopup::closePopup();
    Global::viewPort()->gameContainer()->addChild(_lobbyScreenMobile);
    addHud();
    RummyAssetManager::getInstance()->unloadAsset(RummyAssetManager::GAMEPLAY_ASSET);
    return _lobbyScreenMobile;
}

void UserInterface::addHud()
{
    if (!_hud)
        _hud = make<HUDMobile>();
    Global::viewPort()->hudContainer()->addChild(_hud);
}

Ref<GameScreen> UserInterface::addGameScreen(int seatCount)
{
    PopupController::getInstance()->closeAllPopups();
    removeLobbyScreen();
    removeLoadingCircle();
    // The seat count matters only for a new screen; one that is still held keeps its own.
    if (!_gameScreen)
        _gameScreen = make<GameScreen>(seatCount);
    const double top = BuildType::isAndroid() ? 0 : GameScreen::IOS_OFFSET;
    _gameScreen->setPosition(0, top);
    // At its full height a lowered screen would lose the Drop button, the foot of the hand and the chat's input line.
    _gameScreen->setScaleY(1 - top / PlatformDetails::getInstance()->screenHeight());
    Global::viewPort()->gameContainer()->addChild(_gameScreen);
    return _gameScreen;
}

void UserInterface::removeGameScreen()
{
    if (!_gameScreen)
        return;
    _gameScreen->cleanUp();
    Utilities::cleanUpDisplay(_gameScreen);
    // Dropped so that the next game gets a new screen with its own seat count.
    _gameScreen = nullptr;
}

void UserInterface::removeLobbyScreen()
{
    Utilities::removeChild(_lobbyScreenMobile);
    // The HUD only leaves the display and is kept for the next lobby, whereas the lobby itself is
    // let go and made anew.
    Utilities::removeChild(_hud);
    _lobbyScreenMobile = nullptr;
}

void UserInterface::addLoadingCircle()
{
    // Closes an earlier circle and stops its deadline, so that at most one circle is held.
    removeLoadingCircle();
    _loadingCircle = make<LoadingCircle>();
    PopupController::getInstance()->add(_loadingCircle, true);
    // If nothing removes the circle within 20 seconds, giveUpLoading() puts an error notice in its
    // place.
    _circleDeadline.startOnce(LONGEST_LOADING, {this, &UserInterface::giveUpLoading});
}

void UserInterface::giveUpLoading()
{
    removeLoadingCircle();
    PopupController::getInstance()->add(
        GeneralPopup::withMessage(GeneralPopup::NOTICE, localised("messages.cm_errormsg")));
}

void UserInterface::removeLoadingCircle()
{
    // Stopped even when no circle is held, so a late deadline cannot show the notice after loading
    // has ended.
    _circleDeadline.stop();
    // The member is emptied before close(), so a call that comes back here meanwhile finds no
    // circle to close twice.
    if (const auto circle = std::exchange(_loadingCircle, nullptr))
        circle->close();
}

Ref<GiftAchievementsPopup> UserInterface::showGiftAchievementsPopup(const std::vector<int>& achievements,
                                                                    const ProfileInfo& profile,
                                                                    const std::vector<ProfileGift>& gifts)
{
    const auto popup = make<GiftAchievementsPopup>(achievements, profile, gifts);
    PopupController::getInstance()->add(popup, true);
    return popup;
}

void UserInterface::showComingSoon()
{
    PopupController::getInstance()->add(make<ComingSoonPopup>(), true);
}

void UserInterface::updateLocale()
{
    guarded("UserInterface.updateLocale", [this] {
        if (_lobbyScreenMobile)
            _lobbyScreenMobile->updateLocale();
        // The HUD may be off the display at this moment but comes back with the next lobby, so it
        // needs the new texts too.
        if (_hud)
            _hud->updateLocale();
    });
}

void UserInterface::cleanUp()
{
    if (!_lobbyScreenMobile)
        return;
    _lobbyScreenMobile->cleanUp();
    Utilities::cleanUpDisplay(_lobbyScreenMobile);
}

} // namespace kardelo
