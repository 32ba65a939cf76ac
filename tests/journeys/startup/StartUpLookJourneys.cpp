/*
 * Walks a launch on every screen set-up, matching the text to the language and saving a picture at
 * each stage. One journey logs in as a guest and waits until the client gives up on the player's
 * data; the other goes through the social login to an invitation. Both set the default language
 * before launching.
 */
#include "client/preloader/LoadingScreen.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "journeys/startup/StartUpJourney.h"

namespace kardelo {
namespace {

class StartUpLook : public EveryScreenJourney {};
KARDELO_ON_EVERY_SCREEN(StartUpLook);

TEST_P(StartUpLook, ShowsSplashChoiceProgressAndSign)
{
    Global::get().defaultLang = GetParam().language;
    // With this request left unanswered, the load stalls and ends in the sign and the error
    // checked below.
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
    // The first visit is cancelled and the second confirmed, so the dialog has to open again after
    // a refusal.
    tapText(isHindi ? "रद्द करें" : "Cancel");
    tapNamed(SOCIAL_BUTTON);
    tapNamed("dialog_confirm_btn");

    Communicator::getInstance()->sendRequest(GroupInviteFBRequest());
    settle();
    EXPECT_TRUE(shows(isHindi ? "भेजें" : "Send"));
    saveScreen("social-invitation");
}

} // namespace
} // namespace kardelo
