/*
 * Plays single rounds with stacked cards and checks both what each side hears and what the round
 * makes of it. Asha begins with a complete hand, and the closed deck starts with QC and then QD,
 * so the cards drawn are known in advance. Bala's hand loses, and other seats hold bots that never
 * win. takeCommands() empties the list of new messages, but last() still finds the older ones,
 * which lets a test check the order first and the contents afterwards.
 */
#include "localserver/TableFixture.h"

namespace kardelo::server {
namespace {

using testing::Contains;
using testing::ElementsAre;

using RoundTest = TableFixture;

TEST_F(RoundTest, OnlyTheDrawerLearnsAClosedCardAndEverybodyAnOpenOne)
{
    bothPlay(2);
    asha.draw(Round::FROM_OPEN_PILE);
    // The open pile held one card, so taking it leaves nothing to show.
    EXPECT_EQ(bala.last("PlayerPickedCard").getObject("LastCardOnDiscard"), toWire(std::nullopt));
    asha.discard("2H");
    EXPECT_EQ(cardAt(bala.last("TurnOver"), "DiscardedCard"), "2H");
    bala.draw();
    EXPECT_EQ(cardAt(bala.last("NewCardReceived"), "CardPicked"), "QC");

    EXPECT_THAT(asha.takeCommands(), ElementsAre("PlayerPickedCard", "TurnOver", "PlayerPickedCard"));
    EXPECT_THAT(bala.takeCommands(), ElementsAre("PlayerPickedCard", "TurnOver", "NewCardReceived"));
    // The whole object is compared, which proves that no field gives the closed card away.
    EXPECT_EQ(asha.last("PlayerPickedCard"), TypedObject({{"PickedFrom", 0}, {"WhoPicked", "bala"}}));
}

TEST_F(RoundTest, AValidShowCollectsTheOtherHandsAndPaysThePot)
{
    bothPlay(2);
    ashaShows();
    bala.declare(LOSING_GROUPS);
    // The second submission comes too late: 36 is the value of the first, and ungrouped the hand
    // would cost 75.
    bala.declare(ungrouped(LOSING_GROUPS));

    EXPECT_THAT(bala.takeCommands(),
                ElementsAre("PlayerPickedCard", "ShowInitiated", "GameOverShowCards", "PlayersYetToShow",
                            "CardsShownDone", "ShowScoreCard", "PlayerDataUpdated"));
    EXPECT_EQ(bala.last("PlayersYetToShow").getLong("TimeRemaining"), 30);
    EXPECT_EQ(bala.last("ShowScoreCard").getInt("Winner"), 0);
    // The ace, the 6 and the two tens stay outside the melds: 10 + 6 + 10 + 10 = 36.
    EXPECT_EQ(row(bala, 1).getInt("CurrentScore"), 36);
    EXPECT_EQ(row(bala, 0).getArray("Slots"), toWire(parseGroups(WINNING_GROUPS)));
    // The pot of two bets less her own stake leaves Asha one bet ahead.
    EXPECT_EQ(asha.last("PlayerDataUpdated").getInt("Chips"), CHIPS + BET);
    EXPECT_EQ(server.player("bala").chips, CHIPS - BET);
    EXPECT_GT(server.player("asha").experience, server.player("bala").experience);

    advance(15'000);
    EXPECT_THAT(bala.takeCommands(), ElementsAre());
    // The score card stays up for more than 15 seconds; then the single game is over and its room
    // is closed.
    advance(1000);
    EXPECT_EQ(bala.last("GameOverForPlayer").getText("FacebookID"), "bala");
    EXPECT_TRUE(server.rooms().allRooms().empty());
}

TEST_F(RoundTest, AHandThatIsNeverSubmittedCountsUngrouped)
{
    bothPlay(2);
    ashaShows();
    bala.await("ShowTimeOut", 30'000);
    asha.await("ShowScoreCard");
    EXPECT_EQ(asha.count("ShowTimeOut"), 0);
    // Without a submission no meld is credited, so all thirteen cards count.
    EXPECT_EQ(row(asha, 1).getInt("CurrentScore"), 75);
}

TEST_F(RoundTest, AWrongOrUnfinishedShowCostsEightyAndTheOthersPlayOn)
{
    bothPlay(3);
    asha.draw();
    asha.send("gm.initshow");
    // These are the right cards without their groups. Such a show fails and costs 80, whereas a
    // declaration of cards that she does not hold is ignored.
    asha.declare(ungrouped(WINNING_GROUPS), "QC");
    EXPECT_THAT(asha.takeCommands(), ElementsAre("NewCardReceived", "ShowInitiated", "ShowFailed", "TurnOver"));

    bala.draw();
    // Bala asks for the show late in her turn. The 32 seconds that follow bring no timeout yet in
    // the checked list, so declaring has a clock of its own.
    advance(29'000);
    bala.send("gm.initshow");
    advance(32'000);
    // Drops what came so far, so that the list below holds the news of the last second alone.
    bala.takeCommands();
    advance(1000);
    EXPECT_THAT(bala.takeCommands(), ElementsAre("ShowTimeOut", "ShowFailed", "ShowScoreCard", "PlayerDataUpdated"));
    EXPECT_EQ(asha.count("ShowTimeOut"), 0);
    EXPECT_EQ(row(asha, 0).getInt("CurrentScore"), 80);
    EXPECT_EQ(row(asha, 1).getInt("CurrentScore"), 80);
    // With both people out, the bot in seat 2 wins without a show.
    EXPECT_TRUE(row(asha, 2).getBool("IsWinner"));
}

TEST_F(RoundTest, ADropCostsTwentyBeforeTheFirstDrawAndFortyAfter)
{
    bothPlay(3);
    // It is Asha's turn: a player may drop out of turn.
    bala.send("gm.dropme");
    EXPECT_THAT(asha.takeCommands(), ElementsAre("PlayerDropped"));
    asha.draw();
    asha.send("gm.dropme");
    EXPECT_EQ(row(asha, 1).getInt("CurrentScore"), 20);
    EXPECT_EQ(row(asha, 0).getInt("CurrentScore"), 40);
}

TEST_F(RoundTest, AMissedTurnGivesTheDrawnCardBackAndThreeInARowEndInAKickOut)
{
    bothPlay(3);
    bala.send("gm.dropme");
    asha.draw();
    const TypedObject missed = asha.await("TurnOver", 30'000);
    EXPECT_TRUE(missed.getBool("WasTurnMissed"));
    // The drawn QC goes to the open pile, and the hand is again the thirteen cards that were
    // dealt.
    EXPECT_EQ(cardAt(missed, "DiscardedCard"), "QC");
    EXPECT_EQ(server.table().hand(0), parseCards(ungrouped(WINNING_GROUPS)));

    // Bala has dropped, so the bot plays between Asha's turns. This wait passes over its TurnOver,
    // and the next one catches Asha's second miss.
    asha.await("TurnOver");
    EXPECT_EQ(cardAt(asha.await("TurnOver"), "DiscardedCard"), "QD");
    asha.await("KickOut");
    asha.send("gm.tolobby");
    asha.leaveRoom();
    // The kicked-out player's request is answered all the same, but not as one who leaves a seat.
    EXPECT_EQ(asha.count("PlayerQuit"), 1);
    EXPECT_EQ(asha.last("PlayerQuit").getInt("SeatNo"), NO_SEAT);
    EXPECT_EQ(bala.last("PlayerQuit").getInt("SeatNo"), 0);
    // Three were dealt in, but the seat that was given up has no row.
    EXPECT_EQ(bala.last("ShowScoreCard").getArray("ScoreBoardData").size(), 2);
}

TEST_F(RoundTest, AnEmptyDeckIsMadeAnewFromTheDiscards)
{
    ashaPlays(5);
    asha.send("gm.dropme");
    // Four bots that never win play on until the closed deck runs out.
    asha.await("ShuffleDiscard", 120'000);
    EXPECT_THAT(asha.takeCommands(), Contains("DeckOver"));
    EXPECT_FALSE(server.table().round()->piles().isDeckEmpty());
    // Two packs of 52: no card is lost or doubled when the discards become the deck.
    EXPECT_EQ(server.table().round()->piles().allCards().size(), 104u);
}

TEST_F(RoundTest, IllegalAndMalformedMovesChangeNothing)
{
    bothPlay(2);
    ScriptedPlayer watcher(*this, server, "watcher");
    watcher.enterTable(asha.room()->name);
    // The test holds the round itself, so its piles can still be compared after the show.
    const Ref<Round> round = server.table().round();

    // Runs moves that are wrong at this stage, then sends each command with no fields, with fields
    // of the wrong type and with values out of range. Cards, turn and Asha's hand must stay the
    // same, and the watcher must hear nothing, since a broadcast would betray a move that was half
    // carried out.
    const auto expectNoEffect = [&](const char* stage, const std::function<void()>& illegalMoves) {
        const Cards cards = round->piles().allCards();
        const Cards hand = round->piles().hand(0);
        const int turn = round->turn();
        const std::size_t heard = watcher.responses().size();
        illegalMoves();
        for (const char* command : {"gm.cardpicked", "gm.cardiscard", "gm.declare", "gm.seataken", "gm.qjoin"}) {
            asha.send(command);
            asha.send(command, {{"pickedfrom", "0"}, {"Card", 7}, {"Slots", TypedArray{1}}, {"seatid", 99}});
            asha.send(command, {{"pickedfrom", 2}, {"Card", TypedObject{{"Suit", 4}, {"Rank", 13}}}, {"seatid", -5}});
        }
        // A watcher has no seat, so moves of its own must be ignored too.
        watcher.draw();
        watcher.send("gm.dropme");
        watcher.declare(LOSING_GROUPS);
        EXPECT_EQ(round->piles().allCards(), cards) << stage;
        EXPECT_EQ(round->piles().hand(0), hand) << stage;
        EXPECT_EQ(round->turn(), turn) << stage;
        EXPECT_EQ(watcher.responses().size(), heard) << stage;
    };

    expectNoEffect("before the draw", [&] {
        bala.draw();
        bala.discard("7H");
        asha.discard("2H");
        asha.send("gm.initshow");
        asha.declare(WINNING_GROUPS);
    });
    asha.draw();
    expectNoEffect("after the draw", [&] {
        asha.draw();
        asha.discard("AH");
        bala.send("gm.initshow");
        asha.declare(WINNING_GROUPS, "QC");
    });
    asha.send("gm.initshow");
    expectNoEffect("during the show", [&] {
        asha.discard("QC");
        asha.send("gm.dropme");
        // Naming 2H as the last card contradicts the groups, which contain it and leave out QC.
        // The next two are wrong in other ways: fourteen cards with none put aside, and hearts
        // given twice in place of the spades.
        asha.declare(WINNING_GROUPS, "2H");
        asha.declare(WINNING_GROUPS + QString(" QC"));
        asha.declare("2H 3H 4H 5H | 2H 3H 4H | 5D 6D 7D | 2C 3C 4C", "QC");
        bala.declare(LOSING_GROUPS);
    });
    asha.declare(WINNING_GROUPS, "QC");
    expectNoEffect("after the show", [&] {
        asha.declare(WINNING_GROUPS);
        // Bala may submit a hand now, but these cards are Asha's.
        bala.declare(WINNING_GROUPS);
        bala.send("gm.dropme");
        bala.draw();
    });
}

TEST_F(RoundTest, AWildCardCannotBeTakenFromTheOpenPile)
{
    // The joker KS makes all kings wild, so the open KH is wild as well.
    server.arrange({.deals = {{.joker = "KS", .openCard = "KH", .firstSeat = 0}}});
    asha.findTable();
    asha.await("Ready");
    asha.draw(Round::FROM_OPEN_PILE);
    EXPECT_EQ(asha.count("PickError"), 1);
    EXPECT_EQ(server.table().hand(0).size(), 13u);
}

} // namespace
} // namespace kardelo::server
