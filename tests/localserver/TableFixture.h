#pragma once

#include "support/ScriptedPlayer.h"

namespace kardelo::server {

/// Two people on one server, and ways to bring them to an arranged table.
class TableFixture : public RuntimeTest {
protected:
    static constexpr int BET = 250;
    static constexpr qint64 CHIPS = PlayerRecord::STARTING_CHIPS;
    static constexpr auto WINNING_GROUPS = "2H 3H 4H 5H | 4S 5S 6S | 5D 6D 7D | 2C 3C 4C";
    /// Worth 36, or 75 when it is not grouped.
    static constexpr auto LOSING_GROUPS = "7H 8H 9H | 2S 2D 2C | 3S 3D 3C | AS 6C 10D 10S";

    static QString ungrouped(QString groups) { return groups.remove('|'); }

    /// Asha, in seat 0, begins and can win with any draw; seat 1 holds the losing hand.
    static DealPlan stackedDeal()
    {
        return {.hands = {{0, ungrouped(WINNING_GROUPS)}, {1, ungrouped(LOSING_GROUPS)}},
                .joker = "KS",
                .openCard = "JD",
                .deck = "QC QD",
                .firstSeat = 0};
    }

    /// Ends just after the deal, with Asha in seat 0 and bots that never win in the other seats.
    void ashaPlays(int size, int length = 0, TablePlan plan = {})
    {
        arrange(size, plan);
        asha.findTable(BET, length);
        asha.await("Ready");
        asha.takeCommands();
    }

    /// The same, with Bala in seat 1.
    void bothPlay(int size, int length = 0, TablePlan plan = {})
    {
        arrange(size, plan);
        const QString name = server.tables().openFor({"asha", "bala"}, {BET, length})->name();
        asha.enterTable(name);
        bala.enterTable(name);
        asha.await("Ready");
        asha.takeCommands();
        bala.takeCommands();
    }

    void ashaShows()
    {
        asha.draw();
        asha.send("gm.initshow");
        asha.declare(WINNING_GROUPS, "QC");
    }

    /// The row of a seat in the latest score card that a player has received.
    static TypedObject row(const ScriptedPlayer& player, int seat)
    {
        for (const TypedValue& row : player.last("ShowScoreCard").getArray("ScoreBoardData")) {
            if (row.asObject().getInt("SeatNo") == seat)
                return row.asObject();
        }
        throw Error("The score card has no row for that seat");
    }

    static QString cardAt(const TypedObject& values, const char* key)
    {
        return Card::fromWire(values.getObject(key)).name();
    }

    TestServer server;
    ScriptedPlayer asha{*this, server, "asha"};
    ScriptedPlayer bala{*this, server, "bala"};

private:
    void arrange(int size, TablePlan plan)
    {
        plan.size = size;
        plan.bots = BotStyle::NeverWins;
        plan.deals = {stackedDeal(), stackedDeal()};
        server.arrange(plan);
    }
};

} // namespace kardelo::server
