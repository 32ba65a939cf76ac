/*
 * Takes tables through their whole life: finding a room, filling the seats, dealing, scoring,
 * leaving and closing. An arranged plan fixes seats, bots and cards before a table is opened, so
 * arrange() has to come before findTable(). Most checks compare the full list of messages in
 * order, then look into the latest one of a kind. The length given with the bet is 0 for a single
 * game, while other values play on over several rounds with one stake.
 */
#include "localserver/TableFixture.h"
#include "localserver/tables/DemoTable.h"

namespace kardelo::server {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

using TableTest = TableFixture;

TEST_F(TableTest, AQuickRoomSeatsThePlayerFillsUpAndDeals)
{
    server.arrange(
        {.size = 4, .playerSeat = 2, .seatedBots = 1, .bots = BotStyle::WinsAtOnce, .deals = {{.firstSeat = 3}}});
    asha.takeCommands();
    asha.findTable(500);
    asha.send("gm.qjoin", {{"seatid", -1}});
    asha.await("GetSetGo", 12'000);

    // One OpponentInfo tells of the bot already seated, and three NewPlayerJoined bring Asha and
    // two more bots, which fills the four seats. Four bets of 500 make the pot of 2000.
    EXPECT_THAT(asha.takeCommands(),
                ElementsAre("RoomCreated", "OpponentInfo", "NewPlayerJoined", "NewPlayerJoined", "NewPlayerJoined",
                            "GameCountdownRunning", "Ready", "TableBet", "GetSetGo"));
    EXPECT_EQ(asha.room()->groupId, "100");
    EXPECT_EQ(asha.room()->userCount, 4);
    EXPECT_EQ(asha.room()->variables.getInt("Bet"), 500);
    EXPECT_EQ(asha.last("Ready").getArray("Cards"), toWire(server.table().hand(2)));
    EXPECT_EQ(asha.last("TableBet").getInt("PotValue"), 2000);
    EXPECT_EQ(asha.await("GameOverShowCards", 5000).getInt("SeatNo"), 3);
}

TEST_F(TableTest, InOtherRoomsThePlayerPicksASeatThatIsFree)
{
    server.arrange({.size = 3, .kind = RoomKind::PickSeat, .seatedBots = 1});
    asha.findTable();
    advance(30'000);
    asha.takeCommands();
    // Seat 1 is taken, a room of three has no seat 3, and seat 2 is free. By the last request Asha
    // already sits.
    for (const int seat : {1, 3, 2, 0})
        asha.takeSeat(seat);
    EXPECT_THAT(asha.takeCommands(), ElementsAre("FailedToAdd", "FailedToAdd", "NewPlayerJoined", "FailedToAdd"));
    EXPECT_EQ(server.table().company().seatOf("asha"), 2);
}

TEST_F(TableTest, TheFinderOffersEverySizeAndKindAtBetsThePlayerCanAfford)
{
    std::set<int> sizes;
    std::set<QChar> initials;
    // Size and kind vary from one search to the next, so it is repeated until all of them have
    // turned up.
    for (int attempt = 0; attempt < 30; ++attempt) {
        asha.send("findroom", {{"stakeValues", TypedArray{1000, 20'000}}, {"timetospend", 0}});
        asha.enterTable(asha.last("RoomCreated").getText("RoomID"));
        sizes.insert(asha.room()->maxUsers);
        initials.insert(asha.room()->name[0]);
        // Both stakes were asked for, but the finder settles on 1000 throughout.
        EXPECT_EQ(asha.room()->variables.getInt("Bet"), 1000);
        asha.send("gm.tolobby");
    }
    EXPECT_THAT(sizes, ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(initials, ElementsAre('A', 'I'));
    EXPECT_TRUE(server.rooms().allRooms().empty());

    asha.takeCommands();
    asha.send("findroom", {{"stakeValues", TypedArray{40'000}}, {"timetospend", 0}});
    asha.send("findroom", {{"stakeValues", TypedArray{-250}}, {"timetospend", 0}});
    asha.send("findroom", {{"stakeValues", TypedArray{250}}, {"timetospend", 3}});
    asha.send("PlayNow", {{"Chips", 250}});
    // A stake beyond her chips is told apart from a request that makes no sense: a negative stake
    // or an unknown length.
    EXPECT_THAT(asha.takeCommands(), ElementsAre("InsufficientChips", "Error", "Error", "RoomCreated"));
    advance(60'000);
    // Nobody entered the room that PlayNow made, and it does not stay open.
    EXPECT_TRUE(server.rooms().allRooms().empty());
}

TEST_F(TableTest, ABotGivesItsSeatToASecondDeviceThatAsksForTheSameStakes)
{
    server.arrange({.size = 3});
    asha.findTable();
    asha.await("GameCountdownRunning");
    bala.findTable();
    EXPECT_EQ(bala.room()->name, asha.room()->name);
    EXPECT_FALSE(bala.last("OpponentInfo").getBool("IsBot"));
    bala.await("Ready");
    // The exchange of a bot for Bala during the countdown does not cause a second deal.
    EXPECT_EQ(asha.count("Ready"), 1);

    // Sharing a table makes the players temporary buddies, which is how Bala's client learns
    // Asha's state. Leaving must clear it, or she would still seem to be playing.
    const auto buddy = bala.client().buddyByName("asha");
    EXPECT_TRUE(buddy->isTemporary);
    EXPECT_EQ(buddy->variables.getObject("GameState").getText("State"), "Started");
    asha.send("gm.tolobby");
    EXPECT_TRUE(buddy->variables.isEmpty());
}

TEST_F(TableTest, AKeptSeatDelaysTheDealUntilItsGuestComesOrTimeRunsOut)
{
    server.arrange({.size = 3});
    asha.findTable();
    EXPECT_TRUE(server.table().expect("bala", 2));
    // The seat is already kept for Bala, so a second guest is refused it.
    EXPECT_FALSE(server.table().expect("chand", 2));
    EXPECT_TRUE(server.table().expect("chand", 1));
    advance(20'000);
    bala.enterTable(asha.room()->name, 2);
    EXPECT_EQ(server.table().company().seatOf("bala"), 2);
    // Bala has come, but seat 1 is still kept for Chand, so not even the countdown may start.
    EXPECT_EQ(asha.count("GameCountdownRunning"), 0);
    asha.await("Ready", 15'000);
    // Chand never came: the seat goes to a bot and the deal goes ahead.
    EXPECT_TRUE(server.table().company().isBot(1));
}

TEST_F(TableTest, APlayerWhoseChipsHaveGoneIsNotDealtIn)
{
    server.arrange({});
    asha.findTable();
    // One chip short, and only after she has sat down: the stake is checked again at the deal, and
    // the refusal takes nothing from her.
    server.editPlayer("asha", [](PlayerRecord& player) { player.chips = BET - 1; });
    asha.await("GameOverForPlayer");
    EXPECT_EQ(server.player("asha").chips, BET - 1);

    asha.takeCommands();
    // Entering by name goes round the finder, so the table has to check the chips itself. Asha
    // gets into the room but not into a seat, as the -1 in her PlayerQuit shows.
    asha.enterTable(server.tables().open({BET}, {})->name());
    asha.send("gm.tolobby");
    EXPECT_THAT(asha.takeCommands(), ElementsAre("OpponentInfo", "InsufficientChips", "PlayerQuit"));
    EXPECT_EQ(asha.last("PlayerQuit").getInt("SeatNo"), -1);
}

TEST_F(TableTest, AQuitIsAnsweredAlsoWhenThePlayerIsOutOfTheRoomAlready)
{
    // Each entry brings Asha out of any room in another way. They run one after another on the
    // same server, so each must leave her able to enter the next table.
    const std::pair<const char*, std::function<void()>> putOut[] = {
        {"never at a table", [] {}},
        {"kicked out for missed turns",
         [&] {
             ashaPlays(2);
             asha.await("KickOut", 180'000);
         }},
        {"out of chips",
         [&] {
             server.arrange({});
             asha.findTable();
             server.editPlayer("asha", [](PlayerRecord& player) { player.chips = BET - 1; });
             asha.await("GameOverForPlayer");
             // Gives the chips back, since the next situation needs her to pay a stake.
             server.editPlayer("asha", [](PlayerRecord& player) { player.chips = CHIPS; });
         }},
        {"at a table that has closed",
         [&] {
             bothPlay(2);
             bala.disconnect();
             advance(5000);
             // In a lambda a failed ASSERT leaves just the lambda; the check for a room in the
             // loop below still stops the test.
             ASSERT_TRUE(server.rooms().allRooms().empty());
         }},
    };
    for (const auto& [situation, reach] : putOut) {
        SCOPED_TRACE(situation);
        reach();
        ASSERT_FALSE(server.rooms().session("asha")->room());
        asha.takeCommands();
        // The client waits for an answer before it shows the lobby, so the request is answered
        // even without a seat to give up.
        asha.send("gm.tolobby");
        EXPECT_THAT(asha.takeCommands(), ElementsAre("PlayerQuit"));
        EXPECT_EQ(asha.last("PlayerQuit").getText("ExternalID"), "asha");
        EXPECT_EQ(asha.last("PlayerQuit").getInt("SeatNo"), NO_SEAT);
    }
}

TEST_F(TableTest, APoolTakesTheStakeOnceAndKnocksOutAtItsLimit)
{
    // Bala starts at 65, and the 36 points of the losing hand bring the total to 101, which puts
    // seat 1 out. Asha and the bot can play on, so the game is not over.
    bothPlay(3, 1, {.startingScores = {{1, 65}}});
    EXPECT_EQ(asha.last("Ready").getInt("BetVal"), BET);
    ashaShows();
    bala.declare(LOSING_GROUPS);
    const TypedObject card = bala.await("ShowScoreCard");
    EXPECT_FALSE(card.getBool("IsGameOver"));
    EXPECT_EQ(card.getArray("KickedOutPlayers"), TypedArray{1});
    EXPECT_EQ(row(bala, 1).getInt("TotalScore"), 101);

    asha.takeCommands();
    bala.send("gm.tolobby");
    advance(15'000);
    // Bala was out already, so her leaving is not announced.
    EXPECT_THAT(asha.takeCommands(), ElementsAre());
    const TypedObject next = asha.await("Ready");
    EXPECT_EQ(next.getInt("Round"), 1);
    // The second deal asks for no stake, and the pot still holds the three that were paid at the
    // first.
    EXPECT_EQ(next.getInt("BetVal"), 0);
    EXPECT_EQ(server.table().pot(), 3 * BET);
}

TEST_F(TableTest, TheLastPlayerLeftWinsByDefaultButNotDuringAScoreCard)
{
    bothPlay(2);
    bala.disconnect();
    EXPECT_THAT(asha.takeCommands(), ElementsAre("PlayerDisconnected", "DefaultWinner", "PlayerDataUpdated"));
    EXPECT_EQ(server.player("asha").chips, CHIPS + BET);
    asha.leaveRoom();

    ScriptedPlayer chand(*this, server, "chand");
    const QString name = server.tables().openFor({"asha", "chand"}, {BET, 2})->name();
    asha.enterTable(name);
    chand.enterTable(name);
    chand.await("Ready");
    // With two players a drop ends the round, so Chand leaves while the score card is up.
    chand.send("gm.dropme");
    asha.takeCommands();
    chand.send("gm.tolobby");
    EXPECT_EQ(chand.last("PlayerQuit").getInt("SeatNo"), 1);
    advance(15'000);
    // Asha hears at once that Chand has gone, but the win waits until the score card has had its
    // time.
    EXPECT_THAT(asha.takeCommands(), ElementsAre("PlayerQuit"));
    asha.await("DefaultWinner", 1000);
    EXPECT_EQ(server.player("asha").chips, CHIPS + 2 * BET);
}

TEST_F(TableTest, ThePotOfAnAbandonedTableGoesToABot)
{
    ashaPlays(3);
    // The names are noted first, because the table is gone once Asha has left.
    const QStringList players{"asha", server.table().company().playerAt(1), server.table().company().playerAt(2)};
    asha.send("gm.tolobby");
    qint64 total = 0;
    for (const QString& id : players)
        total += server.player(id).chips;
    // All three began with the same chips, so an equal total means that the pot was paid out and
    // not lost with the table.
    EXPECT_EQ(total, 3 * CHIPS);
    EXPECT_TRUE(server.rooms().allRooms().empty());
}

TEST_F(TableTest, AWatcherWhoSitsDownIsDealtInNextTime)
{
    for (const int length : {0, 2}) {
        server.arrange({.size = 3,
                        .kind = RoomKind::PickSeat,
                        .seatedBots = 2,
                        .isRunning = true,
                        .bots = BotStyle::WinsAtOnce,
                        .deals = {{.joker = "10S", .firstSeat = 1}}});
        asha.findTable(BET, length);
        // Ranks count from 0 at the ace, so the ten is 9.
        EXPECT_THAT(asha.last("GameStarted").getInt("OpenJokerRank"), 9);
        EXPECT_THAT(asha.last("GameStarted").getInt("WhoseTurn"), 1);
        asha.takeSeat(0);

        asha.await("ShowInitiated");
        bala.enterTable(asha.room()->name);
        // During a show it is nobody's turn, which a newcomer is told as -1.
        EXPECT_EQ(bala.last("GameStarted").getInt("WhoseTurn"), -1);
        EXPECT_FALSE(asha.await("ShowScoreCard").getBool("IsGameOver"));
        // The same card differs by receiver: Asha has a seat in the next deal, while for Bala, who
        // only watches, a single game ends here.
        EXPECT_EQ(bala.last("ShowScoreCard").getBool("IsGameOver"), length == 0);

        bala.takeCommands();
        // Asha sat out the running round, so her stake is due now, also where the others have paid
        // theirs already.
        EXPECT_EQ(asha.await("Ready").getInt("BetVal"), BET);
        EXPECT_THAT(bala.takeCommands(), IsSupersetOf({"GameCountdownRunning", "GameStarted"}));
        asha.send("gm.tolobby");
        bala.send("gm.tolobby");
    }
}

TEST_F(TableTest, TheDemoWaitsForEachStepAndEndsInAWin)
{
    // Lets two minutes pass and compares all that came. A demo that went on without waiting for
    // the player would add messages and fail the check.
    const auto expectNews = [&](const QStringList& expected) {
        advance(120'000);
        EXPECT_EQ(asha.takeCommands().join(' '), expected.join(' '));
    };
    asha.send("DemoPlay", {{"Chips", 250}});
    asha.takeCommands();
    // The list of new messages was emptied just above, but last() still finds RoomCreated.
    asha.enterTable(asha.last("RoomCreated").getText("RoomID"));
    expectNews({"OpponentInfo NewPlayerJoined demostart NewPlayerJoined demooppenentjoined GameCountdownRunning",
                "Ready TableBet GetSetGo sortbysequence"});
    asha.draw();
    asha.send("gm.demosort", {{"sortcriteria", 1}});
    expectNews({"sortbyset"});
    asha.send("gm.demosort", {{"sortcriteria", 2}});
    expectNews({"botturn PlayerPickedCard TurnOver demopickacard"});
    // Here 0 asks for the open pile, as the draw below shows. The PickedFrom of PlayerPickedCard
    // uses 0 for the closed deck, so the two must not be mixed up.
    EXPECT_EQ(asha.last("demopickacard").getInt("PickFrom"), 0);
    asha.draw(Round::FROM_OPEN_PILE);
    expectNews({"PlayerPickedCard demodiscardcard"});

    // The second time round, the player throws away the card that would have won.
    for (const char* discard : {"JD", "7D"}) {
        asha.discard(discard);
        expectNews({"TurnOver botturn PlayerPickedCard TurnOver demopickacard"});
        EXPECT_EQ(asha.last("demopickacard").getInt("PickFrom"), 1);
        asha.draw();
        expectNews({"NewCardReceived sortbysequence"});
    }
    asha.send("gm.demosort", {{"sortcriteria", 1}});
    expectNews({"demodeclaregame"});
    asha.send("gm.initshow");
    asha.declare(WINNING_GROUPS, "8C");
    // The repeated declaration brings no second score card and no second prize.
    asha.declare(WINNING_GROUPS, "8C");
    expectNews({"ShowInitiated ShowScoreCard PlayerDataUpdated"});
    EXPECT_TRUE(row(asha, DemoTable::PLAYER_SEAT).getBool("IsWinner"));
    // The prize is added in full: the demo takes no stake.
    EXPECT_EQ(server.player("asha").chips, CHIPS + DemoTable::PRIZE);

    asha.send("gm.tolobby");
    EXPECT_TRUE(server.rooms().allRooms().empty());
}

} // namespace
} // namespace kardelo::server
