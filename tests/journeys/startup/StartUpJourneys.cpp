/*
 * Follows successful and interrupted starts from the splash to the lobby, for guests and social
 * players, and repeats many of them to see what the device remembers. A first run leaves a profile
 * and a language cache in storage; the next launch reads them and skips the choice of login. Tests
 * therefore quit and launch again on the same storage, or point the storage at a new folder when a
 * run must begin fresh. Web answers and device settings are replaced before the launch that should
 * meet them. The last tests look at language changes, the banner, the music and popups that arrive
 * early.
 */
#include "client/common/controllers/PopupController.h"
#include "client/preloader/LoadingScreen.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/BonusPopup.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/WelcomeBonus.h"
#include "journeys/startup/StartUpJourney.h"
#include "runtime/core/Application.h"
#include "runtime/device/HouseBanner.h"
#include "runtime/sound/SoundPlayer.h"
#include "runtime/storage/StorageFolder.h"

namespace kardelo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(StartUp, AFreshDeviceBecomesAGuestAndIsTheSameOneNextTime)
{
    configure("device/account", "own");
    launch({.language = "hn"});
    // One millisecond before the splash ends nothing may have been requested; the next one brings
    // the choice of login.
    advance(LoadingScreen::SPLASH_TIME - 1);
    EXPECT_THAT(web.requests(), IsEmpty());
    advance(1);
    ASSERT_TRUE(shows("मेहमान बनकर खेलें"));

    tapNamed(GUEST_BUTTON);
    ASSERT_TRUE(isStartUpOver());
    EXPECT_FALSE(findShown<LoadingScreen>());
    EXPECT_TRUE(shows(localised("demo_btn_label")));
    EXPECT_TRUE(advanceUntil([] { return bool(findShown<WelcomeBonus>()); }));
    EXPECT_EQ(language(), "hn");
    // The guest login identifies the Android build by 201; the iOS build sends 202.
    EXPECT_EQ(web.last("/glogin").url.queryValue("did"), "201");
    EXPECT_EQ(web.count("/android/hindi/v1.0.0/getData.php"), 1);
    EXPECT_THAT(web.analyticsEvents(), testing::IsSupersetOf({"newInstall_1.0.0", "GuestClicked_New", "GuestClicked"}));
    EXPECT_EQ(web.analytics("apa").size(), 1u);

    const QString id = Global::player()->FacebookID();
    EXPECT_TRUE(GameData::get().isNewPlayer);
    EXPECT_EQ(Global::player()->Chips(), server.player(id).chips);
    EXPECT_EQ(storedProfile()._loggedInID, id);
    // Neither the start of the player's id nor the name of its field may be readable in a stored
    // file, so the profile cannot be written as plain text.
    for (const QByteArray& bytes : files())
        EXPECT_FALSE(bytes.contains(id.left(16).toUtf8()) || bytes.contains("_loggedInID"));

    quit();
    // Without this the counts below would include the first run. They show that the language file
    // now comes from the cache while the font is fetched again, and that the "apa" message belongs
    // to the first start alone.
    web.forgetRequests();
    launch();
    advance(LoadingScreen::SPLASH_TIME);
    ASSERT_TRUE(isStartUpOver());
    EXPECT_EQ(Global::player()->FacebookID(), id);
    EXPECT_FALSE(GameData::get().isNewPlayer);
    EXPECT_EQ(localised("play_btn_label"), "खेलें");
    EXPECT_EQ(web.count("/langs/hn.xml"), 0);
    EXPECT_EQ(web.count("/fonts/NotoSansDevanagari.clips"), 1);
    EXPECT_THAT(web.analytics("apa"), IsEmpty());
}

TEST_F(StartUp, ADeviceWithoutAnAccountKeepsItsIdentity)
{
    configure("device/account", "");
    startToLobby();
    const QString id = Global::player()->FacebookID();
    // The id still contains an @ sign, and it must be stored rather than made afresh, or the
    // restart would produce another player.
    EXPECT_THAT(id.toStdString(), HasSubstr("@"));
    restartToLobby();
    EXPECT_EQ(Global::player()->FacebookID(), id);
}

TEST_F(StartUp, TheIosGuestNeedsNoExtensionAndUsesItsOwnPaths)
{
    configure("device/extensions", "");
    startToLobby({.buildType = BuildType::IOS});
    const QString id = Global::player()->FacebookID();
    EXPECT_EQ(web.last("/glogin").url.queryValue("did"), "202");
    EXPECT_EQ(web.count("/IOS/v3.0.0/getData.php"), 1);
    EXPECT_EQ(web.analytics("ses").back()["deviceid"].toString(), "IOSSmartPhone");
    EXPECT_THAT(web.analyticsEvents(), testing::Not(Contains("GuestClicked")));
    // The profile holds 201 although the login was sent as 202. After the restart the option is
    // 202 again, so the stored number is not taken over as it stands.
    EXPECT_EQ(storedProfile()._loggedInAs, 201);

    restartToLobby();
    EXPECT_EQ(Global::get().loginOption, 202);
    EXPECT_EQ(Global::player()->FacebookID(), id);
}

TEST_F(StartUp, AnIdentityWithOddCharactersArrivesWhole)
{
    // In a query an unescaped & would start a new parameter, # would cut the address off and +
    // could be read as a space. Both requests must therefore escape the value.
    configure("device/account", "a+b&c=d#e@example.org");
    startToLobby();
    EXPECT_EQ(web.last("/glogin").url.queryValue("extid"), "a+b&c=d#e@example.org");
    EXPECT_EQ(web.last("/getLocaleData").url.queryValue("extid"), "a+b&c=d#e@example.org");
}

TEST_F(StartUp, TheSocialLoginBringsTheFriendsAndIsKept)
{
    startToChoice({});
    tapNamed(SOCIAL_BUTTON);
    EXPECT_TRUE(shows("Continue as Priya Sharma?"));
    // Two minutes pass with the dialog open: the time a player takes to answer must not count as a
    // start-up that hangs.
    advance(120'000);
    tapText("Continue");
    ASSERT_TRUE(isStartUpOver());

    EXPECT_EQ(Global::player()->FacebookID(), SOCIAL_ID);
    EXPECT_EQ(Global::player()->Gender(), "female");
    // The friends are split into those who already play and those who can still be invited.
    EXPECT_THAT(names(GameData::get().RummyFriends), ElementsAre("Rohan Mehta", "Zoya Khan", "Harpreet Singh"));
    EXPECT_THAT(names(GameData::get().NonRummyFriends), ElementsAre("Lakshmi Iyer", "Dev Joshi"));
    EXPECT_EQ(storedProfile()._loggedInAs, 100);

    quit();
    // The second launch needs no tap and no dialog, because the social login was stored.
    launch();
    advance(LoadingScreen::SPLASH_TIME);
    EXPECT_TRUE(isStartUpOver());
}

TEST_F(StartUp, TwoQuickTapsMakeOneLogin)
{
    for (const QString button : {SOCIAL_BUTTON, GUEST_BUTTON}) {
        SCOPED_TRACE(button.toStdString());
        // The second button needs a device without a stored login, otherwise the choice would not
        // appear.
        configure("device/storage", temporaryPath(button));
        startToChoice({});
        // No answer may arrive in between, so these two do not go through the fixture.
        for (int count = 0; count < 2; ++count)
            findShown(button)->dispatchEvent(PointerEvent(PointerEvent::TAP));
        // Both taps have been handled, yet the login has not begun; it starts when the client
        // settles.
        EXPECT_FALSE(Communicator::hasInstance());
        settle();
        if (button == SOCIAL_BUTTON)
            tapText("Continue");
        EXPECT_TRUE(isStartUpOver());
        quit();
    }
    // The count covers both rounds. The social login does not use this path, so the single request
    // belongs to the two taps on the guest button.
    EXPECT_EQ(web.count("/glogin"), 1);
}

TEST_F(StartUp, ACancelledSocialLoginCanBeTriedAgain)
{
    startToChoice({});
    tapNamed(SOCIAL_BUTTON);
    tapText("Cancel");
    // After a cancelled login the choice stays usable, with a notice beside it, and the same
    // button works again.
    EXPECT_TRUE(findShown("retryNoticeMc"));
    saveScreen("login-cancelled");
    tapNamed(SOCIAL_BUTTON);
    tapText("Continue");
    EXPECT_TRUE(isStartUpOver());
}

TEST_F(StartUp, ARefusedGuestCanTryAgainAlsoOnALaterStart)
{
    for (int start = 0; start < 2; ++start) {
        web.answer("/glogin", R"({"status":"error"})");
        startToChoice({});
        // The first round has to tap. In the second the stored guest is logged in without a tap,
        // is refused, and lands on the same choice with the same notice.
        if (start == 0)
            tapNamed(GUEST_BUTTON);
        EXPECT_EQ(Global::get().dLoginState, -1);
        EXPECT_TRUE(findShown("retryNoticeMc"));
        web.restore("/glogin");
        tapNamed(GUEST_BUTTON);
        EXPECT_TRUE(isStartUpOver());
        quit();
    }
}

TEST_F(StartUp, ALanguageCodeFromOutsideCannotLeaveTheStorage)
{
    // The server's list itself offers the harmful code, so being listed is not enough: the client
    // must reject it, fall back to "hn" and neither request nor write a file named after it.
    web.answer("/locales.xml", "<locales><locale><code>hn</code></locale><locale><code>../x</code></locale></locales>");
    startToLobby({.language = "../x"});
    EXPECT_EQ(language(), "hn");
    EXPECT_EQ(web.count("x.xml"), 0);
    for (const QString& path : files().keys())
        EXPECT_TRUE(path.startsWith("storage/") && !path.endsWith("x.xml")) << path;
}

TEST_F(StartUp, ADocumentWithAForeignCodeGivesHindi)
{
    // Here the code comes from inside the language document. The document is dropped as a whole,
    // so nothing is stored under its own code or under "en", and Hindi takes over.
    web.answer("/langs/en.xml", R"(<l><locale code="../x"/><font/><data><String name="a">b</String></data></l>)");
    startToLobby();
    EXPECT_EQ(language(), "hn");
    EXPECT_FALSE(StorageFolder::exists("../x.xml") || StorageFolder::exists("en.xml"));
}

TEST_F(StartUp, ADamagedLanguageCacheIsFetchedAgain)
{
    startToLobby();
    const QString sound = *StorageFolder::readText("en.xml");
    // Three kinds of damage: a text cut off after 900 characters, a well-formed document without
    // content, and one whose font file does not exist. Each must lead to one new request and
    // restore exactly the original cache.
    for (const QString& damaged :
         {sound.left(900), QString("<language/>"), QString(sound).replace(".clips", ".gone")}) {
        StorageFolder::writeText("en.xml", damaged);
        web.forgetRequests();
        restartToLobby();
        takeErrors();
        EXPECT_EQ(web.count("/langs/en.xml"), 1);
        EXPECT_EQ(StorageFolder::readText("en.xml"), sound);
    }
}

TEST_F(StartUp, TheLanguageCanChangeLater)
{
    startToLobby();
    int changes = 0;
    LocaleManager::getInstance()->addEventListener(LocaleManager::CURRENT_LOCALE_CHANGED, this, [&] { ++changes; });
    LocaleManager::getInstance()->loadLocale("hn");
    settle();
    EXPECT_TRUE(shows(localised("demo_btn_label")));
    EXPECT_EQ(language(), "hn");

    // At a table there is only the HUD to refresh.
    Global::get().ui->removeLobbyScreen();
    LocaleManager::getInstance()->loadLocale("en");
    settle();
    // The HUD is added after the change, so it has to pick up the new language when it is built.
    // Each of the two loads raises one change event.
    Global::get().ui->addHud();
    EXPECT_TRUE(shows(localised("free_chips_btn_label")));
    EXPECT_EQ(changes, 2);
}

TEST_F(StartUp, TheAdProviderDecidesTheBanner)
{
    // The provider decides, not the status: an "error" answer naming admob still shows a banner
    // when that extension is present. "none" works with inmobi, whereas a missing or unknown
    // provider shows nothing. The last case is requested three times before the client goes on
    // without a banner.
    const struct {
        QByteArray answer;
        QString extensions;
        bool showsBanner;
        int attempts = 1;
    } cases[] = {
        {R"({"status":"ok","provider":"none"})", "account, inmobi", true},
        {R"({"status":"ok"})", "account, admob", false},
        {R"({"status":"error","provider":"admob"})", "account, admob", true},
        {R"({"status":"error","provider":"admob"})", "account, inmobi", false},
        {R"({"status":"error","provider":"other"})", "account, admob, inmobi", false},
        {"", "account, admob, inmobi", false, 3},
    };
    server.ignore("lb.userinfo");
    for (int index = 0; const auto& [answer, extensions, showsBanner, attempts] : cases) {
        SCOPED_TRACE(answer.toStdString() + extensions.toStdString());
        // A new folder for each case brings back the choice of login, where the banner must still
        // be absent.
        configure("device/storage", temporaryPath(QString::number(++index)));
        configure("device/extensions", extensions);
        web.answer("/getadprovider", answer);
        web.forgetRequests();
        startToChoice({});
        EXPECT_EQ(web.count("/getadprovider"), attempts);
        EXPECT_FALSE(findShown<device::HouseBanner>());
        tapNamed(GUEST_BUTTON);
        ASSERT_EQ(bool(findShown<device::HouseBanner>()), showsBanner);
        if (showsBanner) {
            // The banner is 50 high and starts at 590, so it fills the bottom edge of a screen 320
            // wide and 640 high.
            EXPECT_EQ(findShown<device::HouseBanner>()->globalBounds(), QRectF(0, 590, 320, 50));
            saveScreen("banner");
        }
        quit();
    }
}

TEST_F(StartUp, TheMusicStopsForGoodWhenTheApplicationLeavesTheFront)
{
    startToLobby();
    const auto isPlaying = [] { return SoundPlayer::getInstance()->isPlaying(MainSoundManager::BG); };
    EXPECT_TRUE(isPlaying());
    Application::deactivate();
    // Coming back to the front does not resume the music, so it is expected to be silent even
    // after activation.
    Application::activate();
    EXPECT_FALSE(isPlaying());
}

TEST_F(StartUp, PopupsThatTheServerRaisesEarlyWaitForTheLobby)
{
    // Moving the last visit back by a day makes the server grant the daily bonus at this login.
    server.editPlayer(GUEST_ID, [](auto& player) { --player.lastVisitDay; });
    server.delay("lb.userinfo", 1'000);
    startToChoice({});
    tapNamed(GUEST_BUTTON);
    server.push("SystemMessage", {{"Title", "News"}, {"Message", "The tables close at midnight"}});
    // The user information arrives after 1000 milliseconds, so at 999 the lobby is not open yet
    // and neither popup may be active.
    advance(999);
    EXPECT_THAT(PopupController::getInstance()->activePopups(), IsEmpty());

    bool sawBonus = false, sawNotice = false;
    // The two popups need not be visible together, so each sighting is remembered across steps.
    // The notice is closed as soon as it is seen, so that it cannot keep the bonus waiting behind
    // it.
    EXPECT_TRUE(advanceUntil([&] {
        sawBonus |= bool(findShown<BonusPopup>());
        if (shows("The tables close at midnight")) {
            sawNotice = true;
            findShown<GeneralPopup>()->close();
        }
        return sawBonus && sawNotice;
    }));
    EXPECT_TRUE(isStartUpOver());
}

} // namespace
} // namespace kardelo
