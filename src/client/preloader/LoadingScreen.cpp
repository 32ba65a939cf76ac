/*
 * Takes the player from the splash to a chosen login and then shows the loading progress. After
 * the splash time it probes the back end, has the banner network requested, reads the device
 * identity, and then either repeats the stored login or offers the choice. Both logins set the
 * global login option and call `_initDelayListener`, after which the owner drives the display
 * through `startLoading`, `updateLoading` and `cleanUp`. Meanwhile `StartUpMonitor` can bring back
 * the splash with its no-connection sign, or the login choice after an aborted login.
 */
#include "client/preloader/LoadingScreen.h"

#include "client/Global.h"
#include "client/common/OrvaneGlobal.h"
#include "client/preloader/AdProviderRequest.h"
#include "client/rummy/advertisement/AdFactory.h"
#include "client/rummy/classes/LocalStorage.h"
#include "client/rummy/core/utils/Const.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/AndiGuestManager.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/IosGuestManager.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/SNManagerFactory.h"
#include "client/rummy/externals/sfs/requests/RummyRequest.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "runtime/art/Bundle.h"
#include "runtime/display/Display.h"
#include "runtime/net/HttpLoader.h"

namespace kardelo {

namespace {

constexpr auto NEW_USER = "newUser";
constexpr auto SPLASH = "Asset_Screen_1";
constexpr auto SOCIAL_BUTTON = "login_with_facebook_btn";
constexpr auto GUEST_BUTTON = "log_in_as_guest_btn";
constexpr auto NO_CONNECTION_SIGN = "noConnectionMc";
constexpr auto RETRY_NOTICE = "retryNoticeMc";
constexpr int FIRST_PERCENTAGE = 2;
constexpr double DISABLED_ALPHA = 0.4;

/// Frame 1 is in English, and frame 2 in Hindi.
Ref<MovieClip> createScreen(const QString& name)
{
    auto screen = Bundle::embedded()->findClass(name)->create();
    screen->gotoAndStop(Global::get().defaultLang == "hn" ? 2 : 1);
    return screen;
}

/// The displays are designed around their centre.
void fillScreen(DisplayObject& display)
{
    const auto platform = PlatformDetails::getInstance();
    display.setPosition(platform->screenWidth() / 2, platform->screenHeight() / 2);
    display.setScale(platform->maximumScale());
}

bool isIosBuild()
{
    return Global::get().buildType == BuildType::IOS;
}

} // namespace

LoadingScreen::LoadingScreen(Callback<> initDelayListener)
    : _screen1(addChild(createScreen(SPLASH))),
      _screen2(createScreen("Asset_Screen_2")),
      _screen3(createScreen("Asset_Screen_3")),
      _initDelayListener(std::move(initDelayListener)),
      _profile(LocalStorage::getInstance()->localuserprofile())
{
    // The sign and the notice stay hidden until `showNoConnection` or `onLoginAborted` needs them.
    _screen1->child(NO_CONNECTION_SIGN)->setVisible(false);
    _screen3->child(RETRY_NOTICE)->setVisible(false);
    _screen3->child(SOCIAL_BUTTON)->addEventListener(PointerEvent::TAP, this, [this] {
        onLoginButton("fbClicked");
        loginAsFbUser();
    });
    _screen3->child(GUEST_BUTTON)->addEventListener(PointerEvent::TAP, this, [this] {
        onLoginButton("GuestClicked_New");
        loginAsGuest();
    });

    const auto monitor = StartUpMonitor::getInstance();
    monitor->addEventListener(StartUpMonitor::FAILED, this, &LoadingScreen::showNoConnection);
    monitor->addEventListener(StartUpMonitor::LOGIN_ABORTED, this, &LoadingScreen::onLoginAborted);
    _timer.startOnce(SPLASH_TIME, {this, &LoadingScreen::probeConnection});

    fillScreen(*this);
}

Ref<MovieClip> LoadingScreen::createNoConnectionScreen()
{
    // Only the constructor hides the no-connection sign, and it does so on its own splash, so this
    // new one is left showing it.
    const auto splash = createScreen(SPLASH);
    fillScreen(*splash);
    return splash;
}

void LoadingScreen::probeConnection()
{
    StartUpMonitor::getInstance()->expect("the back end");
    const auto onError = [](const HttpFailure& failure) {
        StartUpMonitor::getInstance()->fail("The back end cannot be reached: " + failure.reason);
    };
    // The content of the answer is not looked at: a completed request is enough to go on.
    HttpLoader::load({Global::baseURLPHPProdServer() + "/"},
                     {.onComplete = {this, &LoadingScreen::requestAdProvider}, .onError = {this, onError}});
}

void LoadingScreen::requestAdProvider()
{
    // The member keeps the request alive while it waits for answers and retries.
    _myLoader = make<AdProviderRequest>(Callback<>{this, &LoadingScreen::connectionSuccess});
}

void LoadingScreen::connectionSuccess()
{
    _myLoader = nullptr;
    // The analytics below need the identity, so a failure to read it ends the start-up here.
    try {
        _deviceIdentity = isIosBuild() ? IosGuestManager::GetInstance()->getDeviceMailID()
                                       : AndiGuestManager::GetInstance()->getDeviceMailID();
    } catch (const Error& error) {
        return StartUpMonitor::getInstance()->fail("The device has no identity: " + error.message());
    }
    const QString& version = OrvaneGlobal::get().version;
    // This has to come before the first event is sent, which is either the new-install event below
    // or the one in `onLoginButton`.
    KontagentManager::init(GameData::KontagentApiKey(), _deviceIdentity, version);

    // A stored login is repeated without asking. The value 0 counts as a new installation, and
    // only then is the choice offered from here.
    if (_profile._loggedInAs == Const::FB_LOGIN_OPTION) {
        loginAsFbUser();
    } else if (_profile._loggedInAs == Const::ANDROID_LOGIN_OPTION) {
        loginAsGuest();
    } else if (_profile._loggedInAs == 0) {
        KontagentManager::customEvents(NEW_USER, "newInstall_" + version, NEW_USER, "0");
        showLoginChoice();
    }
}

void LoadingScreen::showLoginChoice()
{
    StartUpMonitor::getInstance()->waitForPlayer();
    // The banner is hidden while the choice is up, and `onLoginButton` shows it again. Without a
    // banner the factory still supplies a manager to call.
    AdFactory::getAdManagerInstance()->toggleAdVisibility(false);
    // This clears whatever is up: the splash at the first choice, or the progress display when a
    // login is aborted during loading.
    removeChildren();
    addChild(_screen3);
}

void LoadingScreen::showNoConnection()
{
    removeChildren();
    addChild(_screen1)->child(NO_CONNECTION_SIGN)->setVisible(true);
}

void LoadingScreen::onLoginAborted()
{
    showLoginChoice();
    _screen3->child(RETRY_NOTICE)->setVisible(true);
    // After a social login `_clickCount` keeps its value, so the next tap on that button asks the
    // existing hub to log in again. A guest login is undone completely instead, which leaves both
    // buttons usable.
    if (Global::get().loginOption == Const::FB_LOGIN_OPTION) {
        // The hub has been made with the social network's manager, and keeps it for the whole run.
        const auto guestButton = _screen3->child<Button>(GUEST_BUTTON);
        guestButton->setEnabled(false);
        guestButton->setAlpha(DISABLED_ALPHA);
    } else {
        _guestManager = nullptr;
        SNManagerFactory::setSNManager(nullptr);
        Global::get().loginOption = Global::NO_LOGIN_OPTION;
        // With the count back at 0, the next tap is a first one again and starts a whole new
        // login.
        _clickCount = 0;
    }
}

void LoadingScreen::onLoginButton(const QString& analyticsEvent)
{
    _screen3->child(RETRY_NOTICE)->setVisible(false);
    AdFactory::getAdManagerInstance()->toggleAdVisibility(true);
    KontagentManager::customEvents(_deviceIdentity, analyticsEvent, NEW_USER, "0");
}

void LoadingScreen::loginAsFbUser()
{
    // The first call starts the login through the listener. A later one sends a new login request
    // if the hub exists, and otherwise does nothing.
    if (++_clickCount == 1) {
        Global::get().loginOption = Const::FB_LOGIN_OPTION;
        _initDelayListener();
    } else if (Communicator::hasInstance()) {
        // Making the hub any earlier would start the login before the externals step listens for its end.
        Communicator::getInstance()->sendRequest(RummyRequest(RummyRequest::LOG_ME_IN, RummyRequest::REQUEST_FB));
    }
}

void LoadingScreen::loginAsGuest()
{
    // Both logins share the count, so a tap here is ignored once either has begun, until an
    // aborted guest login resets it.
    if (++_clickCount != 1)
        return;
    StartUpMonitor::getInstance()->expect("the guest login");
    Global::get().loginOption = isIosBuild() ? Const::IPHONE_LOGIN_OPTION : Const::ANDROID_LOGIN_OPTION;
    _guestManager = SNManagerFactory::getSNManager().cast<GuestManager>();
    // The listener is added before `guestInit`, so that the event is caught however early it
    // comes.
    _guestManager->addEventListener(GuestManager::WEB_SERVICE_LOGIN, this, &LoadingScreen::onWebServiceLoginSuccess);
    _guestManager->guestInit();
}

void LoadingScreen::onWebServiceLoginSuccess()
{
    // Unsubscribing first keeps a repeated event from calling the listener a second time.
    _guestManager->removeEventListeners(this);
    _initDelayListener();
}

void LoadingScreen::startLoading()
{
    _screen3->removeFromParent();
    addChild(_screen2);
    // The value is below `PROGRESS_AT_START`, so it appears unchanged as "2 %".
    updateLoading(FIRST_PERCENTAGE);
}

void LoadingScreen::updateLoading(int progress)
{
    // The upper half of the range is stretched over the whole bar: 51 gives 2, 75 gives 50 and 100
    // gives 100.
    const int percent = progress > PROGRESS_AT_START ? (progress - PROGRESS_AT_START) * 2 : progress;
    _screen2->child("bar")->setScaleX(percent / 100.0);
    _screen2->child<TextField>("loadtxt")->setText(QString::number(percent) + " %");
}

void LoadingScreen::cleanUp()
{
    // The monitor is shared and can outlast this screen, so a later failure must not reach the
    // handlers here.
    StartUpMonitor::getInstance()->removeEventListeners(this);
    _screen2->removeFromParent();
    _initDelayListener = nullptr;
    _guestManager = nullptr;
}

} // namespace kardelo
