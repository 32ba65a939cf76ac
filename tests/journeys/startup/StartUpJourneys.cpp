#include "client/common/controllers/PopupController.h"
#include "client/preloader/LoadingScreen.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/ConnectionEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/FBManager.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleVO.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/BonusPopup.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/popups/UpdatePopup.h"
#include "client/rummy/ui/popups/WelcomeBonus.h"
#include "runtime/core/Application.h"
#include "runtime/device/HouseBanner.h"
#include "runtime/sound/SoundPlayer.h"
#include "runtime/storage/StorageFolder.h"
#include "support/Journey.h"

#include <QDirIterator>

namespace kardelo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto GUEST_BUTTON = "log_in_as_guest_btn";
constexpr auto SOCIAL_BUTTON = "login_with_facebook_btn";
constexpr auto SIGN = "noConnectionMc";

class StartUp : public Journey {
public:
    void startToChoice(const Setup& setup)
    {
        launch(setup);
        ASSERT_TRUE(advanceUntil([] { return bool(findShown(GUEST_BUTTON)); }));
    }

    static void failToLoad(const QString& bundle)
    {
        const auto assets = RummyAssetManager::getInstance();
        assets->unloadAsset(bundle);
        assets->dispatchEvent(AssetManagerEvent(AssetManagerEvent::ASSET_FAILED, {.assetFileName = bundle}));
    }

    static QString language() { return LocaleManager::getInstance()->currentLanguage()->langCode(); }
    static LocalUserProfile storedProfile() { return LocalStorage::getInstance()->localuserprofile(); }

    static QStringList names(const std::vector<FriendInfo>& friends)
    {
        QStringList result;
        for (const FriendInfo& person : friends)
            result.append(person.FacebookName);
        return result;
    }

    /// Every file that the test has written, by its path inside the test's folder.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> result;
        for (QDirIterator next(temporaryPath(), QDir::Files, QDirIterator::Subdirectories); next.hasNext();) {
            QFile file(next.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            result[QDir(temporaryPath()).relativeFilePath(file.fileName())] = file.readAll();
        }
        return result;
    }
};

class StartUpLook : public EveryScreenJourney {};
KARDELO_ON_EVERY_SCREEN(StartUpLook);

TEST_P(StartUpLook, ShowsSplashChoiceProgressAndSign)
{
    Global::get().defaultLang = GetParam().language;
    server.ignore("lb.userinfo");
    launch(GetParam());
    EXPECT_FALSE(findShown(SIGN));
    saveScreen("splash");

    advance(LoadingScreen::SPLASH_TIME);
    EXPECT_TRUE(shows(GetParam().language == "hn" ? "मेहमान बनकर खेलें" : "Play as a guest"));
    saveScreen("login-choice");

    tapNamed(GUEST_BUTTON);
    EXPECT_TRUE(shows("8 %"));
    EXPECT_DOUBLE_EQ(findShown("bar")->scaleX(), 0.08);
    saveScreen("progress");

    ASSERT_TRUE(advanceUntil([] { return bool(findShown(SIGN)); }));
    EXPECT_TRUE(takeError("Gave up waiting for the player's data"));
    saveScreen("no-connection");
}

TEST_P(StartUpLook, ThePhoneSpeaksItsOwnLanguage)
{
    const bool isHindi = GetParam().language == "hn";
    Global::get().defaultLang = GetParam().language;
    web.answer("/getadprovider", R"({"status":"ok"})");
    launch(GetParam());
    advance(LoadingScreen::SPLASH_TIME);
    tapNamed(SOCIAL_BUTTON);
    EXPECT_TRUE(shows(isHindi ? "आपका विज्ञापन यहाँ" : "Your advertisement here"));
    saveScreen("social-login");
    tapText(isHindi ? "रद्द करें" : "Cancel");
    tapNamed(SOCIAL_BUTTON);
    tapNamed("dialog_confirm_btn");

    Communicator::getInstance()->sendRequest(GroupInviteFBRequest());
    settle();
    EXPECT_TRUE(shows(isHindi ? "भेजें" : "Send"));
    saveScreen("social-invitation");
}

TEST_F(StartUp, AFreshDeviceBecomesAGuestAndIsTheSameOneNextTime)
{
    configure("device/account", "own");
    launch({.language = "hn"});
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
    EXPECT_EQ(web.last("/glogin").url.queryValue("did"), "201");
    EXPECT_EQ(web.count("/android/hindi/v1.0.0/getData.php"), 1);
    EXPECT_THAT(web.analyticsEvents(), testing::IsSupersetOf({"newInstall_1.0.0", "GuestClicked_New", "GuestClicked"}));
    EXPECT_EQ(web.analytics("apa").size(), 1u);

    const QString id = Global::player()->FacebookID();
    EXPECT_TRUE(GameData::get().isNewPlayer);
    EXPECT_EQ(Global::player()->Chips(), server.player(id).chips);
    EXPECT_EQ(storedProfile()._loggedInID, id);
    for (const QByteArray& bytes : files())
        EXPECT_FALSE(bytes.contains(id.left(16).toUtf8()) || bytes.contains("_loggedInID"));

    quit();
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
    EXPECT_EQ(storedProfile()._loggedInAs, 201);

    restartToLobby();
    EXPECT_EQ(Global::get().loginOption, 202);
    EXPECT_EQ(Global::player()->FacebookID(), id);
}

TEST_F(StartUp, AnIdentityWithOddCharactersArrivesWhole)
{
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
    advance(120'000);
    tapText("Continue");
    ASSERT_TRUE(isStartUpOver());

    EXPECT_EQ(Global::player()->FacebookID(), SOCIAL_ID);
    EXPECT_EQ(Global::player()->Gender(), "female");
    EXPECT_THAT(names(GameData::get().RummyFriends), ElementsAre("Rohan Mehta", "Zoya Khan", "Harpreet Singh"));
    EXPECT_THAT(names(GameData::get().NonRummyFriends), ElementsAre("Lakshmi Iyer", "Dev Joshi"));
    EXPECT_EQ(storedProfile()._loggedInAs, 100);

    quit();
    launch();
    advance(LoadingScreen::SPLASH_TIME);
    EXPECT_TRUE(isStartUpOver());
}

TEST_F(StartUp, TwoQuickTapsMakeOneLogin)
{
    for (const QString button : {SOCIAL_BUTTON, GUEST_BUTTON}) {
        SCOPED_TRACE(button.toStdString());
        configure("device/storage", temporaryPath(button));
        startToChoice({});
        // No answer may arrive in between, so these two do not go through the fixture.
        for (int count = 0; count < 2; ++count)
            findShown(button)->dispatchEvent(PointerEvent(PointerEvent::TAP));
        EXPECT_FALSE(Communicator::hasInstance());
        settle();
        if (button == SOCIAL_BUTTON)
            tapText("Continue");
        EXPECT_TRUE(isStartUpOver());
        quit();
    }
    EXPECT_EQ(web.count("/glogin"), 1);
}

TEST_F(StartUp, ACancelledSocialLoginCanBeTriedAgain)
{
    startToChoice({});
    tapNamed(SOCIAL_BUTTON);
    tapText("Cancel");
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

TEST_F(StartUp, ABackEndThatIsDownGivesTheSign)
{
    configure("hosts/php", "http://127.0.0.1:1");
    launch();
    advance(LoadingScreen::SPLASH_TIME);
    EXPECT_TRUE(findShown(SIGN));
    EXPECT_TRUE(takeError("The back end cannot be reached"));
    EXPECT_THAT(web.requests(), IsEmpty());
}

TEST_F(StartUp, AGameServerThatIsDownGivesTheSign)
{
    server.stop();
    startToChoice({});
    tapNamed(GUEST_BUTTON);
    EXPECT_TRUE(findShown(SIGN));
    EXPECT_TRUE(takeError("The game server cannot be reached"));
}

TEST_F(StartUp, ARefusedLoginToTheGameServerGivesTheSign)
{
    const QString file = QString("<config><host>127.0.0.1</host><port>%1</port><zone>Elsewhere</zone></config>");
    web.answer("/sfs-config.xml", file.arg(server.roomPort()).toUtf8());
    startToChoice({});
    tapNamed(GUEST_BUTTON);
    EXPECT_TRUE(findShown(SIGN));
    EXPECT_TRUE(takeError("The start-up cannot go on"));
}

TEST_F(StartUp, AnyMissingBundleGivesTheSignEvenOverAnOpenLobby)
{
    for (const bool isLobbyOpen : {false, true}) {
        // The last bundle fails just before the main class hears of the first, or of the second.
        const QString trigger = isLobbyOpen ? RummyAssetManager::POPUP_ASSET : RummyAssetManager::LOBBY_ASSET;
        RummyAssetManager::getInstance()->addEventListener(AssetManagerEvent::ASSET_LOADED, this,
                                                           [trigger](const AssetManagerEvent& event) {
                                                               if (event.params().assetFileName == trigger)
                                                                   failToLoad(RummyAssetManager::DEMOGAMEPLAY_ASSET);
                                                           });
        configure("device/storage", temporaryPath(trigger));
        startToChoice({});
        tapNamed(GUEST_BUTTON);

        EXPECT_EQ(isStartUpOver(), isLobbyOpen);
        EXPECT_TRUE(findShown(SIGN));
        EXPECT_TRUE(takeError("The bundle Demogameplay is missing"));
        saveScreen("missing-bundle");
        quit();
    }
}

TEST_F(StartUp, OnlyAMandatoryUpdateStopsTheStart)
{
    const struct {
        Value version, isMandatory;
        bool stops;
    } cases[] = {
        {"1.0.0", "true", false}, {"2.0.0", "false", false}, {"2.0.0", true, false},
        {"2.0.0", "true", true},  {{}, "true", true},
    };
    startToLobby();
    for (const auto& [version, isMandatory, stops] : cases) {
        SCOPED_TRACE(Json::write(Value::list({version, isMandatory})).toStdString());
        quit();
        server.web().setStartUpValue("appVersion", version);
        server.web().setStartUpValue("mandatoryChange", isMandatory);
        launch();
        EXPECT_EQ(advanceUntil(isStartUpOver), !stops);
        EXPECT_FALSE(findShown(SIGN));
        ASSERT_EQ(shows("New update is available"), stops);
        if (stops) {
            saveScreen("mandatory-update");
            tap(findShown<UpdatePopup>());
            EXPECT_THAT(Application::openedUrls(), ElementsAre(Global::getFlashParam("appStoreLink").toString()));
        }
    }
}

enum class Outcome { Lobby, LobbyInHindi, Sign, Exit };

struct Fault {
    const char* name;
    const char* path;
    Outcome afterFailure;
    Outcome afterGarbage;
    Journey::Login login = Journey::Login::Guest;
};

class StartUpFault : public StartUp, public testing::WithParamInterface<Fault> {
public:
    void expectOutcome(Outcome outcome)
    {
        try {
            startToLobby({.login = GetParam().login});
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("The start-up cannot go on"));
        }
        takeErrors();
        EXPECT_GT(web.count(GetParam().path), 0);
        EXPECT_EQ(Application::hasExited(), outcome == Outcome::Exit);
        EXPECT_EQ(bool(findShown(SIGN)), outcome == Outcome::Sign || outcome == Outcome::Exit);
        if (outcome == Outcome::Lobby || outcome == Outcome::LobbyInHindi) {
            ASSERT_TRUE(isStartUpOver());
            EXPECT_EQ(language(), outcome == Outcome::Lobby ? "en" : "hn");
        }
    }
};

TEST_P(StartUpFault, Answers500)
{
    web.fail(GetParam().path);
    expectOutcome(GetParam().afterFailure);
}

TEST_P(StartUpFault, AnswersGarbage)
{
    web.garble(GetParam().path);
    expectOutcome(GetParam().afterGarbage);
}

constexpr Fault FAULTS[] = {
    {"Probe", "/", Outcome::Sign, Outcome::Lobby},
    {"AdProvider", "/getadprovider", Outcome::Lobby, Outcome::Lobby},
    {"Analytics", "/1.0/ses", Outcome::Lobby, Outcome::Lobby},
    {"GuestLogin", "/glogin", Outcome::Sign, Outcome::Sign},
    {"DeviceData", "/getData.php", Outcome::Exit, Outcome::Sign},
    {"Settings", "/settings.xml", Outcome::Sign, Outcome::Sign},
    {"Friends", "/me/friends", Outcome::Sign, Outcome::Sign, Journey::Login::Social},
    {"ServerConfiguration", "/sfs-config.xml", Outcome::Sign, Outcome::Sign},
    {"Locales", "/locales.xml", Outcome::Sign, Outcome::Sign},
    {"LanguageService", "/getLocaleData", Outcome::LobbyInHindi, Outcome::LobbyInHindi},
    {"LanguageFile", "/langs/en.xml", Outcome::Sign, Outcome::Sign},
    {"Font", "/fonts/NotoSans.clips", Outcome::Sign, Outcome::Sign},
};
INSTANTIATE_TEST_SUITE_P(, StartUpFault, testing::ValuesIn(FAULTS), [](const auto& info) { return info.param.name; });

TEST_F(StartUp, AnOwnProfileWithoutARecordIsDropped)
{
    startToLobby({.login = Login::Social});
    quit();
    web.answer("/graph/me", "{}");
    launch();
    ASSERT_TRUE(advanceUntil([] { return bool(findShown(SIGN)); }));
    EXPECT_TRUE(takeError("Gave up waiting for the social network"));
}

TEST_F(StartUp, ADeviceWithoutTheSocialClientGivesTheSignAndDropsRequests)
{
    configure("device/extensions", "account");
    startToChoice({});
    tapNamed(SOCIAL_BUTTON);
    EXPECT_TRUE(findShown(SIGN));
    EXPECT_TRUE(takeError("no client of the social network"));
    Communicator::getInstance()->sendRequest(RummyRequest(RummyRequest::LOG_ME_IN, RummyRequest::REQUEST_FB));
    Communicator::getInstance()->sendRequest(GroupInviteFBRequest());
}

TEST_F(StartUp, ALanguageCodeFromOutsideCannotLeaveTheStorage)
{
    web.answer("/locales.xml", "<locales><locale><code>hn</code></locale><locale><code>../x</code></locale></locales>");
    startToLobby({.language = "../x"});
    EXPECT_EQ(language(), "hn");
    EXPECT_EQ(web.count("x.xml"), 0);
    for (const QString& path : files().keys())
        EXPECT_TRUE(path.startsWith("storage/") && !path.endsWith("x.xml")) << path;
}

TEST_F(StartUp, ADocumentWithAForeignCodeGivesHindi)
{
    web.answer("/langs/en.xml", R"(<l><locale code="../x"/><font/><data><String name="a">b</String></data></l>)");
    startToLobby();
    EXPECT_EQ(language(), "hn");
    EXPECT_FALSE(StorageFolder::exists("../x.xml") || StorageFolder::exists("en.xml"));
}

TEST_F(StartUp, ADamagedLanguageCacheIsFetchedAgain)
{
    startToLobby();
    const QString sound = *StorageFolder::readText("en.xml");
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
    Global::get().ui->addHud();
    EXPECT_TRUE(shows(localised("free_chips_btn_label")));
    EXPECT_EQ(changes, 2);
}

TEST_F(StartUp, TheAdProviderDecidesTheBanner)
{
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
    Application::activate();
    EXPECT_FALSE(isPlaying());
}

TEST_F(StartUp, PopupsThatTheServerRaisesEarlyWaitForTheLobby)
{
    server.editPlayer(GUEST_ID, [](auto& player) { --player.lastVisitDay; });
    server.delay("lb.userinfo", 1'000);
    startToChoice({});
    tapNamed(GUEST_BUTTON);
    server.push("SystemMessage", {{"Title", "News"}, {"Message", "The tables close at midnight"}});
    advance(999);
    EXPECT_THAT(PopupController::getInstance()->activePopups(), IsEmpty());

    bool sawBonus = false, sawNotice = false;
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

TEST_F(StartUp, ASocialLaunchReportsWhereThePlayerCameFrom)
{
    const std::pair<const char*, const char*> values[] = {
        {"st1", "news"}, {"st2", "spring"},      {"st3", "top"},
        {"type", "ad"},  {"streamid", "abcdef"}, {"requestid", "12345,../me?x"},
    };
    for (const auto& [key, value] : values)
        server.web().setStartUpValue(key, value);
    startToLobby({.login = Login::Social});

    EXPECT_THAT(web.analyticsEvents(), testing::IsSupersetOf({"TrafficEvent_news", "ad"}));
    QStringList sources;
    for (const Value& message : web.analytics("vev"))
        sources.append(message["sourcetype"].toString() + ' ' + message["sourcecode"].toString());
    EXPECT_THAT(sources, testing::UnorderedElementsAre("inviteresponse 1234500000000000", "streamresponse abcdef"));
    for (const char* path : {"/graph/12345_1000001", "/graph/../me?x_1000001"}) {
        EXPECT_TRUE(web.last(path).isPost);
        EXPECT_TRUE(web.last(path).body.contains("method=delete"));
    }
}

TEST_F(StartUp, TheOlderManagerCouldLogInByItself)
{
    const auto manager = FBManager::GetInstance();
    manager->Initialize();
    settle();
    tapNamed("dialog_confirm_btn");
    manager->sendRequest(RummyRequest(RummyRequest::GET_FRIEND_LIST, RummyRequest::REQUEST_FB));
    settle();
    EXPECT_EQ(manager->getLoginId(), SOCIAL_ID);
    EXPECT_THAT(names(GameData::get().NonRummyFriends), ElementsAre("Lakshmi Iyer", "Dev Joshi"));
}

TEST_F(StartUp, TheOlderManagerCouldInviteWithAGiftLookUpAndSell)
{
    startToLobby({.login = Login::Social});
    for (const char* command : {"cm.invitereq", "cm.invwithgift", "HasPlayerLikedFanPage"})
        server.ignore(command);
    const auto manager = FBManager::GetInstance();
    const auto send = [&](const RummyRequest& request) {
        manager->sendRequest(request);
        settle();
    };

    for (const char* answer : {"Cancel", "Send"}) {
        send(InviteFriendRequest("1000005", "Come and play", 4, true, GiftItemInfo{.GiftName = "Rose"}));
        tapText(answer);
    }
    EXPECT_TRUE(server.last("cm.invitereq").parameters.getText("InvitedID").endsWith(",1000005"));
    EXPECT_EQ(server.count("cm.invwithgift"), 1);
    EXPECT_EQ(server.last("cm.invwithgift").parameters.getText("GiftName"), "Rose");

    web.answer("/me/likes", R"({"data":[{"id":"1"}]})");
    send(RummyRequest(RummyRequest::HAS_LIKED_FAN_PAGE, RummyRequest::REQUEST_FB));
    EXPECT_TRUE(server.last("HasPlayerLikedFanPage").parameters.getBool("HasLiked"));

    QStringList names;
    manager->addEventListener(RummyEvent::USERNAME_OBTAINED, this,
                              [&](const UserNameObtainedEvent& event) { names.append(event.FacebookName()); });
    send(UserNameRequest("1000002"));
    send(UserNameRequest("me"));
    EXPECT_THAT(names, ElementsAre("Rohan", "Player"));

    send(BuyChipsRequest(SOCIAL_ID, 2, 250));
    EXPECT_TRUE(shows("Pay 250 credits?"));
    tapNamed("dialog_confirm_btn");
    EXPECT_EQ(web.analytics("pur").at(0)["amount"].toString(), "250");
}

TEST_F(StartUp, SocialDialogsReportWhatWasSent)
{
    startToLobby({.login = Login::Social});
    server.ignore("cm.invitereq");
    const auto send = [this](const RummyRequest& request) {
        Communicator::getInstance()->sendRequest(request);
        settle();
    };

    send(GroupInviteFBRequest());
    tapText("Cancel");
    EXPECT_EQ(server.count("cm.invitereq"), 0);

    send(GroupInviteFBRequest());
    EXPECT_TRUE(shows("Inviting you to play Kardelo."));
    tapText("Send");
    const TypedObject invitation = server.last("cm.invitereq").parameters;
    EXPECT_EQ(invitation.getText("InvitedID"), invitation.getText("RequestID") + ",1000005,1000006");

    GameData::get().receiverGiftFBID = "1000002";
    send(SentGiftFBNotification("A rose for you"));
    tapText("Send");
    EXPECT_TRUE(server.last("cm.invitereq").parameters.getText("InvitedID").endsWith(",1000002"));

    // Only the older manager reports its posts, each with a stream id of its own.
    for (const char* answer : {"Post", "Cancel", "Post"}) {
        FBManager::GetInstance()->sendRequest(PostOnWallRequest("I got my daily bonus!", "Daily bonus"));
        saveScreen("social-post");
        tapText(answer);
    }
    const auto posts = web.analytics("vev");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_NE(posts[0]["sourcecode"], posts[1]["sourcecode"]);
}

} // namespace
} // namespace kardelo
