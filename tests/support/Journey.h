#pragma once

#include "client/BuildType.h"
#include "client/Global.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "runtime/display/Display.h"
#include "support/StageTest.h"
#include "support/TestServer.h"
#include "support/WebSpy.h"

#include <QSize>

namespace kardelo {

/// The fixture that runs the whole client against the local server. It also fails on a missing language key.
///
///     TEST_F(Journey, OpensTheShop)
///     {
///         server.editPlayer(GUEST_ID, [](auto& player) { player.chips = 900; });
///         startToLobby({.language = "hn"});
///         tapNamed("buyChips_btn");
///         saveScreen("shop");
///     }
class Journey : public StageTest {
public:
    /// The ids under which the player logs in as a guest on Android, and through the social network.
    static constexpr auto GUEST_ID = "player@example.org";
    static constexpr auto SOCIAL_ID = "1000001";

    enum class Login { Guest, Social };

    /// The phone, and who holds it.
    struct Setup {
        QString language = "en";
        QSize screen{960, 640};
        int buildType = BuildType::ANDROID;
        Login login = Login::Guest;
        /// Otherwise the server knows the player already, and neither a welcome nor a daily bonus covers the lobby.
        bool isNewPlayer = false;

        /// Such as "en-960x640".
        QString name() const;
    };

    Journey() : Journey(TestServer::Options()) {}
    explicit Journey(TestServer::Options serverOptions);
    ~Journey() override;

    /// Starts the client, which then shows its splash.
    void launch(const Setup& setup);
    void launch() { launch(_setup); }
    /// Starts the client and logs in, tapping whatever that takes. Throws when the lobby does not come.
    void startToLobby(const Setup& setup);
    void startToLobby() { startToLobby(_setup); }
    /// Ends the client. The device keeps its storage and its settings, and the server runs on.
    void quit();
    void restartToLobby();

    /// Changes a setting of the device, also for its later starts.
    void configure(const QString& key, const QString& value);
    const Setup& setup() const { return _setup; }
    static bool isStartUpOver();
    /// What the topmost shown field of that name says.
    static QString textOf(const QString& field) { return findShown<TextField>(field)->text(); }

    /// Saves the screen as build/screens/<name>-<language>-<width>x<height>.png, and fails on any text that is cut off.
    void saveScreen(const QString& name);

    TestServer server;
    WebSpy web;

private:
    void expectNoMissingKeys();

    Setup _setup;
    std::map<QString, QString> _settings;
};

/// A journey that is made in both languages and at both sizes. Call `startToLobby(GetParam())`, and declare it so:
///
///     class ShopLook : public EveryScreenJourney {};
///     KARDELO_ON_EVERY_SCREEN(ShopLook);
class EveryScreenJourney : public Journey, public testing::WithParamInterface<Journey::Setup> {
public:
    using Journey::Journey;

    static std::vector<Setup> setups();
    static std::string nameOf(const testing::TestParamInfo<Setup>& info);
};

void PrintTo(const Journey::Setup& setup, std::ostream* out);

#define KARDELO_ON_EVERY_SCREEN(Suite)                                                                                 \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(EveryScreenJourney::setups()), EveryScreenJourney::nameOf)

} // namespace kardelo
