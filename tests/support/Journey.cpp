/*
 * Takes the whole client from its launch to the lobby against a local test server, and through
 * restarts. Settings go through `configure`, which also remembers them, because `quit` resets the
 * program's static state and has to put them back for the next launch. Screens are saved under
 * names that tell the language and size.
 */
#include "support/Journey.h"

#include "client/Kardelo.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "runtime/core/Configuration.h"
#include "runtime/device/Identity.h"

namespace kardelo {

namespace {

constexpr QSize NARROW_SCREEN{960, 640};

QSize wideScreen()
{
    // "1280x720" gives a width of 1280 and a height of 720.
    const QStringList sides = qEnvironmentVariable("KARDELO_WIDE_SCREEN", "1280x720").split('x');
    return {sides.first().toInt(), sides.last().toInt()};
}

} // namespace

QString Journey::Setup::name() const
{
    return QString("%1-%2x%3").arg(language).arg(screen.width()).arg(screen.height());
}

Journey::Journey(TestServer::Options serverOptions) : server(std::move(serverOptions)), web(server.web())
{
    // Sets the value it already has, so that `quit` will restore it.
    configure("device/storage", Configuration::text("device/storage"));
    configure("device/account", GUEST_ID);
    configure("device/socialAccount", SOCIAL_ID);
    // The rating dialog would cover the table after the first score card. A journey that wants it adds it back.
    QStringList extensions = Configuration::list("device/extensions");
    extensions.removeAll("rating");
    configure("device/extensions", extensions.join(','));
}

Journey::~Journey()
{
    expectNoMissingKeys();
}

void Journey::configure(const QString& key, const QString& value)
{
    _settings[key] = value;
    Configuration::set(key, value);
}

void Journey::launch(const Setup& setup)
{
    _setup = setup;
    // The server, the settings and the screen must be ready first, since the client starts up with
    // them.
    server.web().setLanguage(_setup.language);
    configure("device/defaultLanguage", _setup.language);
    setScreenSize(_setup.screen.width(), _setup.screen.height());
    Kardelo::launch(_setup.buildType);
    settle();
}

void Journey::startToLobby(const Setup& setup)
{
    const bool isSocial = setup.login == Login::Social;
    // Prepares the player on the server before the client logs in. The social account comes first,
    // so it also applies on iOS, where a guest goes by the device's id.
    if (!setup.isNewPlayer) {
        server.editPlayer(isSocial                            ? Configuration::text("device/socialAccount")
                          : setup.buildType == BuildType::IOS ? device::deviceId()
                                                              : GUEST_ID);
    }
    launch(setup);

    for (const QString button : {isSocial ? "login_with_facebook_btn" : "log_in_as_guest_btn", "dialog_confirm_btn"}) {
        // Either button may fail to appear, so this waits for the button or the lobby, whichever
        // comes first. A wait in vain is no error yet, as the check after the loop decides.
        if (advanceUntil([&] { return isStartUpOver() || findShown(button); }) && !isStartUpOver())
            tapNamed(button);
    }
    if (!advanceUntil(isStartUpOver))
        throw Error("The lobby does not come: " + takeErrors().join('\n'));
}

void Journey::quit()
{
    // Has to come before the reset, which would take the list of missing keys with it.
    expectNoMissingKeys();
    resetStatics();
    web.serveClient();
    for (const auto& [key, value] : _settings)
        Configuration::set(key, value);
    settle();
}

void Journey::restartToLobby()
{
    quit();
    startToLobby();
}

bool Journey::isStartUpOver()
{
    return StartUpMonitor::getInstance()->isFinished();
}

void Journey::saveScreen(const QString& name)
{
    StageTest::saveScreen(name + '-' + _setup.name());
    EXPECT_THAT(cutOffTexts(), testing::IsEmpty()) << "Cut off on the screen " << name;
}

void Journey::expectNoMissingKeys()
{
    EXPECT_THAT(LocaleManager::getInstance()->missingKeys(), testing::IsEmpty())
        << "The language lacks these keys, or they were asked for before it was loaded";
}

std::vector<Journey::Setup> EveryScreenJourney::setups()
{
    return {{"hn", NARROW_SCREEN}, {"en", NARROW_SCREEN}, {"hn", wideScreen()}, {"en", wideScreen()}};
}

std::string EveryScreenJourney::nameOf(const testing::TestParamInfo<Setup>& info)
{
    // GoogleTest allows only letters, digits and underscores here, so `name()` with its hyphens
    // won't do. An example is "hn_narrow".
    return info.param.language.toStdString() + (info.param.screen == NARROW_SCREEN ? "_narrow" : "_wide");
}

void PrintTo(const Journey::Setup& setup, std::ostream* out)
{
    *out << setup.name().toStdString();
}

} // namespace kardelo
