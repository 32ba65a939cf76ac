/*
 * Checks the lists that a lobby shows: the day's winners and the players in a room. Both helpers
 * send a request and return the part of the answer that matters. The results come from real play
 * at an arranged table, except that the change of day is made by editing the database.
 */
#include "localserver/TableFixture.h"

namespace kardelo::server {
namespace {

class ListingsTest : public TableFixture {
protected:
    static TypedObject board(ScriptedPlayer& player)
    {
        player.send("cm.kingoftheday", {{"Criteria", "Today"}});
        return player.last("KingOfTheDay");
    }

    TypedArray playersIn(int roomId)
    {
        bala.send("lb.usersinroom", {{"RoomID", roomId}});
        return bala.last("PlayersInRoom").getArray("Players");
    }
};

TEST_F(ListingsTest, AWonGameCountsOnTheBoardOfItsDayOnly)
{
    ashaPlays(2);
    ashaShows();
    asha.await("ShowScoreCard");

    const TypedArray leaders = board(bala).getArray("Leaders");
    ASSERT_EQ(leaders.size(), 1);
    EXPECT_EQ(leaders.getObject(0).getText("FacebookID"), "asha");
    // The earnings are the whole pot of two bets, Asha's own stake included.
    EXPECT_EQ(board(asha).getObject("PlayerStandings"),
              TypedObject({{"Rank", 1}, {"GamesWon", 1}, {"ChipsEarned", 2 * BET}}));
    // Rank 0 marks a player without a win today.
    EXPECT_EQ(board(bala).getObject("PlayerStandings").getInt("Rank"), 0);

    // Ageing the stored wins by a day has the effect of midnight without moving the clock. The
    // board must read the table afresh for this to show.
    server.database().run("UPDATE daily_wins SET day = day - 1");
    EXPECT_TRUE(board(asha).getArray("Leaders").isEmpty());
}

TEST_F(ListingsTest, ATableWithAPasswordIsListedButNeitherOfferedNorOpen)
{
    const QString name = server.tables().open({BET, 0}, {.size = 3, .password = "open"})->name();
    asha.joinRoom(name, true, "open");
    asha.send("gm.qjoin", {{"seatid", NO_SEAT}});
    const TypedArray seated = playersIn(asha.room()->id);
    ASSERT_EQ(seated.size(), 1);
    EXPECT_EQ(seated.getObject(0).getText("FacebookID"), "asha");
    // An unknown room gives an empty list, not an error.
    EXPECT_TRUE(playersIn(999).isEmpty());

    bala.joinRoom(name, true, "shut");
    EXPECT_FALSE(bala.room());
    bala.findTable(BET);
    // The stakes are the same, so the password alone keeps this table from being offered.
    EXPECT_NE(bala.room()->name, name);
}

} // namespace
} // namespace kardelo::server
