/*
 * Walks through the settings popup and what it leads to, and through some neighbouring popups: the
 * rules, the room password and the rating dialog. What must last is tested by quitting and
 * launching again within one journey, which keeps the stored choices. Where no button is at hand,
 * the tests raise the event or build the popup themselves. The look tests run on every screen
 * setup, the others once.
 */
#include "client/common/controllers/PopupController.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/events/LobbyEvents.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/Howtoplay.h"
#include "client/rummy/ui/popups/RoomPasswordPopup.h"
#include "client/rummy/ui/popups/SettingsPopup.h"
#include "client/rummy/ui/popups/buypopups/BuyChips.h"
#include "client/rummy/ui/popups/scorecard/ScorecardPopup.h"
#include "client/rummy/ui/screens/lobby/LobbyScreenMobile.h"
#include "runtime/core/Application.h"
#include "runtime/device/Dialog.h"
#include "runtime/net/HttpLoader.h"
#include "runtime/sound/SoundPlayer.h"
#include "support/Journey.h"

namespace kardelo {
namespace {

class SettingsJourney : public EveryScreenJourney {
protected:
    // Frame 1 of the button is its "on" picture.
    static bool isSwitchOn() { return findShown<MovieClip>("sound_btn")->currentFrame() == 1; }
    // Being unmuted is not enough: some sound has to be playing too, or silence would pass for
    // success.
    static bool isAudible()
    {
        return !SoundPlayer::getInstance()->isMuted() && SoundPlayer::getInstance()->isAnyPlaying();
    }

    void endScoreCard()
    {
        // No table has been opened, so the gameplay asset must be loaded here before a score card
        // can be built.
        RummyAssetManager::getInstance()->loadAsset(RummyAssetManager::GAMEPLAY_ASSET);
        settle();
        const auto card = make<ScorecardPopup>();
        card->init(2);
        PopupController::getInstance()->add(card, true);
        // The card is left to close by itself, since that is the ending that may bring up the
        // rating dialog.
        ASSERT_TRUE(advanceUntil([&] { return card->status() == Popup::STATUS_CLOSED; }));
    }
};

using SettingsLook = SettingsJourney;
KARDELO_ON_EVERY_SCREEN(SettingsLook);

TEST_P(SettingsLook, SoundOffSurvivesARestart)
{
    startToLobby(GetParam());
    tapNamed("btnSettings");
    EXPECT_TRUE(isSwitchOn());
    EXPECT_TRUE(isAudible());
    saveScreen("settings");
    tapNamed("sound_btn");
    EXPECT_FALSE(isAudible());

    // The choice has to come from storage now, and it must govern the sound as well as the picture
    // of the button.
    restartToLobby();
    tapNamed("btnSettings");
    EXPECT_FALSE(isSwitchOn());
    EXPECT_FALSE(isAudible());
    saveScreen("settings-muted");

    tapNamed("sound_btn");
    EXPECT_TRUE(isSwitchOn());
    // Turning the sound on again must be stored just as turning it off was.
    restartToLobby();
    EXPECT_TRUE(isAudible());
}

TEST_P(SettingsLook, ForgettingTheLoginBringsTheChoiceBack)
{
    const auto showsLoginChoice = [] { return bool(findShown("log_in_as_guest_btn")); };
    startToLobby(GetParam());
    quit();
    launch();
    // The login is remembered from the first run, so this start finishes without a tap on the
    // guest button.
    ASSERT_TRUE(advanceUntil(isStartUpOver));

    tapNamed("btnSettings");
    tapNamed("reset_login_btn");
    tapNamed("btnClose");
    // Forgetting the login does not end the running session; it takes effect at the next start.
    EXPECT_EQ(server.session().name(), GUEST_ID);

    quit();
    // The application's start gives the choice the phone's language, as nobody is logged in to have one.
    Global::get().defaultLang = GetParam().language;
    launch();
    ASSERT_TRUE(advanceUntil(showsLoginChoice));
    saveScreen("settings-login-forgotten");
}

TEST_P(SettingsLook, HowToPlayOpensAndCloses)
{
    startToLobby(GetParam());
    // Raises the event of the button directly instead of tapping it.
    RummyController::raiseHudEvent("howToPlay_btn");
    ASSERT_TRUE(advanceUntil([] { return bool(findShown<Howtoplay>()); }));
    saveScreen("how-to-play");
    tapNamed("close_btn");
    EXPECT_FALSE(findShown<Howtoplay>());
}

TEST_P(SettingsLook, OnlyTheRightPasswordOpensAProtectedRoom)
{
    // The room exists before the player arrives in the lobby, and the event below then asks to
    // join it by name.
    server.rooms().createRoom({.name = "Private",
                               .password = "sesame",
                               .isPermanent = true,
                               .variables = {{"Bet", 250}, {"GameTypeName", "Single Round"}}});
    startToLobby(GetParam());
    Global::get().ui->lobbyScreen()->dispatchEvent(JoinRoomClickEvent("Private", 5, true, true));
    ASSERT_TRUE(advanceUntil([] { return bool(findShown<RoomPasswordPopup>()); }));

    tapNamed("enterPassword_txt");
    typeText("barley");
    EXPECT_TRUE(findShown<TextField>("enterPassword_txt")->displayAsPassword());
    saveScreen("room-password");
    tapNamed("ok_btn");
    // A wrong password must not let the player in, and the popup has to remain for the second try.
    EXPECT_FALSE(server.session().room());

    tapNamed("enterPassword_txt");
    typeText("sesame");
    tapNamed("ok_btn");
    EXPECT_TRUE(server.session().room());
    EXPECT_FALSE(findShown<RoomPasswordPopup>());
}

TEST_F(SettingsJourney, TheHelpAndPrivacyPagesAreServed)
{
    startToLobby();
    for (const auto& [button, heading] : {std::pair{"help_btn", "How to play"}, {"policy_btn", "Privacy"}}) {
        tapNamed("btnSettings");
        tapNamed(button);
        EXPECT_FALSE(findShown<SettingsPopup>());
        QString page;
        // The address that the button opened is fetched here, which shows that a page with the
        // right heading is served under it.
        HttpLoader::load({Application::openedUrls().last()},
                         {.onComplete = {this, [&](const HttpResponse& response) { page = response.text(); }}});
        settle();
        EXPECT_TRUE(page.contains(heading)) << button;
    }
}

TEST_F(SettingsJourney, TheWayToTheShopFetchesThePacksOnce)
{
    startToLobby();
    // The packs from the first visit must be kept, so two visits make one request.
    for (int visit = 0; visit < 2; ++visit) {
        tapNamed("btnSettings");
        tapNamed("buyChips_btn");
        EXPECT_FALSE(findShown<SettingsPopup>());
        EXPECT_TRUE(findShown<BuyChips>());
        tapNamed("close_btn");
    }
    EXPECT_EQ(server.count("cm.cpurchase"), 1);
}

TEST_F(SettingsJourney, OnlyTheFirstScoreCardOfARunAsksForARating)
{
    // The device has to offer the rating extension for the dialog to appear at all.
    configure("device/extensions", "account, rating");
    startToLobby({.language = "hn"});
    endScoreCard();
    saveScreen("rating");
    tapNamed("dialog_cancel_btn");
    // Even after a refusal, a second card in the same run must not ask again.
    endScoreCard();
    EXPECT_FALSE(findShown<device::Dialog>());
}

TEST_F(SettingsJourney, ADeviceWithoutTheRatingExtensionSkipsTheDialog)
{
    configure("device/extensions", "account");
    startToLobby();
    endScoreCard();
    EXPECT_FALSE(findShown<device::Dialog>());
    // Without the extension the app counts as rated, although no dialog was shown.
    EXPECT_TRUE(Global::get().AppRated);
}

} // namespace
} // namespace kardelo
