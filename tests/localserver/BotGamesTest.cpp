/*
 * Lets bots play whole games at each table size and length, and checks that no card or chip is
 * lost or made on the way. A scripted watcher collects the messages that the table sends, and the
 * final score card is read from them.
 */
#include "support/ScriptedPlayer.h"

namespace kardelo::server {
namespace {

constexpr int BET = 500;
constexpr Milliseconds HOUR = 3'600'000;

/// The parameters are the table's size and the game's length.
class BotGamesTest : public RuntimeTest, public testing::WithParamInterface<std::tuple<int, int>> {};

Cards sorted(Cards cards)
{
    std::ranges::sort(cards);
    return cards;
}

TEST_P(BotGamesTest, EndWithEveryCardAndChipAccountedFor)
{
    const auto [size, length] = GetParam();
    // Gives each pair its own repeatable game: size 3 and length 2 make seed 32.
    TestServer server({.seed = quint32(10 * size + length)});
    const Ref<Table> table = server.tables().open({BET, length}, {.size = size, .seatedBots = size, .isRunning = true});
    ScriptedPlayer watcher(*this, server, "watcher");
    watcher.enterTable(table->name());

    QStringList bots;
    for (const int seat : table->company().takenSeats())
        bots.append(table->company().playerAt(seat));
    const auto chipsAtTable = [&] {
        qint64 total = table->pot();
        for (const QString& bot : bots)
            total += server.player(bot).chips;
        return total;
    };
    const Cards pack = sorted(fullPack());
    const auto isOver = [&] {
        // Between rounds there are no piles to count, so the check waits for the next one.
        if (table->round()) {
            EXPECT_EQ(sorted(table->round()->piles().allCards()), pack);
        }
        // An empty pot means that the winnings are paid. A failure also ends the wait, so a wrong
        // pack does not run on for three hours of game time.
        return table->pot() == 0 || HasFailure();
    };
    EXPECT_EQ(table->pot(), size * BET);
    ASSERT_TRUE(advanceUntil(isOver, 3 * HOUR));

    EXPECT_EQ(chipsAtTable(), size * PlayerRecord::STARTING_CHIPS);
    EXPECT_EQ(watcher.count("ShowFailed"), 0);
    const TypedObject& card = watcher.last("ShowScoreCard");
    ASSERT_TRUE(card.getBool("IsGameOver"));
    // The winner gains one bet from each of the others: with four players, 3 * 500 = 1500.
    EXPECT_EQ(server.player(bots[card.getInt("Winner")]).chips, PlayerRecord::STARTING_CHIPS + (size - 1) * BET);
}

// Range leaves out its end, so sizes are 2 to 5 and lengths 0 to 2.
INSTANTIATE_TEST_SUITE_P(EverySizeAndLength, BotGamesTest,
                         testing::Combine(testing::Range(2, 6), testing::Range(0, 3)));

} // namespace
} // namespace kardelo::server
