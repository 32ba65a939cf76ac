/*
 * Sends random but repeatable actions from four people to one server and checks that it reports no
 * error, keeps them connected, and ends with its rooms closed and its chips complete. Each step
 * picks a person, lets act choose a move from that person's real state on the server, and then
 * lets time pass. The server and the choices share one seed, so a failing step can be repeated.
 */
#include "support/ScriptedPlayer.h"

#include "localserver/tables/Strategy.h"

namespace kardelo::server {
namespace {

/// Several people who come, play, misbehave and go at random. The parameter is the seed.
class CrowdTest : public RuntimeTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int PEOPLE = 4;

    void connect(int index)
    {
        // The new connection is made before the old one is destroyed, so a person who comes again
        // is briefly connected twice.
        people[index] = std::make_unique<ScriptedPlayer>(*this, server, QString("person%1").arg(index));
    }

    // One number below 100 picks the action. At a table, 0 and 1 leave, 2 connects anew, 3 to 6
    // drop, and the rest take a seat or play if it is their turn. After connect, person refers to
    // a destroyed object and must not be used.
    void act(int index)
    {
        ScriptedPlayer& person = *people[index];
        const Ref<Table> table = server.tables().tableOf(person.id());
        const int chance = random.below(100);
        if (!table && chance < 50 && !server.rooms().allRooms().empty())
            person.enterTable(random.pick(server.rooms().allRooms())->name(), random.below(6) - 1);
        else if (!table)
            person.findTable(250, random.below(2));
        else if (chance < 2)
            person.send("gm.tolobby");
        else if (chance < 3)
            connect(index);
        else if (chance < 7)
            person.send("gm.dropme");
        else if (const int seat = table->company().seatOf(person.id()); seat == NO_SEAT)
            person.takeSeat(random.below(5));
        else if (table->round() && table->round()->turn() == seat)
            playTurn(person, *table->round(), seat);
    }

    void playTurn(ScriptedPlayer& person, const Round& round, int seat)
    {
        // The draw comes first, because the move is chosen from the hand as the server then holds
        // it.
        person.draw();
        const auto move = Strategy(Rules(round.piles().joker())).chooseMove(round.piles().hand(seat));
        // Without a valid show, the person discards 19 times out of 20 and otherwise declares with
        // empty slots. A valid show is declared without a throw of the dice.
        if (move.show.empty() && random.below(20) > 0)
            return person.discard(move.discard.name());
        person.send("gm.initshow");
        person.send("gm.declare", {{"Slots", toWire(move.show)}, {"Card", toWire(move.discard)}});
    }

    // Declared before the people, so it is destroyed after them and outlives their connections.
    TestServer server{{.seed = quint32(GetParam())}};
    Random random{unsigned(GetParam())};
    std::array<std::unique_ptr<ScriptedPlayer>, PEOPLE> people;
};

TEST_P(CrowdTest, LeavesNoErrorNoRoomAndNoChipBehind)
{
    for (int index = 0; index < PEOPLE; ++index)
        connect(index);
    for (int step = 0; step < 1500; ++step) {
        const int index = random.below(PEOPLE);
        act(index);
        advance(random.below(2500));
        ASSERT_EQ(people[index]->count("Error"), 0) << step;
        ASSERT_TRUE(people[index]->client().isConnected()) << step;
    }
    for (const auto& person : people)
        person->disconnect();

    EXPECT_TRUE(server.rooms().allRooms().empty());
    const auto totals = server.database().run("SELECT SUM(chips), COUNT(*), SUM(games_won) FROM players").front();
    // Chips only change hands, so the sum must equal the number of players times their starting
    // chips.
    EXPECT_EQ(totals[0].toLongLong(), totals[1].toLongLong() * PlayerRecord::STARTING_CHIPS);
    // Guards against a run in which hardly anything was played.
    EXPECT_GT(totals[2].toInt(), 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrowdTest, testing::Range(1, 3));

} // namespace
} // namespace kardelo::server
