// The monkey runs with a few seeds, each until it has been everywhere. For a longer hunt:
//
//     KARDELO_MONKEY_SEEDS=100 KARDELO_MONKEY_STEPS=5000 build/check/bin/monkey_tests
//
// A seed always does the same, so --gtest_filter='*/seed17' repeats a failure.

#include "faults/monkey/Monkey.h"
#include "runtime/core/Configuration.h"
#include "runtime/device/Identity.h"

namespace kardelo {

namespace {

constexpr int USUAL_SEEDS = 2;
constexpr int USUAL_STEPS = 500;
/// How much longer it may go on in order to see what it has missed so far.
constexpr int EXTRA_STEPS = 10'000;

/// The popups, and the responses that mark the stages of a game, that every run has to meet with.
const QStringList SIGHTS{
    "AchievementUnlockedPopup",
    "BuddyInvitePopup",
    "BuyChips",
    "ChooseTablePopup",
    "CongratsPopups",
    "FreeChipsPopup",
    "FriendsListPopup",
    "GeneralPopup",
    "GiftAchievementsPopup",
    "GiftMain",
    "InboxPopup",
    "InGameBuddyInvitePopup",
    "InviteCountDown",
    "LoadingCircle",
    "PlayerGiftAchievementsPopup",
    "RedirectToLobbyPopup",
    "ScorecardPopup",
    "SettingsPopup",
    "demostart",
    "Ready",
    "NewCardReceived",
    "TurnOver",
    "GameOverShowCards",
    "ShowScoreCard",
};

int setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

class MonkeyTest : public testing::WithParamInterface<int>, public TableJourney {
public:
    MonkeyTest() : TableJourney({.seed = quint32(GetParam())}) {}

    /// Neighbouring seeds differ in language, screen and age; every third logs in socially, and every fifth has iOS.
    static Setup setupOf(int seed)
    {
        const bool isOdd = seed % 2 == 1;
        const bool isIos = seed % 5 == 0;
        return {.language = isOdd ? "hn" : "en",
                .screen = isOdd == (seed % 4 < 2) ? QSize(960, 640) : QSize(1280, 720),
                .buildType = isIos ? BuildType::IOS : BuildType::ANDROID,
                .login = seed % 3 == 2 ? Login::Social : Login::Guest,
                .isNewPlayer = isOdd};
    }

    static QStringList missedSights(const Referee& referee)
    {
        QStringList missed = SIGHTS;
        missed << (setupOf(GetParam()).isNewPlayer ? "WelcomeBonus" : "BonusPopup");
        missed.removeIf([&](const QString& sight) { return referee.sights().contains(sight); });
        return missed;
    }

    /// Returning players were last here yesterday, and so get their daily bonus.
    void start()
    {
        configure("device/extensions", Configuration::text("device/extensions") + ",rating");
        Setup setup = setupOf(GetParam());
        if (!std::exchange(setup.isNewPlayer, true)) {
            for (const QString& id : {QString(GUEST_ID), QString(SOCIAL_ID), device::deviceId()})
                server.editPlayer(id, [](server::PlayerRecord& player) { --player.lastVisitDay; });
        }
        startToLobby(setup);
    }

    static void report(const Monkey& monkey, const Referee& referee)
    {
        std::cout << monkey.stepCount() << " steps in " << Clock::elapsed() / 1000 << " s of play, "
                  << monkey.touchedControlCount() << " controls, " << referee.sights()["Ready"] << " deals, "
                  << referee.sights()["ShowScoreCard"] << " score cards, " << referee.handsCompared()
                  << " hands compared\n";
    }

    SlowLink link{server, unsigned(GetParam())};
};

TEST_P(MonkeyTest, GetsEverywhereAndBreaksNothing)
{
    start();
    Chance seeds(GetParam());
    const QString playerId = Global::player()->FacebookID();
    Referee referee(*this, link, playerId);
    Surroundings surroundings(*this, link, playerId, seeds.below(INT_MAX));
    Monkey monkey(*this, referee, surroundings, seeds.below(INT_MAX));

    try {
        const int steps = setting("KARDELO_MONKEY_STEPS", USUAL_STEPS);
        while (monkey.stepCount() < steps + (missedSights(referee).isEmpty() ? 0 : EXTRA_STEPS))
            monkey.step();
        monkey.goHome();
    } catch (const std::exception& error) {
        StageTest::saveScreen(QString("monkey-%1").arg(GetParam()));
        FAIL() << error.what() << "\nThe screen shows: " << visibleTexts().join(" | ") << '\n' << referee.diary();
    }

    EXPECT_THAT(missedSights(referee), testing::IsEmpty());
    EXPECT_GT(referee.handsCompared(), 0);
    report(monkey, referee);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Range(1, 1 + setting("KARDELO_MONKEY_SEEDS", USUAL_SEEDS)),
                         [](const auto& seed) { return "seed" + std::to_string(seed.param); });

} // namespace

} // namespace kardelo
