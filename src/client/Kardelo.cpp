/*
 * Takes the application from launch to the lobby. The constructor puts up the loading screen,
 * which calls back once the login is settled; then either the sort screen opens or the start-up
 * steps run through InitController. When they are complete, four bundles are requested together.
 * The lobby opens as soon as its own bundle arrives, and popups, held back since before the steps,
 * are released once the lobby and popup bundles are both there. The list of awaited bundles drives
 * this last phase.
 */
#include "client/Kardelo.h"

#include "client/Global.h"
#include "client/alpha/SmartSortTest.h"
#include "client/alpha/TestAssets.h"
#include "client/common/controllers/InitController.h"
#include "client/common/controllers/PopupController.h"
#include "client/common/controllers/TimerManager.h"
#include "client/common/ui/ViewPort.h"
#include "client/preloader/LoadingScreen.h"
#include "client/rummy/advertisement/AdFactory.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/controllers/RummyController.h"
#include "client/rummy/coreextensions/rummygame/HandRegistrations.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/inits/AssetsCacheInit.h"
#include "client/rummy/inits/ExternalsInit.h"
#include "client/rummy/inits/GlobalInit.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "client/rummy/inits/XMLInits.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/platform/PlatformDetails.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/WelcomeBonus.h"
#include "client/rummy/utils/RummyUtilities.h"
#include "runtime/core/Application.h"
#include "runtime/core/Configuration.h"
#include "runtime/display/Stage.h"

namespace kardelo {

namespace {

constexpr auto PRECACHED_ASSET_ID = "5";

/// What the lobby and its popups are made of. They load side by side.
const QStringList START_UP_BUNDLES = {RummyAssetManager::LOBBY_ASSET, RummyAssetManager::POPUP_ASSET,
                                      RummyAssetManager::CHOOSETABLE_ASSET, RummyAssetManager::DEMOGAMEPLAY_ASSET};

// Weak, so that it does not keep the application alive. It is set in initProcess, so it stays
// empty when the sort screen is opened instead of the game.
Static<WeakRef<Kardelo>> instance;

} // namespace

Ref<Kardelo> Kardelo::launch(int buildType)
{
    // The loading screen is on the stage by then, and has to stay on top.
    const auto application = make<Kardelo>(buildType);
    Stage::getInstance()->addChildAt(application, 0);
    return application;
}

Ref<Kardelo> Kardelo::getInstance()
{
    return *instance;
}

Kardelo::Kardelo(int buildType) : _preloaderProgress(LoadingScreen::PROGRESS_AT_START)
{
    const auto screen = Stage::getInstance();
    Global::get().buildType = buildType;
    PlatformDetails::getInstance()->initialize(screen, PlatformDetails::DESIGN_WIDTH, PlatformDetails::DESIGN_HEIGHT);
    Global::get().stage = screen;
    TimerManager::getInstance()->initialize();
    _loaderScreen = screen->addChild(make<LoadingScreen>(Callback<>{this, &Kardelo::onLoginSettled}));
}

void Kardelo::onLoginSettled()
{
    if (Configuration::flag("debug/sortScreen"))
        testFunction();
    else
        initProcess();
    // Listens from here on, so a deactivation while the login is still being chosen does not reach
    // onDeactivate.
    Application::events()->addEventListener(Application::DEACTIVATE, this, &Kardelo::onDeactivate);
}

void Kardelo::onDeactivate()
{
    MainSoundManager::getInstance()->stopSound(MainSoundManager::BG);
}

void Kardelo::initProcess()
{
    *instance = this;
    initCore();

    // The server sends the daily bonus and its notices long before there is a lobby to show them in.
    PopupController::getInstance()->hold();

    _externals = make<ExternalsInit>();
    const auto steps = InitController::getInstance();
    steps->add(make<GlobalInit>());
    steps->add(make<XMLInits>());
    steps->add(make<AssetsCacheInit>());
    steps->add(_externals);
    steps->add(LocaleManager::getInstance());
    // Added before start(), so that the completion is not missed even if the steps finish at once.
    steps->addEventListener(Event::COMPLETE, this, &Kardelo::initCompleteListener);
    steps->start();
}

// Goes round the start-up steps and loads a single bundle. Neither the popup hold nor the instance
// is set on this path.
void Kardelo::testFunction()
{
    StartUpMonitor::getInstance()->waitForPlayer();
    initCore();
    const auto assets = RummyAssetManager::getInstance();
    assets->addEventListener(AssetManagerEvent::ASSET_LOADED, this, &Kardelo::openSortScreen);
    assets->loadAsset(RummyAssetManager::LOBBY_ASSET);
}

void Kardelo::openSortScreen()
{
    // One loaded bundle is enough. Without this, the next one to arrive would build the screen a
    // second time.
    RummyAssetManager::getInstance()->removeEventListeners(this);
    AdFactory::getAdManagerInstance()->toggleAdVisibility(false);
    _loaderScreen->setVisible(false);
    // Centres the sort screen: on a stage 1280 wide, x becomes (1280 - 760) / 2 = 260.
    setX((stage()->stageWidth() - SmartSortTest::WIDTH) / 2);
    addChild(TestAssets::SortTestBackdrop->create());
    addChild(make<SmartSortTest>())->init();
}

void Kardelo::initCore()
{
    registerHandControllers();
}

void Kardelo::onFbLoading()
{
    // There is no loading screen any more once the lobby has opened, and late reports then have
    // nothing to show.
    if (_loaderScreen)
        _loaderScreen->startLoading();
}

void Kardelo::dispatchProgress(int percent)
{
    // The argument is an increment and not the new total: at 40, a report of 2 leads to 42. The
    // sum is kept up even without a loading screen.
    _preloaderProgress += percent;
    if (_loaderScreen)
        _loaderScreen->updateLoading(_preloaderProgress);
}

void Kardelo::initCompleteListener()
{
    RummyUtilities::getAssetById(PRECACHED_ASSET_ID, {this, [] {}});
    // InitController is shared, so a later completion must not request the bundles again.
    InitController::getInstance()->removeEventListener(Event::COMPLETE, this, &Kardelo::initCompleteListener);

    StartUpMonitor::getInstance()->expect("the lobby's art");
    const auto assets = RummyAssetManager::getInstance();
    assets->addEventListener(AssetManagerEvent::ASSET_LOADED, this, &Kardelo::onAssetLoaded);
    assets->addEventListener(AssetManagerEvent::ASSET_FAILED, this, &Kardelo::onAssetFailed);
    // Filled before the first request, because onAssetLoaded ignores names that are not on the
    // list, and a bundle could be reported at once.
    _awaitedBundles = START_UP_BUNDLES;
    // Goes through the constant and not through _awaitedBundles, which may shrink while the loop
    // is running.
    for (const QString& bundle : START_UP_BUNDLES)
        assets->loadAsset(bundle);
}

void Kardelo::onAssetLoaded(const AssetManagerEvent& event)
{
    const QString& name = event.params().assetFileName;
    // Noted before the bundle is struck off, so that the comparison below picks out the one event
    // that ends the wait. If the popup bundle comes first and the lobby second, this is true both
    // times, but only the second leaves nothing to wait for, and the popups are released then. A
    // later bundle finds false here and releases nothing.
    const bool werePopupsWaiting = arePopupsWaiting();
    // Bundles that are not awaited, or are reported again, end here, so the lobby cannot be opened
    // twice.
    if (!_awaitedBundles.removeOne(name))
        return;
    if (_awaitedBundles.isEmpty())
        RummyAssetManager::getInstance()->removeEventListeners(this);

    // Does not wait for the other bundles. It comes before the release below, so that the popups
    // find a lobby to appear in.
    if (name == RummyAssetManager::LOBBY_ASSET)
        openLobby();
    if (werePopupsWaiting && !arePopupsWaiting())
        PopupController::getInstance()->release();
}

void Kardelo::onAssetFailed(const AssetManagerEvent& event)
{
    const QString& name = event.params().assetFileName;
    if (!_awaitedBundles.contains(name))
        return;
    // One missing bundle ends the wait for the rest: those that arrive later are no longer acted
    // on here.
    RummyAssetManager::getInstance()->removeEventListeners(this);
    StartUpMonitor::getInstance()->fail("The bundle " + name + " is missing");

    // The lobby does not wait for the other bundles, but its buttons lead nowhere without them.
    if (!_loaderScreen)
        stage()->addChild(LoadingScreen::createNoConnectionScreen());
}

// Just these two bundles count. The tables and the demo game may still be loading when popups
// begin to appear.
bool Kardelo::arePopupsWaiting() const
{
    return _awaitedBundles.contains(RummyAssetManager::LOBBY_ASSET) ||
           _awaitedBundles.contains(RummyAssetManager::POPUP_ASSET);
}

void Kardelo::openLobby()
{
    StartUpMonitor::getInstance()->finish();
    _loaderScreen->removeFromParent();
    // The member is emptied before cleanUp() runs, so progress reports made from then on find no
    // screen, while the returned reference keeps the object alive until the call is over.
    std::exchange(_loaderScreen, nullptr)->cleanUp();

    Global::viewPort()->gameOverlay()->setInputEnabled(false);
    Global::get().ui->addHud();
    RummyController::getInstance()->init();
    if (GameData::get().isNewPlayer)
        welcomeNewPlayer();
}

void Kardelo::welcomeNewPlayer()
{
    const GameData& data = GameData::get();
    // The three values count only together. If one is empty, the app is reported without subtypes.
    const bool hasTrafficSource = !data.st1.isEmpty() && !data.st2.isEmpty() && !data.st3.isEmpty();
    KontagentManager::addApp(Global::player()->id(),
                             hasTrafficSource ? Subtypes{data.st1, data.st2, data.st3} : Subtypes{});

    const auto bonus = make<WelcomeBonus>(Global::player()->Chips());
    bonus->init();
    // onAssetLoaded releases the popups after openLobby has returned, so the bonus joins those
    // that are already held.
    PopupController::getInstance()->add(bonus);
}

void Kardelo::dragVertically(const PointerEvent& event)
{
    // The position is noted for each event passed in, even one that does not drag, so the first
    // move after a press is measured from where the pointer last was. From 100 to 130 the distance
    // is 30, and the sprite moves down by as much.
    const double distance = event.stageY() - std::exchange(_lastDragY, event.stageY());
    if (event.type() == PointerEvent::MOVE && event.buttonDown())
        setY(y() + distance);
}

} // namespace kardelo
