/*
 * Fetches the start-up values for the device and shares them through OrvaneGlobal for the later
 * steps. If they demand an update, the normal path ends there: a popup bundle is loaded and the
 * notice shown. Otherwise the view port and the user interface are made and the step completes.
 * Failures go to StartUpMonitor, whose deadline begins before the download.
 */
#include "client/rummy/inits/GlobalInit.h"

#include "client/Global.h"
#include "client/Kardelo.h"
#include "client/common/OrvaneGlobal.h"
#include "client/common/utils/Utilities.h"
#include "client/generic/ui/ViewPort.h"
#include "client/rummy/assets/RummyAssetManager.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/UpdatePopup.h"
#include "runtime/core/Application.h"
#include "runtime/display/Stage.h"
#include "runtime/net/HttpLoader.h"

namespace kardelo {

namespace {

constexpr auto OWN_VERSION = "1.0.0";
constexpr auto ANDROID_SCRIPT = "/rummy/devices/android/hindi/v1.0.0/getData.php";
constexpr auto IOS_SCRIPT = "/rummy/devices/IOS/v3.0.0/getData.php";
constexpr QRectF VIEW_PORT(0, 0, 1024, 768);

} // namespace

void GlobalInit::execute()
{
    StartUpMonitor::getInstance()->expect("the device data");
    // The clock value makes each address differ, so that an HTTP cache does not answer with an old
    // copy.
    HttpLoader::load({Global::basePHPURL() + (BuildType::isAndroid() ? ANDROID_SCRIPT : IOS_SCRIPT),
                      {{"t", QString::number(Clock::now())}}},
                     {.onComplete = {this, &GlobalInit::dataLoadListener}, .onError = {this, &GlobalInit::onError}});
}

void GlobalInit::onError(const HttpFailure& failure)
{
    StartUpMonitor::getInstance()->fail("The device data did not arrive: " + failure.reason);
    // A security error leaves the application open after the report; other failures close it.
    if (!failure.isSecurityError)
        Application::exit();
}

void GlobalInit::dataLoadListener(const HttpResponse& response)
{
    const Value values = Utilities::jsonObject(response.text());
    OrvaneGlobal::initControllers();
    OrvaneGlobal& global = OrvaneGlobal::get();
    global.stage = Global::get().stage;
    global.flashVars = values;
    global.version = values["appVersion"].toString();

    // Both conditions are needed: another version with "mandatoryChange" at "false" starts
    // normally. In this branch InitAction::execute is not reached, which holds back the later
    // steps.
    if (global.version != OWN_VERSION && values["mandatoryChange"] == "true") {
        // The notice's clip lies in a bundle, and none is loaded yet.
        const auto assets = RummyAssetManager::getInstance();
        assets->addEventListener(AssetManagerEvent::ASSET_LOADED, this, &GlobalInit::showUpdateNotice);
        assets->addEventListener(AssetManagerEvent::ASSET_FAILED, this,
                                 [] { StartUpMonitor::getInstance()->fail("The application has to be updated"); });
        return assets->loadAsset(RummyAssetManager::POPUP_ASSET);
    }

    global.viewPort = make<generic::ViewPort>(Kardelo::getInstance(), VIEW_PORT);
    Global::get().ui = make<UserInterface>();
    InitAction::execute();
}

void GlobalInit::showUpdateNotice()
{
    // Without this, another bundle that loads would put up a second notice.
    RummyAssetManager::getInstance()->removeEventListeners(this);
    // The deadline set for the device data is still running and would report a failure while the
    // player reads.
    StartUpMonitor::getInstance()->waitForPlayer();
    Global::get().stage->addChild(make<UpdatePopup>(Global::getFlashParam("appStoreLink").toString()));
}

} // namespace kardelo
