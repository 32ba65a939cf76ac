/*
 * Plays pool games over several rounds and compares the client with the server: chips, seats,
 * cards and the number of players still in. A won round is a draw followed at once by a show, and
 * ends at the score card; the next deal has to be awaited before anything else is played. Each
 * finished game closes with the same comparison of the balances in the lobby.
 */
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/popups/scorecard/ScorecardPopup.h"
#include "client/rummy/ui/screens/lobby/BaseHUD.h"
#include "journeys/table/TableJourney.h"

namespace kardelo {
namespace {

constexpr int MY_SEAT = 3;
constexpr qint64 BET = 250;

class Pool : public TableJourney {
protected:
    static std::vector<QPointF> seatPositions()
    {
        std::vector<QPointF> positions;
        for (const auto& widget : screen()->seats())
            positions.push_back(widget->position());
        return positions;
    }

    void winRound()
    {
        awaitMyTurn();
        // The card just drawn is the one given up for the show, which leaves the dealt hand as it
        // was arranged.
        makeShow(drawFromClosedDeck());
        awaitScoreCard();
    }

    void expectTheServersChipsInTheLobby(qint64 chips)
    {
        awaitLobby();
        // Three seconds pass before the balances are read, so that a late change to any of them
        // shows.
        advance(3000);
        EXPECT_EQ(server.player(GUEST_ID).chips, chips);
        EXPECT_EQ(Global::player()->Chips(), chips);
        EXPECT_EQ(Global::get().ui->hud()->chips(), chips);
        EXPECT_EQ(GameData::get().inGameNoOfPlayer, 0);
    }
};

class PoolLook : public Pool, public testing::WithParamInterface<Journey::Setup> {};

TEST_P(PoolLook, FiveAreWhittledDownOverThreeRounds)
{
    startToLobby(GetParam());
    const qint64 chips = Global::player()->Chips();

    // Seats 0 and 1 begin at the limit, and the other two bots lose the same points in every round.
    const DealPlan deal = winningDeal(MY_SEAT);
    TablePlan plan{.size = 5,
                   .kind = RoomKind::PickSeat,
                   .playerSeat = MY_SEAT,
                   .bots = BotStyle::NeverWins,
                   .deals = {deal, deal, deal},
                   .startingScores = {{0, 100}, {1, 100}, {2, 50}}};
    // Three melds leave 10 + 10 + 8 + 6 = 34 points a round. Seat 2 goes from 50 to 84 and 118,
    // out after the second round; seat 4 goes to 34, 68 and 102, out after the third. Seats 0 and
    // 1 pass 101 in the first.
    for (DealPlan& each : plan.deals) {
        each.hands[2] = "3S 4S 5S 7C 7H 7S QS QD QH 10C 10D 8S 6H";
        each.hands[4] = "3S 4S 5S 7C 7H 7S QS QD QH 10C 10D 8S 6H";
    }
    enterTable(plan, POOL_101);
    const auto places = seatPositions();
    tap(seat(MY_SEAT));
    awaitDeal();
    // Sitting down turns the table until the player's seat 3 is at the first place: seat n moves
    // to place (n + 2) % 5, so seat 0 goes to place 2.
    const std::vector turned{places[2], places[3], places[4], places[0], places[1]};
    EXPECT_EQ(seatPositions(), turned);
    EXPECT_EQ(Global::player()->Chips(), chips - BET);

    winRound();
    saveScreen("pool-first-score-card");
    awaitDeal();
    EXPECT_EQ(screen()->allPlayerSeatNo().size(), 3);
    EXPECT_EQ(GameData::get().inGameNoOfPlayer, 3);
    EXPECT_EQ(seatPositions(), turned);
    // The bet is taken once for the whole game, so the second round leaves the balance alone.
    EXPECT_EQ(Global::player()->Chips(), chips - BET);
    EXPECT_TRUE(logText().contains(localised("chat_messages.Round1") + "2 "));
    saveScreen("pool-second-round");

    winRound();
    awaitDeal();
    EXPECT_EQ(GameData::get().inGameNoOfPlayer, 2);

    winRound();
    EXPECT_TRUE(shows(localised("messages.e_GAME_WON")));
    saveScreen("pool-won");
    // Five bets of 250 make 1250, of which the winner's own is one: a net gain of 1000.
    expectTheServersChipsInTheLobby(chips + 4 * BET);
}

KARDELO_ON_EVERY_SCREEN(PoolLook);

TEST_F(Pool, APlayerWhoReachesTheLimitGoesHomeWhileTheOthersPlayOn)
{
    startToLobby();
    const qint64 chips = Global::player()->Chips();
    // Seat 4 opens and the bots win at once, so the player loses each round without a turn. One
    // such hand stays below the limit and the second reaches it.
    const DealPlan deal{.hands = {{MY_SEAT, LOSING_HAND}}, .joker = "KS", .firstSeat = 4};
    sitDownToPlay({.size = 5, .playerSeat = MY_SEAT, .bots = BotStyle::WinsAtOnce, .deals = {deal, deal}}, POOL_101);

    submitHand();
    awaitScoreCard();
    EXPECT_FALSE(controller()->isMyTurn());
    EXPECT_FALSE(shows(localised("messages.e_GAME_LOST")));
    awaitDeal();
    EXPECT_FALSE(findShown("btnSubmit"));
    EXPECT_TRUE(isShown(table()->btnDropButton));

    submitHand();
    awaitScoreCard();
    EXPECT_TRUE(shows(localised("messages.e_GAME_LOST")));
    EXPECT_TRUE(logText().contains(localised("chat_messages.lost_game")));
    expectTheServersChipsInTheLobby(chips - BET);
    EXPECT_EQ(server.count("gm.tolobby"), 1);
}

TEST_F(Pool, AnUnarrangedGameAgainstRealBotsKeepsStepWithTheServer)
{
    startToLobby();
    sitDownToPlay({.size = 3, .playerSeat = 1}, POOL_101);

    const auto isWanted = [] { return isInLobby() || controller()->isMyTurn(); };
    // Each pass either submits the hand after another player's show or plays one turn. The longer
    // limit leaves room for the others' turns and a change of round in between.
    for (await("the first turn", isWanted); !isInLobby(); await("the next turn", isWanted, 180'000)) {
        if (findShown("btnSubmit")) {
            submitHand();
            awaitScoreCard();
            continue;
        }
        const server::Table& truth = server.table();
        QStringList dealt;
        std::ranges::transform(truth.hand(1), std::back_inserter(dealt), &server::Card::name);
        // Compared without regard to order, because the client sorts the hand and the server does
        // not follow that.
        ASSERT_THAT(handCards(), testing::UnorderedElementsAreArray(dealt));
        ASSERT_EQ(openCard(), truth.round()->piles().openCard()->name());
        ASSERT_EQ(GameData::get().inGameNoOfPlayer, std::ssize(screen()->allPlayerSeatNo()));

        drawFromClosedDeck();
        sortBySequence();
        discard(handCards().last());
    }
    // Nothing is arranged here, so the result cannot be known beforehand and the server's own
    // balance serves as the expected one.
    expectTheServersChipsInTheLobby(server.player(GUEST_ID).chips);
}

TEST_F(Pool, ABetAboveTheBalanceLeavesNothing)
{
    startToLobby();
    enterTable({});
    // Lowered only after entering, so the bet meets a balance that is too small: 100 - 250 would
    // be -150, but the client must stop at 0.
    Global::player()->updateSpecificInfo(Player::CHIPS, 100);
    awaitDeal();
    EXPECT_EQ(Global::player()->Chips(), 0);
}

} // namespace
} // namespace kardelo
