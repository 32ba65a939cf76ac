/*
 * Breaks one part of the start-up at a time and checks how the client ends: in the lobby, with the
 * connection sign, with an update notice or by leaving the application. Single tests cover
 * unreachable servers, a refused login, missing bundles, updates and the social network. A table
 * of web paths then runs twice, once with each path answering 500 and once with it answering
 * garbage. Faults are set before the launch or login that will meet them, and the expected error
 * text is taken after the sign has been checked.
 */
#include "client/preloader/LoadingScreen.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/ui/popups/UpdatePopup.h"
#include "journeys/startup/StartUpJourney.h"
#include "runtime/core/Application.h"

namespace kardelo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(StartUp, ABackEndThatIsDownGivesTheSign)
{
    // Points the client at a local port other than the test's web server, which is why that server
    // sees no request at all. The choice of login is never reached, so the test launches directly
    // and waits out the splash.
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
    // The host and port are those of the running server, so the connection itself succeeds; the
    // zone name is what makes the login fail.
    const QString file = QString("<config><host>127.0.0.1</host><port>%1</port><zone>Elsewhere</zone></config>");
    web.answer("/sfs-config.xml", file.arg(server.roomPort()).toUtf8());
    startToChoice({});
    tapNamed(GUEST_BUTTON);
    EXPECT_TRUE(findShown(SIGN));
    EXPECT_TRUE(takeError("The start-up cannot go on"));
}

TEST_F(StartUp, AnyMissingBundleGivesTheSignEvenOverAnOpenLobby)
{
    // The two rounds place the failure on either side of the opening of the lobby: with
    // LOBBY_ASSET as trigger the start-up is not over when the sign appears, with POPUP_ASSET it
    // is.
    for (const bool isLobbyOpen : {false, true}) {
        // The last bundle fails just before the main class hears of the first, or of the second.
        const QString trigger = isLobbyOpen ? RummyAssetManager::POPUP_ASSET : RummyAssetManager::LOBBY_ASSET;
        RummyAssetManager::getInstance()->addEventListener(AssetManagerEvent::ASSET_LOADED, this,
                                                           [trigger](const AssetManagerEvent& event) {
                                                               if (event.params().assetFileName == trigger)
                                                                   failToLoad(RummyAssetManager::DEMOGAMEPLAY_ASSET);
                                                           });
        // A storage folder for each round keeps the second one from finding the first one's guest,
        // who would be logged in without the choice that startToChoice waits for.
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
    // The start stops when the version differs from 1.0.0 and the flag is the text "true". A
    // boolean true does not count, while a version without a value counts as different.
    const struct {
        Value version, isMandatory;
        bool stops;
    } cases[] = {
        {"1.0.0", "true", false}, {"2.0.0", "false", false}, {"2.0.0", true, false},
        {"2.0.0", "true", true},  {{}, "true", true},
    };
    // This first run stores a guest, so the launches in the loop pass the choice of login without
    // a tap.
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
            // A tap on the popup opens the store link, and opens it once.
            tap(findShown<UpdatePopup>());
            EXPECT_THAT(Application::openedUrls(), ElementsAre(Global::getFlashParam("appStoreLink").toString()));
        }
    }
}

// Exit includes the sign: the application shows it and also leaves. LobbyInHindi is a finished
// start-up that fell back to the language "hn".
enum class Outcome { Lobby, LobbyInHindi, Sign, Exit };

struct Fault {
    const char* name;
    const char* path;
    // The same path can end differently for an error status and for an unreadable body, so each
    // has its own expectation.
    Outcome afterFailure;
    Outcome afterGarbage;
    Journey::Login login = Journey::Login::Guest;
};

class StartUpFault : public StartUp, public testing::WithParamInterface<Fault> {
public:
    void expectOutcome(Outcome outcome)
    {
        // An outcome short of the lobby may surface as an exception from the start helper. It is
        // accepted with one known text; for the lobby outcomes the check of isStartUpOver below
        // still demands a finished start.
        try {
            startToLobby({.login = GetParam().login});
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("The start-up cannot go on"));
        }
        takeErrors();
        // Guards the table itself: if the client never asked for the path, the injected fault
        // would have proved nothing.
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

// For the probe any answer will do, so garbage still leads to the lobby. Device data is the one
// entry that ends the application, and that just on a 500. The friends are requested in a social
// login, so that row overrides the default guest.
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
// The names become part of the test names, so they have to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(, StartUpFault, testing::ValuesIn(FAULTS), [](const auto& info) { return info.param.name; });

TEST_F(StartUp, AnOwnProfileWithoutARecordIsDropped)
{
    startToLobby({.login = Login::Social});
    quit();
    // The first run stored the social login, so the next launch asks for the profile by itself. An
    // empty object carries no id; the client treats it as no answer, and the sign comes after a
    // wait, hence advanceUntil.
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
    // Nothing is checked after these two calls: they have to return quietly although there is no
    // client to take them.
    Communicator::getInstance()->sendRequest(RummyRequest(RummyRequest::LOG_ME_IN, RummyRequest::REQUEST_FB));
    Communicator::getInstance()->sendRequest(GroupInviteFBRequest());
}

} // namespace
} // namespace kardelo
