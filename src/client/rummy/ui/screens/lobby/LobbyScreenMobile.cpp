/*
 * Builds the lobby from its bundled asset, captions it and turns taps on its four buttons into
 * popups, the gift shop or a demo game. Construction goes in order: layout first, then the
 * listeners, the friend list event, the captions and the advert. A demo passes through
 * `GameplayGate` before it starts, and then `GameData::isPlayDemo` and the player's chips decide
 * what happens. The log-in count is kept in `LocalStorage`, not in the screen, so it does not
 * start again with a new lobby.
 */
#include "client/rummy/ui/screens/lobby/LobbyScreenMobile.h"

#include "client/Global.h"
#include "client/common/controllers/PopupController.h"
#include "client/rummy/advertisement/AdFactory.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/controllers/GameplayGate.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/data/GameMessages.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/events/LobbyEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/popups/friendslist/FriendsListPopup.h"
#include "client/rummy/ui/screens/lobby/tableslist/ChooseTablePopup.h"

namespace kardelo {

namespace {

constexpr auto WELCOME_FIELD = "welcome_txt.chatbox_txt";

} // namespace

LobbyScreenMobile::LobbyScreenMobile()
    : AbstractLobbyScreen(RummyAssetManager::getInstance()->getAsset(RummyAssets::LOBBY_SCREEN))
{
    _display->child<TextField>(WELCOME_FIELD)->setWordWrap(true);
    Global::get().debugTxtField = make<TextField>();
    layout();

    _display->child("btnPlay")->addEventListener(PointerEvent::TAP, this, &LobbyScreenMobile::onPlay);
    _display->child("Playwithfriends_btn")
        ->addEventListener(PointerEvent::TAP, this, &LobbyScreenMobile::onPlayWithFriends);
    _display->child("btnGift")->addEventListener(PointerEvent::TAP, this, &LobbyScreenMobile::onGift);
    _display->child("demo_btn")->addEventListener(PointerEvent::TAP, this, &LobbyScreenMobile::onDemo);

    Communicator::getInstance()->dispatchEvent(RummyEvent(RummyEvent::FRIEND_LIST_INITIALIZED, true));
    updateLocale();
    AdFactory::getAdManagerInstance()->showAdBottomLeft();
}

void LobbyScreenMobile::arrangeItem(const Ref<DisplayObject>& child)
{
    if (child->name() == "bg" || child->name() == "footer")
        arrangeBackground(child);
    else
        Asset::arrangeItem(child);
}

void LobbyScreenMobile::updateLocale()
{
    const auto locale = LocaleManager::getInstance();
    locale->setButtonText(_display->child<Button>("btnPlay"), "play_btn_label");
    locale->setButtonText(_display->child<Button>("Playwithfriends_btn"), "play_with_friends_btn_label");
    locale->setButtonText(_display->child<Button>("demo_btn"), "demo_btn_label");
    locale->setFieldText(_display->child<TextField>(WELCOME_FIELD), "messages.WELCOMEMESSAGE");
}

int LobbyScreenMobile::getLogInCount()
{
    return LocalStorage::getInstance()->localuserprofile()._logInCount;
}

void LobbyScreenMobile::updateLogInCount()
{
    // Works on a copy, so the raised count is kept only because the whole profile is handed back
    // to the setter.
    LocalUserProfile profile = LocalStorage::getInstance()->localuserprofile();
    ++profile._logInCount;
    LocalStorage::getInstance()->setLocaluserprofile(profile);
}

void LobbyScreenMobile::onPlay()
{
    // Only the first tap counts: it takes 0 to 1, and from then on the test fails.
    if (getLogInCount() == 0)
        updateLogInCount();
    // The finder's bundle loads beside the lobby's, and may still be on its way.
    if (RummyAssetManager::getInstance()->getAssetClass(RummyAssets::CHOOSE_TABLE))
        PopupController::getInstance()->add(make<ChooseTablePopup>(), true);
}

void LobbyScreenMobile::onPlayWithFriends()
{
    _friendsListPopup = make<FriendsListPopup>();
    PopupController::getInstance()->add(_friendsListPopup, true);
}

void LobbyScreenMobile::onGift()
{
    RummyController::getInstance()->openWithGiftShop("btnGift", this);
}

void LobbyScreenMobile::onDemo()
{
    // The flag and the chips are read in `startDemo`, not here, so they are those of the moment at
    // which the gate lets the demo through.
    GameplayGate::whenLoaded({this, &LobbyScreenMobile::startDemo});
}

void LobbyScreenMobile::startDemo()
{
    if (!GameData::get().isPlayDemo) {
        _display->child("demo_btn")->setVisible(false);
        const qint64 chips = Global::player()->Chips();
        // With 24 chips the player gets the message about the balance, and neither the flag, the
        // sound nor the click event follows. 25 are enough.
        if (chips < CHIPS_FOR_DEMO) {
            SFSEventsHandler::getInstance()->dispatchEvent(
                InsufficientBalanceEvent(GameMessages::INSUFFICIENT_BALANCE_PLAY_NOW));
            return;
        }
        // Set before the dispatch, so that while it stands a listener or a later tap that comes
        // back here skips the block and sends no second `PlayDemoEvent`.
        GameData::get().isPlayDemo = true;
        MainSoundManager::getInstance()->playSound(MainSoundManager::PLAY_NOW);
        dispatchEvent(PlayDemoEvent(chips));
    }
    // Also reached when the flag was already set, in which case it is all that happens.
    KontagentManager::playerEvent("ChipEvent_QuickPlayClick");
}

} // namespace kardelo
