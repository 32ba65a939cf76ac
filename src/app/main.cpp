/*
 * Starts the client: it reads the settings file if there is one, gives the stage its size,
 * launches the application and hands control to Qt's event loop. An Error thrown on the way is
 * logged, and the process ends with a failure status.
 */
#include "client/Global.h"
#include "client/Kardelo.h"
#include "runtime/core/Allocator.h"
#include "runtime/core/Application.h"
#include "runtime/core/Configuration.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Window.h"
#include "runtime/sound/Speaker.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>

namespace {

using namespace kardelo;

constexpr auto SETTINGS_FILE = "kardelo.ini";

int buildType()
{
    const QString platform = Configuration::text("device/platform");
    if (platform != "android" && platform != "ios")
        throw Error("The setting device/platform has to be android or ios");
    return platform == "ios" ? BuildType::IOS : BuildType::ANDROID;
}

int run()
{
    if (QFile::exists(SETTINGS_FILE))
        Configuration::load(SETTINGS_FILE);
    Application::setBrowser([](const QString& address) { QDesktopServices::openUrl(QUrl(address)); });
    // Has to come before the launch, since the root object sets up the platform details and the
    // loading screen from the stage as soon as it is constructed.
    Stage::getInstance()->setScreenSize(Configuration::number("device/width"), Configuration::number("device/height"));

    Global::get().defaultLang = Configuration::text("device/defaultLanguage");
    Kardelo::launch(buildType());
    const Speaker speaker;
    const Window window("Kardelo");
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    keepHeapSmall();
    // The client wakes 25 times a second even when idle, and Qt's own event loop does that more cheaply than GLib's.
    qputenv("QT_NO_GLIB", "1");
    const QGuiApplication application(argc, argv);
    int status = EXIT_FAILURE;
    try {
        status = run();
    } catch (const Error& error) {
        Log::error("kardelo: " + error.message());
    }
    // Reached after a normal end and after an Error alike, while the QGuiApplication still exists.
    resetStatics();
    return status;
}
