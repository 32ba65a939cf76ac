/*
 * Covers the show, in which a player declares the hand finished. The usual path is to draw, sort,
 * tap the button, confirm and drag the last card into the slot; after a short glow the client
 * sends "gm.declare" and the server answers with a verdict. Several tests break this path at one
 * point, by letting time run out or by delaying or ignoring a message, and check that nothing
 * wrong is sent and that play can go on. begin() or an equal start has to come first, as the
 * helpers act on the current table.
 */
#include "client/rummy/controllers/RummyGameController.h"
#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"
#include "client/rummy/data/TableRecords.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/DummyMeldArea.h"
#include "client/rummy/ui/popups/GeneralPopup.h"
#include "client/rummy/ui/screens/game/rummygame/DiscardAreaDisplay.h"
#include "journeys/table/TableJourney.h"

namespace kardelo {
namespace {

class Show : public TableJourney {
public:
    void begin(const DealPlan& deal = winningDeal(), int size = 2, Length length = SINGLE_ROUND)
    {
        startToLobby();
        sitDownToPlay({.size = size, .bots = BotStyle::NeverWins, .deals = {deal}}, length);
    }

    // The sort is needed before the tap, because the button can be reached only when the groups on
    // the table allow a show.
    void drawAndDeclare()
    {
        drawFromClosedDeck();
        sortBySequence();
        tap(table()->btnDeclareButton);
    }

    static QPointF slot() { return centerOf(findShown<DiscardAreaDisplay>()->hitRect()); }
};

class ShowLook : public Show, public testing::WithParamInterface<Journey::Setup> {};

TEST_P(ShowLook, AValidShowWinsASingleRound)
{
    startToLobby(GetParam());
    // The wait for the deal is left to the test, so that it can catch the count-down before it.
    enterTable({.size = 3, .bots = BotStyle::NeverWins, .deals = {winningDeal()}});
    await("the count-down", [] { return shows(localised("count_down_default")); });
    saveScreen("show-count-down");
    awaitDeal();

    drawAndDeclare();
    confirm(GeneralPopup::CONFIRM_DECLARE);
    saveScreen("show-slot");
    discard("QC");
    EXPECT_EQ(handCards().size(), 14) << "During a show the open pile takes no card";
    dragCard("QC", slot());
    advance(1500);
    saveScreen("show-glow");
    // The card is in the slot for 1.5 seconds by now, but the declaration waits for the end of the
    // glow. Until then it can still be cancelled.
    EXPECT_EQ(server.count("gm.declare"), 0);

    await(
        "the verdict", [] { return shows(localised("messages.ValidShowSubmittedWinner")); }, 1000);
    saveScreen("show-valid");
    const TypedObject& declared = server.last("gm.declare").parameters;
    EXPECT_EQ(server::Card::fromWire(declared.getObject("Card")).name(), "QC");
    // The thrown QC travels in its own field, so the groups hold 13 of the 14 cards. It also does
    // not count as a discard.
    EXPECT_EQ(server::flatten(server::groupsFromWire(declared.getArray("Slots"))).size(), 13u);
    EXPECT_EQ(server.count("gm.cardiscard"), 0);

    awaitScoreCard();
    EXPECT_TRUE(findShown("myWinnings"));
    saveScreen("score-won");
    tapNamed("btnGoToLobby");
    awaitLobby();
}

TEST_P(ShowLook, AfterAnothersShowTheHandIsRegroupedAndSubmitted)
{
    startToLobby(GetParam());
    DealPlan deal = losingDeal();
    // The bot in seat 1 starts and shows at once, before the player has had a turn.
    deal.firstSeat = 1;
    sitDownToPlay({.size = 5, .bots = BotStyle::WinsAtOnce, .deals = {deal}});
    await("the request", [] { return bool(findShown("btnSubmit")); });
    // During the submission the player may group cards but neither draw nor drop.
    EXPECT_FALSE(reachablePoint(table()->closedDeck->card()));
    EXPECT_FALSE(reachablePoint(table()->btnDropButton));
    sortBySequence();
    saveScreen("show-submit");
    submitHand();

    const TypedObject& submitted = server.last("gm.declare").parameters;
    // The player throws no card here, which the message marks with rank -1.
    EXPECT_EQ(submitted.getObject("Card").getInt("Rank"), -1);
    EXPECT_GT(submitted.getArray("Slots").size(), 1);
    awaitScoreCard();
    EXPECT_TRUE(shows(localised("messages.e_GAME_LOST")));
    EXPECT_FALSE(findShown("myWinnings"));
    const auto groups = findShown<DummyMeldArea>()->controller()->groups();
    // The groups must lie apart on the score card: the last card of the first one ends to the left
    // of where the second begins.
    EXPECT_LT(groups.at(0)->cards().back()->getView()->globalBounds().right(),
              groups.at(1)->cards().front()->getView()->globalBounds().left());
    saveScreen("score-lost");
    awaitLobby();
}

KARDELO_ON_EVERY_SCREEN(ShowLook);

TEST_F(Show, AHandThatIsNotSubmittedInTimeSubmitsItself)
{
    startToLobby();
    sitDownToPlay({.bots = BotStyle::WinsAtOnce, .deals = {{.firstSeat = 1}}});
    awaitScoreCard();
    // The player does nothing, so this one message comes from the client itself when the time is
    // up.
    EXPECT_EQ(server.count("gm.declare"), 1);
    EXPECT_FALSE(findShown<CountDownScreen>());
}

// Has a type of its own so that it can run in both languages instead of on every screen.
class WrongShow : public ShowLook {};

TEST_P(WrongShow, CostsEighty)
{
    startToLobby(GetParam());
    sitDownToPlay({.bots = BotStyle::NeverWins, .deals = {winningDeal()}});
    drawFromClosedDeck();
    // Throwing the 10S breaks the winning hand, which stays whole only when the QC goes.
    makeShow("10S");
    awaitScoreCard();
    EXPECT_TRUE(logText().contains(localised("messages.wrong_show")));
    EXPECT_TRUE(shows(localised("messages.e_GAME_LOST")));
    EXPECT_TRUE(visibleTexts().contains("80"));
    saveScreen("score-wrong-show");
}

KARDELO_IN_BOTH_LANGUAGES(WrongShow);

TEST_F(Show, TheButtonWantsThirteenGroupedCardsAndTwoSequencesOneOfThemPure)
{
    // The kings act as jokers: KD fills the place of the JS between 10S and QS. The first two
    // cases have a pure sequence, a second one and at least 13 grouped cards. The others fail for
    // one reason each: 12 grouped cards (3+3+3+3), a joker in both sequences, a single sequence,
    // and a hand of 13 with no card left to throw.
    const struct {
        const char* groups;
        bool mayShow;
    } cases[] = {
        {"2H 3H 4H | 9S 10S KD QS | 7D 7S 7C | 5C 5D KH | QC", true},
        {"2H 3H 4H 5H | 9S 10S JS | 7D 7S 7C | 5C 5D 5S 5H", true},
        {"2H 3H 4H | 9S 10S JS | 7D 7S 7C | 5C 5D 5S | QC AD", false},
        {"2H KC 4H | 9S 10S KD QS | 7D 7S 7C | 5C 5D 5S | QC", false},
        {"2H 3H 4H 5H | 9S 9D 9C | 7D 7S 7C | 5C 5D 5S | QC", false},
        {"2H 3H 4H 5H | 9S 10S JS | 6D 7D 8D | AC 2C 3C", false},
    };
    begin(winningDeal(), 2, POOL_101);
    for (const auto& [groups, mayShow] : cases) {
        hand()->removeAllChildren();
        // The parsed cards count suit and rank from one lower than the cards of the hand, hence
        // the 1 added to both.
        for (const auto& group : server::parseGroups(groups)) {
            CardList cards;
            for (const auto each : group)
                cards.push_back({each.suit + 1, each.rank + 1});
            hand()->appendChild(ControllerFactory::createController(make<RummyLogicalGroupModel>(cards)));
        }
        // The groups were replaced directly, so the hand has to be refreshed before the buttons
        // are read.
        hand()->refreshView();
        EXPECT_EQ(bool(reachablePoint(table()->btnDeclareButton)), mayShow) << groups;
        // Exactly one of the two buttons is on show in each case.
        EXPECT_NE(isShown(table()->btnDropButton), mayShow) << groups;
    }
}

TEST_F(Show, WhenItsTimeRunsOutNothingIsDeclared)
{
    begin();
    drawAndDeclare();
    confirm(GeneralPopup::CONFIRM_DECLARE);
    // This outlasts the time for the show. The drawn QC then goes to the open pile and the hand is
    // back at 13 cards.
    advance(32'500);
    EXPECT_EQ(handCards().size(), 13);
    EXPECT_EQ(openCard(), "QC");
    EXPECT_FALSE(findShown<DiscardAreaDisplay>());

    awaitScoreCard();
    EXPECT_EQ(server.count("gm.declare"), 0);
}

TEST_F(Show, TheEndOfTheTurnClosesItsConfirmation)
{
    begin();
    drawAndDeclare();
    awaitMessage(GeneralPopup::CONFIRM_DECLARE);
    // The question stays unanswered. The end of the turn must close it without a show having been
    // started.
    await("the end of the turn", [] { return !controller()->isMyTurn(); });
    EXPECT_FALSE(findShown<GeneralPopup>());
    EXPECT_EQ(server.count("gm.initshow"), 0);
}

TEST_F(Show, OneThatWasDeclaredTooLateLeavesThePlayerInTheRound)
{
    begin();
    // The server does not learn that a show has begun and ends the turn as usual, while the client
    // has already sent its declaration.
    server.ignore("gm.initshow");
    drawFromClosedDeck();
    makeShow("QC");
    await("the end of the turn", [] { return !controller()->isMyTurn(); });
    EXPECT_EQ(server.count("gm.declare"), 1);
    EXPECT_THAT(handCards(), testing::UnorderedElementsAreArray(QString(WINNING_HAND).split(' ')));

    // An ordinary turn with its one discard proves that the client has left the show.
    playTurn();
    EXPECT_EQ(server.count("gm.cardiscard"), 1);
}

TEST_F(Show, OneThatReachesTheServerTooLateIsTakenBack)
{
    begin();
    drawAndDeclare();
    // 28 seconds of waiting and 2.5 of delay bring the message to the server at least 30.5 seconds
    // into the turn, when it is already over.
    advance(28'000);
    server.delay("gm.initshow", 2500);
    confirm(GeneralPopup::CONFIRM_DECLARE);
    await("the end of the turn", [] { return !controller()->isMyTurn(); });
    EXPECT_FALSE(findShown<DiscardAreaDisplay>());

    playTurn();
    EXPECT_EQ(server.count("gm.cardiscard"), 1);
}

TEST_F(Show, AScoreCardDuringTheGlowCancelsTheDeclaration)
{
    begin(winningDeal(), 2, POOL_101);
    drawFromClosedDeck();
    makeShow("QC");
    // One second is still within the glow, so the declaration has not gone out when the score card
    // arrives.
    advance(1000);
    screen()->displayScoreCard(-1, {{.SeatNo = 1}, {.SeatNo = 0, .IsWinner = true}}, {});
    advance(16'000);
    EXPECT_EQ(server.count("gm.declare"), 0);

    // The next round is dealt to the client directly, with all the spades from ace to king. A
    // normal draw and discard must work in it.
    std::vector<Ref<KardeloCardModel>> spades;
    for (int rank = CardModel::RANK_A; rank <= CardModel::RANK_K; ++rank)
        spades.push_back(make<KardeloCardModel>(rank, CardModel::SUIT_SPADE));
    screen()->startGame(0, make<KardeloCardModel>(5, CardModel::SUIT_HEART), spades.back(), spades, 1);
    discard(drawFromOpenPile());
    EXPECT_EQ(server.count("gm.cardiscard"), 1);
}

} // namespace
} // namespace kardelo
