/*
 * Plays single turns against bots that never win: drawing, discarding, dropping out and missing
 * the turn. The client shows a move before the server has confirmed it, so the two can differ for
 * a while; many tests therefore end by comparing the shown hand with the one the server holds.
 * Late and ignored messages are used to force a difference that the client must then undo. A table
 * has to be joined before any helper is used, through begin(), SetUp() or the test itself.
 */
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "journeys/table/TableJourney.h"

namespace kardelo {
namespace {

using testing::UnorderedElementsAreArray;

class Turn : public TableJourney {
public:
    void begin(const DealPlan& deal = losingDeal(), int size = 2, const Journey::Setup& setup = {})
    {
        startToLobby(setup);
        sitDownToPlay({.size = size, .bots = BotStyle::NeverWins, .deals = {deal}});
    }

    // Seat 0 is the player's. The order is ignored, because sorting and grouping happen on the
    // client.
    void expectTheServersHand()
    {
        QStringList held;
        for (const auto serverCard : server.table().hand(0))
            held << serverCard.name();
        EXPECT_THAT(handCards(), UnorderedElementsAreArray(held));
    }

    void awaitEndOfMyTurn()
    {
        await("the end of the turn", [] { return !controller()->isMyTurn(); });
    }

    /// Picks a card up and keeps it over the open pile.
    void holdOverThePile(const QString& name)
    {
        const QPointF from = gripOf(card(name));
        const QPointF to = centerOf(table()->openDeck);
        press(from);
        // Small steps with frames between them make the client see a drag and not a jump. The
        // finger stays down at the end, so the caller has to release it.
        for (int step = 1; step <= 8; ++step) {
            moveTo(from + (to - from) * step / 8);
            advanceFrames();
        }
        ASSERT_TRUE(hand()->isDragging());
    }
};

TEST_F(Turn, ACardIsDiscardedByADragByItsButtonOrByTwoFingers)
{
    begin();
    // The three cards differ, so one game can try all the gestures in successive turns.
    const std::vector<std::pair<QString, std::function<void(const QString&)>>> gestures{
        {"2S", [this](const QString& name) { discard(name); }},
        {"10D",
         [this](const QString& name) {
             tap(gripOf(card(name)));
             tapNamed("discardThisCard");
         }},
        {"QH", [this](const QString& name) { twoFingerTap(gripOf(card(name))); }},
    };
    for (const auto& [name, gesture] : gestures) {
        awaitMyTurn();
        drawFromClosedDeck();
        gesture(name);
        EXPECT_EQ(openCard(), name);
        EXPECT_FALSE(controller()->isMyTurn());
        // The request to discard must not be left standing once the card has gone.
        EXPECT_NE(callOut(), localised("messages.DiscardCardMessage"));
        expectTheServersHand();
    }
}

TEST_F(Turn, TheOpenCardIsInTheHandBeforeTheServerKnows)
{
    begin();
    // For half a second the server does not know of the draw; the hand, the pile and the log must
    // show it all the same.
    server.delay("gm.cardpicked", 500);
    EXPECT_EQ(drawFromOpenPile(), "JD");
    EXPECT_FALSE(isShown(table()->openDeck->card()));
    EXPECT_THAT(logText().toStdString(), testing::HasSubstr("You took from the open pile:\nJ"));

    advance(500);
    discard("2S");
    EXPECT_TRUE(handCards().contains("JD"));
    expectTheServersHand();
}

TEST_F(Turn, MovesThatTheRulesForbidAreNeverSent)
{
    DealPlan deal = losingDeal();
    // A king is a joker in this deal, and a joker on the open pile may not be taken.
    deal.openCard = "KH";
    begin(deal);

    // Before the draw, neither a drag nor two fingers may discard a card.
    discard("2S");
    twoFingerTap(gripOf(card("2S")));
    tap(centerOf(table()->openDeck));
    EXPECT_EQ(callOut(), localised("messages.PickDiscardedJokerErrorMessage"));
    EXPECT_EQ(handCards().size(), 13);

    drawFromClosedDeck();
    tap(centerOf(table()->closedDeck));
    EXPECT_EQ(callOut(), localised("messages.PickErrorMessage"));
    // A card let go anywhere but on the pile returns to the hand, which keeps its 14 cards.
    dragCard("2S", centerOf(table()->tableInfoMc));
    EXPECT_EQ(handCards().size(), 14);

    discard("2S");
    // The old call-out is cleared first, so that the next check cannot pass on a text left from
    // before.
    screen()->showCallOut({});
    tap(centerOf(table()->closedDeck));
    EXPECT_EQ(callOut(), localised("messages.NotYourTurnMessage"));
    // Of all these attempts, one draw and one discard were allowed, and no others reached the
    // server.
    EXPECT_EQ(server.count("gm.cardpicked"), 1);
    EXPECT_EQ(server.count("gm.cardiscard"), 1);
}

TEST_F(Turn, ADiscardThatReachesTheServerTooLateIsTakenBack)
{
    startToLobby();
    // One card comes from the dealt hand and the other is the one just drawn. As the server hears
    // of neither discard, it throws the drawn QC itself: the 2S has to return to the hand, while
    // the QC stays on the pile.
    for (const char* thrown : {"2S", "QC"}) {
        sitDownToPlay({.bots = BotStyle::NeverWins, .deals = {losingDeal()}});
        server.ignore("gm.cardiscard");
        drawFromClosedDeck();
        discard(thrown);
        awaitEndOfMyTurn();
        EXPECT_EQ(openCard(), "QC");
        expectTheServersHand();
        quitTable();
    }
}

// The parameters are the dragged card, whether a group is selected during the drag, and the
// language.
class MidDrag : public Turn, public testing::WithParamInterface<std::tuple<const char*, bool, const char*>> {};

TEST_P(MidDrag, TheEndOfTheTurnEndsTheDragWithoutADiscard)
{
    const auto [dragged, isSelected, language] = GetParam();
    begin(losingDeal(), 2, {.language = language});
    ASSERT_EQ(drawFromClosedDeck(), "QC");
    if (isSelected) {
        // Two taps select the dragged card together with the 7H, so the drag begins with a
        // selection in place.
        tap(gripOf(card(dragged)));
        tap(gripOf(card("7H")));
    }
    holdOverThePile(dragged);
    awaitEndOfMyTurn();
    EXPECT_FALSE(hand()->isDragging());
    EXPECT_EQ(callOut(), localised("messages.missed_turn"));
    if (isSelected)
        saveScreen("turn-missed-mid-drag");
    // The finger is lifted over the pile only after the turn has ended, which must no longer count
    // as a discard.
    release(centerOf(table()->openDeck));

    EXPECT_EQ(server.count("gm.cardiscard"), 0);
    EXPECT_EQ(openCard(), "QC");
    expectTheServersHand();

    // The broken-off drag must not hinder the next turn, which sends the first discard of the
    // game.
    playTurn();
    EXPECT_EQ(server.count("gm.cardiscard"), 1);
    expectTheServersHand();
}

// Each language sees the drawn card and another one, with a group selected or without.
INSTANTIATE_TEST_SUITE_P(DrawnOrOtherCard, MidDrag,
                         testing::Values(std::tuple("QC", false, "en"), std::tuple("2S", true, "en"),
                                         std::tuple("QC", true, "hn"), std::tuple("2S", false, "hn")));

class LostTurn : public Turn, public testing::WithParamInterface<Journey::Setup> {
public:
    void SetUp() override
    {
        Turn::SetUp();
        startToLobby(GetParam());
        sitDownToPlay({.bots = BotStyle::NeverWins, .deals = {losingDeal()}});
    }
};

TEST_P(LostTurn, AMissedTurnGivesTheDrawnCardBack)
{
    const QString drawn = drawFromClosedDeck();
    // The sort moves the drawn card away from where it came in; it must still be the one given
    // back.
    sortBySet();
    awaitEndOfMyTurn();

    EXPECT_EQ(callOut(), localised("messages.missed_turn"));
    EXPECT_EQ(openCard(), drawn);
    expectTheServersHand();
    saveScreen("turn-missed");

    // The second turn passes without a draw, so there is no card to give back and the hand stays
    // the same.
    awaitMyTurn();
    awaitEndOfMyTurn();
    expectTheServersHand();
}

TEST_P(LostTurn, ADropCostsTwentyAndLosesASingleRound)
{
    tap(table()->btnDropButton);
    awaitMessage(GeneralPopup::CONFIRM_DROP);
    // Closing the question is no consent, so nothing is sent until drop() goes through with it.
    tapNamed("x_btn");
    EXPECT_EQ(server.count("gm.dropme"), 0);

    drop();
    awaitScoreCard();
    EXPECT_TRUE(shows(localised("messages.e_GAME_LOST")));
    EXPECT_TRUE(visibleTexts().contains("20"));
    saveScreen("score-dropped");
    awaitLobby();
}

KARDELO_IN_BOTH_LANGUAGES(LostTurn);

TEST_F(Turn, ADropAfterTheDrawIsNoMissedTurn)
{
    // With three seats the round goes on after the drop, so the turn can be seen to end. The
    // call-out must then speak of the drop and not of a missed turn.
    begin(losingDeal(), 3);
    drawFromClosedDeck();
    drop();
    awaitEndOfMyTurn();

    expectTheServersHand();
    EXPECT_EQ(callOut(), localised("chat_messages.dropped_out"));
}

} // namespace
} // namespace kardelo
