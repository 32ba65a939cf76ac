/*
 * Checks where cards, captions and marks end up, for the phone hand and for the other controllers
 * that show groups of cards. The phone hand is filled through deal(); the others are built by
 * filled(), which puts their view into the same area. Most checks compare x positions row by row,
 * where y is 0 for the first row and 145 for the second. The last test plays through a few states
 * of the hand in two languages and saves pictures of them.
 */
#include "client/hand/HandTest.h"
#include "client/rummy/core/controller/ControllerFactory.h"
#include "client/rummy/core/controller/MeldAreaController_Old.h"
#include "client/rummy/core/view/LogicalGroupView.h"
#include "client/rummy/coreextensions/rummygame/controller/DeckController.h"
#include "client/rummy/coreextensions/rummygame/model/MeldAreaModel.h"
#include "client/rummy/coreextensions/rummygame/view/GroupHighlight.h"
#include "client/rummy/events/RummyGameEvent.h"
#include "client/rummy/ui/DummyMeldArea.h"
#include "runtime/display/Button.h"

namespace kardelo {

namespace {

using testing::ElementsAre;

class LayoutTest : public HandTest {
public:
    // Lists the cards of one row in hand order. The y value is compared exactly, so a card that is
    // still off its row is left out.
    static std::vector<int> row(const HandCardsController& hand, double y)
    {
        std::vector<int> xs;
        for (const auto& card : hand.cardViews()) {
            if (card->y() == y)
                xs.push_back(int(card->x()));
        }
        return xs;
    }

    template<class Controller>
    Ref<Controller> filled(Ref<Controller> controller, const QString& groups)
    {
        // The groups get the score card model whichever controller is asked for.
        for (const auto& cards : parseGroups(groups))
            controller->appendChild(ControllerFactory::createController(make<ScoreCardLogicalGroupModel>(cards)));
        area->addChild(controller->getView());
        return controller;
    }
};

TEST_F(LayoutTest, CardsWrapOneByOneIntoTheSecondRow)
{
    deal("AS 3S 5S 7S JS KS 2H 4H 6H 8H 10H QH AD");
    // Cards of a group lie 70 apart. The tenth card at 630 still fits, the eleventh would come to
    // 700 and starts the second row at 0.
    EXPECT_THAT(row(*hand, 0), ElementsAre(0, 70, 140, 210, 280, 350, 420, 490, 560, 630));
    EXPECT_THAT(row(*hand, 145), ElementsAre(0, 70, 140));
    // Half of 734, which is the last x of the longer row, 630, plus 104. The read-only hand below
    // fits the same sum: (568 + 104) / 2 = 336.
    EXPECT_EQ(hand->getView()->x(), -367);

    deal("AS 3S 5S / 7S JS KS / 2H 4H 6H 8H / 10H QH AD");
    // A new group starts 125 after the last card of the one before, as in 140 + 125 = 265. The
    // fourth card of the third group would come to 740, so it wraps alone and its group is split.
    EXPECT_THAT(row(*hand, 0), ElementsAre(0, 70, 140, 265, 335, 405, 530, 600, 670));
    EXPECT_THAT(row(*hand, 145), ElementsAre(0, 125, 195, 265));

    hand->rePositionAllGroups(0, 1, 120);
    // The step after the first card grows from 70 to 90 and the gap after the first group from 125
    // to 145. The third group thus starts at 570 instead of 530, and its third card, due at 710,
    // no longer fits.
    EXPECT_THAT(row(*hand, 0), ElementsAre(0, 90, 160, 305, 375, 445, 570, 640));
}

TEST_F(LayoutTest, TheWiderPartOfASplitGroupCarriesItsCaption)
{
    // Three cards of the last group fit into the first row at 530, 600 and 670. Six cards split 3
    // to 3, and the tie goes to the first row; seven split 3 to 4, and the caption moves down.
    const std::pair<QString, bool> cases[] = {
        {"AS 3S 5S / 7S JS KS / 2H 3H 4H 5H", true},
        {"AS 3S 5S / 7S JS KS / 2H 3H 4H 5H 6H 7H", true},
        {"AS 3S 5S / 7S JS KS / 2H 3H 4H 5H 6H 7H 8H", false},
    };
    for (const auto& [groups, isInFirstRow] : cases) {
        deal(groups);
        EXPECT_THAT(captions(), ElementsAre("Pure Seq"));
        EXPECT_EQ(findShown("DeckHighlightTitle")->y() < 145, isInFirstRow) << qPrintable(groups);
        EXPECT_EQ(findShown("DeckHighlightLeftMc")->position(), card("2H")->position());
        // The right mark sits on the last card even when that card is in the other row than the
        // left mark.
        EXPECT_EQ(findShown("DeckHighlightRightMc")->position(), hand->cardViews().back()->position());
    }
}

TEST_F(LayoutTest, AReadOnlyHandLiesInOneRowWithoutMarks)
{
    RummyHandCardsController::setJoker(modelOf("5C"));
    const auto dummy = area->addChild(make<DummyMeldArea>(parseGroups("4S 5S 6S / 7H 7S 7D 7C / AS 3D 8C JH QH KC")));
    // Here the step is 44 within a group and 64 between groups, and 13 cards stay in one row.
    EXPECT_THAT(row(*dummy->controller(), 0), ElementsAre(0, 44, 88, 152, 196, 240, 284, 348, 392, 436, 480, 524, 568));
    EXPECT_EQ(dummy->view()->x(), -336);
    EXPECT_EQ(dummy->controller()->getChildAtPos(0)->sortLevel(), Sorter::LEVEL_SEQ);
    // 5S has the rank of the joker 5C, yet it gets no highlight in this hand.
    EXPECT_FALSE(findShown("jokerHighlight"));
    EXPECT_TRUE(captions().isEmpty());

    EXPECT_EQ(make<DummyMeldArea>(parseGroups("4S / 5D"))->controller()->getNumChildren(), 2);
    EXPECT_EQ(make<DummyMeldArea>(parseGroups(""))->controller()->getNumberOfCards(), 0);
}

TEST_F(LayoutTest, TheOneRowHandOffersAddButtons)
{
    const auto oneRow = filled(make<MeldAreaController>(make<ScoreCardMeldAreaModel>(area)), "4S 5S KD / 7H 7S");
    tap(gripOf(oneRow->cardViews()[2]));
    tap(findShown<Button>());
    EXPECT_EQ(describe(oneRow->getCards()), "4S 5S / 7H 7S KD");
    EXPECT_FALSE(findShown<Button>());
}

TEST_F(LayoutTest, TheBaseDiscardFreezesTheHandAndTheCardsFindTheirWayBackWithoutASnapshot)
{
    const QString groups = "4S 5S KD / 7H 7S 2C";
    const auto plain = filled(make<RummyHandCardsController>(make<RummyHandCardsModel>(area)), groups);
    const auto cards = plain->cardViews();
    // 5S is picked before 4S, so the last check also shows that the cards return to their old
    // places and not in the order of selection.
    for (const int index : {1, 0, 4})
        tap(gripOf(cards[index]));

    plain->discardThisCard(cards[4], false);
    tap(gripOf(cards[5]));
    EXPECT_FALSE(cards[5]->cardSelected());
    // The two other selected cards have left the groups together with the discarded 7S.
    EXPECT_EQ(describe(plain->getCards()), "KD / 7H 2C");

    plain->resumeCardMovements();
    plain->cancelDrag();
    EXPECT_EQ(describe(plain->getCards()), groups);
}

TEST_F(LayoutTest, DraggingADeckCardOnlyReportsIt)
{
    RummyHandCardsController::setJoker(modelOf("9C"));
    const auto deck = filled(make<ClosedDeckController>(make<RummyHandCardsModel>(area)), "4S 5S 6S");
    // The three spades form a pure sequence, but a deck shows no caption for it.
    EXPECT_TRUE(captions().isEmpty());
    deck->getView()->centerStage();
    EXPECT_EQ(deck->getView()->x(), 0);

    std::vector<Ref<CardView>> moved;
    deck->addEventListener(RummyGameEvent::DECK_CARD_MOVE, this,
                           [&](const RummyGameEvent& event) { moved.push_back(event.eventData().as<CardView>()); });
    const auto five = deck->cardViews()[1];
    tap(gripOf(five));
    lift(five);
    EXPECT_THAT(moved, ElementsAre(five));
    EXPECT_FALSE(five->cardSelected());
    EXPECT_FALSE(deck->isDragging());
}

TEST_F(LayoutTest, ThePlainMeldAreaMovesCardsWithinItsGroups)
{
    const auto old = filled(make<MeldAreaController_Old>(make<MeldAreaModel_Old>()), "AS 2S 3S / 4H 5H 6H 7H / 8D 9D");
    const auto groups = old->childrenAs<LogicalGroupController>();
    old->removeChild(groups[0]);
    // Removing a group has no effect on this controller, and the drag below still uses that group.
    EXPECT_EQ(old->getNumChildren(), 3);

    const auto extra = newCard("KC");
    LogicalGroupView(groups[2], old->getView()).addChild(extra);
    EXPECT_EQ(old->getView()->getChildIndex(extra), 8);
    extra->cleanUp();

    const auto ace = groups[0]->getChildAtPos(0)->getView();
    // Worked out before the lift, because the grip follows the card once it moves.
    const QPointF target = gripOf(ace) + QPointF(40, 0);
    lift(ace);
    carryTo(target);
    release(target);
    EXPECT_EQ(describe({groups[0]->cardData()}), "2S AS 3S");
}

TEST_F(LayoutTest, Pictures)
{
    for (const auto& [language, width, height] : {std::tuple{"en", 960, 640}, {"hn", 1280, 720}}) {
        const auto name = QString("hand-%1-%2-").arg(language).arg(width);
        useLanguage(language);
        showHandOn(width, height);
        deal("QS 7H 4H 10S 7C 9D JS 6H 7D KC 2D AC 3D 4D");
        hand->sort();
        saveScreen(name + "sorted");

        deal("10S JS QS / 4H 9D 6H / 7C 7D 7S 7H / KC KD 9H / 2D");
        // With fourteen cards dealt, the turn is what the discard button still needs.
        hand->setIsMyTurn(true);
        select("JS");
        EXPECT_TRUE(cutOffTexts().isEmpty());
        saveScreen(name + "discard");
        select("KD");
        EXPECT_TRUE(cutOffTexts().isEmpty());
        saveScreen(name + "group");

        lift(card("KD"));
        carryTo(gripAt(320, 10));
        saveScreen(name + "drag");
        // Ends the drag, so that the next language does not start with a finger down.
        release(gripAt(320, 10));
    }
}

} // namespace

} // namespace kardelo
