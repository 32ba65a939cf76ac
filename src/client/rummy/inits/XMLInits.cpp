/*
 * Downloads the settings, parses them into the shared store and completes the step, while a failed
 * download or parse goes to StartUpMonitor instead.
 */
#include "client/rummy/inits/XMLInits.h"

#include "client/Global.h"
#include "client/common/OrvaneGlobal.h"
#include "client/common/controllers/LoadingController.h"
#include "client/generic/GameSettingsXml.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "runtime/core/Xml.h"

namespace kardelo {

void XMLInits::execute()
{
    StartUpMonitor::getInstance()->expect("the settings");
    ++_totalFilesToLoad;
    LoadingController::getInstance()->loadNonAssetData(
        Global::getFlashParam("baseUrl").toString() + Global::getFlashParam("gameSettingsUrl").toString(),
        {this, &XMLInits::gameSettingsLoadListener}, {},
        {this, [] { StartUpMonitor::getInstance()->fail("The settings did not arrive"); }});
}

void XMLInits::gameSettingsLoadListener(const QString& text)
{
    const auto settings = GameSettingsXml::getInstance();
    OrvaneGlobal::get().gameSettings = settings;
    try {
        settings->initialize(Xml::parse(text));
    } catch (const Error& error) {
        // Returns before the count is lowered, so unreadable settings never complete the step.
        return StartUpMonitor::getInstance()->fail("The settings cannot be read: " + error.message());
    }
    // One file raises the count to 1 in execute, and its arrival lowers it to 0, which completes
    // the step.
    if (--_totalFilesToLoad < 1)
        InitAction::execute();
}

} // namespace kardelo
