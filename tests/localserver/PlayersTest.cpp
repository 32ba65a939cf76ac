/*
 * Follows a player's record through logins, days, restarts and games. A ScriptedPlayer logs in
 * when it is built, so building another with the same id is another visit. Tests of persistence
 * run two servers one after the other on the same database path, while the others share the
 * fixture's server. Wall time decides the daily bonus, and advance() drives what the server sends
 * later.
 */
#include "localserver/players/ProgressService.h"
#include "support/ScriptedPlayer.h"

namespace kardelo::server {
namespace {

using testing::ElementsAre;

constexpr Milliseconds DAY = 24 * 3'600'000;

class PlayersTest : public RuntimeTest {
protected:
    TestServer server;
};

TEST_F(PlayersTest, ANewPlayerGetsStartingChipsAndTheStartUpAnswers)
{
    ScriptedPlayer asha(*this, server, "asha");
    asha.send("cm.giftinbox");
    asha.send("cm.getappusers");
    asha.send("cm.gold");

    // The first two arrive with the login, unasked; the other three answer the requests in their
    // order.
    EXPECT_THAT(asha.takeCommands(),
                ElementsAre("PlayerInfo", "alluacts", "Gifts", "RummyPlayers", "PlayerPindroGold"));
    EXPECT_TRUE(asha.last("PlayerInfo").getBool("IsNewPlayer"));
    EXPECT_FALSE(asha.last("PlayerInfo").hasValue("DailyBonus"));
    EXPECT_EQ(asha.last("PlayerPindroGold").getInt("Chips"), PlayerRecord::STARTING_CHIPS);
}

TEST_F(PlayersTest, TheDailyBonusClimbsWithDaysInARowAndIsPaidOnceADay)
{
    // Pairs of day and bonus. The first visit pays nothing but counts as day one of the row, so
    // day 1 pays 400, and the climb stops at 1000. Day 6 is missed, so day 7 starts again at 200.
    // Going back to day 6 pays nothing and does not disturb the row: day 8 follows day 7 and pays
    // 400.
    const std::vector<std::pair<int, int>> bonusByDay{{0, 0},    {0, 0},    {1, 400}, {1, 0}, {2, 600}, {3, 800},
                                                      {4, 1000}, {5, 1000}, {7, 200}, {6, 0}, {8, 400}};
    qint64 chips = PlayerRecord::STARTING_CHIPS;
    for (const auto& [day, bonus] : bonusByDay) {
        Clock::setWallTime(START_TIME + day * DAY);
        const TypedObject info = ScriptedPlayer(*this, server, "asha").last("PlayerInfo");
        EXPECT_EQ(info.hasValue("DailyBonus") ? info.getObject("DailyBonus").getInt("Chips") : 0, bonus) << day;
        // The chips sent at login already include the bonus. EXPECT_EQ evaluates its arguments
        // once, so the sum grows once per visit.
        EXPECT_EQ(info.getArray("PlayerData").getObject(0).getInt("Chips"), chips += bonus) << day;
    }
}

TEST_F(PlayersTest, PlayersOutlastTheServerWhateverTheirNames)
{
    // The quote would end a text literal if the id were pasted into a statement, so the id must
    // reach the database as a bound value.
    const QString id = "x'); DROP TABLE players; --";
    const LocalServer::Options options{.database = temporaryPath("players.db")};
    {
        TestServer first(options);
        const ScriptedPlayer player(*this, first, id, "आशा");
        first.players().addChips(id, 5);
        // The balance may not fall below zero, and the refused change leaves it as it was, as the
        // second server shows.
        EXPECT_THROW(first.players().addChips(id, -1'000'000), Error);
    }
    // The inner block has closed the first server by now, so what is read here comes from the
    // file.
    TestServer second(options);
    EXPECT_EQ(second.player(id).name, "आशा");
    EXPECT_EQ(second.player(id).chips, PlayerRecord::STARTING_CHIPS + 5);
    EXPECT_FALSE(ScriptedPlayer(*this, second, id).last("PlayerInfo").getBool("IsNewPlayer"));
}

TEST_F(PlayersTest, APortInUseIsNamed)
{
    const auto startSecond = [&] { TestServer({.roomPort = server.roomPort()}); };
    EXPECT_THAT(startSecond, testing::ThrowsMessage<Error>(testing::HasSubstr(std::to_string(server.roomPort()))));
}

TEST_F(PlayersTest, LevelsAndAchievementsEarnedInARoomAreCelebratedInTheLobby)
{
    ScriptedPlayer asha(*this, server, "asha");
    server.rooms().createRoom({.name = "Hall"});
    asha.joinRoom("Hall");
    asha.takeCommands();

    auto& progress = server.service<ProgressService>();
    // Level 1 takes 18 and level 2 takes 36, which leaves 5 towards the next after reaching level
    // 3. The record keeps just this remainder.
    progress.addExperience("asha", 18 + 36 + 5);
    for (const bool hasWon : {true, false, true})
        progress.recordGame("asha", hasWon);
    advance(5000);
    // News is held back while the player is in a room, however long that lasts.
    EXPECT_THAT(asha.takeCommands(), ElementsAre());
    EXPECT_EQ(server.player("asha").experience, 5);

    asha.leaveRoom();
    advance(1000);
    // Two levels were gained at once, but a single LevelUp names the last one. The second win
    // brings no further achievement.
    EXPECT_THAT(asha.takeCommands(), ElementsAre("LevelUp", "NewAchievement"));
    EXPECT_EQ(asha.last("LevelUp").getInt("LevelNumber"), 3);
    EXPECT_THAT(server.players().achievements("asha"), ElementsAre(achievement::FIRST_WIN));
}

} // namespace
} // namespace kardelo::server
