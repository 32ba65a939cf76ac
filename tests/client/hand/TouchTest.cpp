/*
 * Plays taps and drags on a dealt hand and checks the groups, the selection and the discard offers
 * that follow. The fixture deals the same thirteen cards before each test, and draw() adds a
 * fourteenth as the table would. Drop points come from gripAt(), which takes positions of the
 * layout, so one case holds at any screen size. Many tests change the hand during a drag, where a
 * card must neither be lost nor be offered by the later release.
 */
#include "client/hand/HandTest.h"
#include "client/rummy/events/RummyGameEvent.h"

namespace kardelo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The groups start at x 0, 265 and 530; the third ends in the second row, where the fourth starts at x 125.
const QString HAND = "5S 6S 7S / 2H 2D KC / 8D 10D JD QD / 2C 4H AS";

class TouchTest : public HandTest {
public:
    TouchTest() { deal(HAND); }

    /// Draws the king of hearts as the table does.
    Ref<KardeloCardView> draw()
    {
        const auto drawn = newCard("KH");
        // The turn and the wait are both set before the card comes in, since the offers depend on
        // them.
        hand->setIsMyTurn(true);
        hand->setWaitingToDiscard(true);
        hand->addCard(drawn);
        return drawn;
    }

    /// A tap as slow as a real one, during which frames pass.
    void slowTap(const QString& name)
    {
        const QPointF grip = gripOf(card(name));
        press(grip);
        advanceFrames(2);
        // One pixel is too little to start a drag, unlike the four units that lift() moves.
        moveTo(grip + QPointF(1, 0));
        release(grip + QPointF(1, 0));
    }

    // A point of the stage, not of the layout, above the hand.
    static constexpr QPointF OUTSIDE{480, 90};
};

TEST_F(TouchTest, TheGroupButtonGroupsInSelectionOrder)
{
    select("2C");
    // One selected card brings up no button, as its text would be listed here too.
    EXPECT_THAT(captions(), ElementsAre("Pure Seq"));
    select("2D 2H");
    const QRectF button = findShown("groupCards")->globalBounds();
    // The button is centred on 2H, the card selected last.
    EXPECT_NEAR(button.center().x(), centerOf(card("2H")).x(), 1);
    EXPECT_EQ(stage()->targetAt(button.bottomRight() - QPointF(9, 3)), findShown("groupCards")) << "A card covers it";
    tapText("Group");

    // The new group takes the order of the taps. KC, left alone by its neighbours, moves to the
    // end.
    EXPECT_EQ(handText(), "5S 6S 7S / 2C 2D 2H / 8D 10D JD QD / 4H AS / KC");
    EXPECT_THAT(captions(), ElementsAre("Pure Seq", "Pure Set"));
    EXPECT_THAT(hand->selectedCards(), IsEmpty());
}

TEST_F(TouchTest, ACaptionLetsTapsThrough)
{
    // The title lies over 6S, and the tap has to reach that card.
    tap(centerOf(findShown("DeckHighlightTitle")) - QPointF(0, 4));
    EXPECT_TRUE(card("6S")->cardSelected());
}

TEST_F(TouchTest, CardsLandWhereTheyAreDropped)
{
    // The point is where the card's corner would lie. Group one ends at 140 and group two starts
    // at 265, so AS dropped at 200 joins the first and at 260 the second.
    const struct {
        const char* what;
        const char* card;
        QPointF to;
        QString after;
    } cases[] = {
        {"within a group", "5S", {50, 0}, "6S 5S 7S / 2H 2D KC / 8D 10D JD QD / 2C 4H AS"},
        {"up a row", "2C", {330, 0}, "5S 6S 7S / 2H 2C 2D KC / 8D 10D JD QD / 4H AS"},
        // The queen moves up into the first row as soon as a card leaves it.
        {"down a row", "KC", {50, 145}, "5S 6S 7S / 2H 2D / 8D 10D JD QD / 2C KC 4H AS"},
        {"after a group", "AS", {200, 0}, "5S 6S 7S AS / 2H 2D KC / 8D 10D JD QD / 2C 4H"},
        {"before a group", "AS", {260, 0}, "5S 6S 7S / AS 2H 2D KC / 8D 10D JD QD / 2C 4H"},
        {"on the last card", "KC", {155, 145}, "5S 6S 7S / 2H 2D / 8D 10D JD QD / 2C 4H AS KC"},
        {"to a new group", "5S", {560, 145}, "6S 7S / 2H 2D KC / 8D 10D JD QD / 2C 4H AS / 5S"},
        {"leftwards to a new group", "JD", {600, 145}, "5S 6S 7S / 2H 2D KC / 8D 10D QD / 2C 4H AS / JD"},
        {"at the end of the first row", "AS", {700, 0}, "5S 6S 7S / 2H 2D KC / 8D 10D AS JD QD / 2C 4H"},
        {"at the start of the first row", "AS", {-15, 0}, "AS 5S 6S 7S / 2H 2D KC / 8D 10D JD QD / 2C 4H"},
        {"outside", "6S", {70, -260}, "5S 6S 7S / 2H 2D KC / 8D 10D JD QD / 2C 4H AS"},
    };
    // The scales are 1, 1.125 and 1.6875.
    for (const auto& [width, height] : {std::pair{960, 640}, {1280, 720}, {2400, 1080}}) {
        showHandOn(width, height);
        for (const auto& [what, name, to, after] : cases) {
            deal(HAND);
            dragCard(name, gripAt(to.x(), to.y()));
            EXPECT_EQ(handText(), after) << what << " at " << width;
        }
    }
}

TEST_F(TouchTest, AQuickDragReachesTheFrontOfAHandThatStartsAtTheEdgeOfTheScreen)
{
    area->setX(412);
    // One step is a single jump and 200 a slow drag; the result must not depend on the number of
    // moves.
    for (const int steps : {1, 3, 12, 200}) {
        deal(HAND);
        const QPointF edge(5, gripAt(0, 0).y());
        lift(card("KC"));
        carryTo(edge, steps);
        // A finger at x 5, holding the card 30 from its left side, would put the card at -25, but
        // the card stops at 30.
        EXPECT_NEAR(findShown("K_Club")->localToGlobal({}).x(), 30, 1) << steps;
        release(edge);
        EXPECT_EQ(handText(), "KC 5S 6S 7S / 2H 2D / 8D 10D JD QD / 2C 4H AS") << steps;
    }

    // A card that lies inside the margin does not jump out of it when it is lifted.
    const double before = card("KC")->localToGlobal({}).x();
    lift(card("KC"));
    carryTo(stage()->mousePosition() - QPointF(0, 20));
    EXPECT_NEAR(findShown("K_Club")->localToGlobal({}).x(), before, 1);
}

TEST_F(TouchTest, TheGroupThatStartsTheSecondRowTakesACardAtItsFront)
{
    deal("5S 6S 7S / 2H 2D KC / 8D 10D JD / QD 2C 4H AS");
    // Without 5S the third group ends at 600, and QD, due at 725, still starts the second row.
    dragCard("5S", gripAt(-5, 145));
    EXPECT_EQ(handText(), "6S 7S / 2H 2D KC / 8D 10D JD / 5S QD 2C 4H AS");
}

TEST_F(TouchTest, CaptionsFollowTheCardsAlsoOverBothRows)
{
    deal("5S 6S 7S / 2H 2D KC / 8D 10D JD QD / 2C 4H 9S");
    // 9S has the rank of the joker 9C, so it fills the gap between 8D and 10D and makes the
    // sequence impure.
    dragCard("9S", gripAt(590, 0));
    EXPECT_EQ(handText(), "5S 6S 7S / 2H 2D KC / 8D 9S 10D JD QD / 2C 4H");
    EXPECT_EQ(card("QD")->y(), 145);
    EXPECT_THAT(captions(), ElementsAre("Impure Seq", "Pure Seq"));

    lift(card("6S"));
    // Only 5S and 7S are left in the group, too few for a meld. The lifted card still counts as
    // part of the hand.
    EXPECT_THAT(captions(), ElementsAre("Impure Seq"));
    EXPECT_EQ(hand->getNumberOfCards(), 13);
    release(stage()->mousePosition());
    EXPECT_THAT(captions(), ElementsAre("Impure Seq", "Pure Seq"));
    EXPECT_THAT(levels(), ElementsAre(Sorter::LEVEL_SEQ, 0, Sorter::LEVEL_SEQ_IMPURE, 0));
}

TEST_F(TouchTest, ASelectionIsDraggedInItsOrderAndAWholeGroupInItsOwn)
{
    select("2D 2C 2H");
    dragCard("2C", gripAt(520, 145));
    // The order is that of the taps, although 2C is the card under the finger.
    EXPECT_EQ(handText(), "5S 6S 7S / 8D 10D JD QD / 4H AS / 2D 2C 2H / KC");

    deal(HAND);
    // The whole group is selected, so the order of the taps is ignored and 5S 6S 7S stays as it
    // was.
    select("7S 5S 6S");
    dragCard("5S", gripAt(520, 145));
    EXPECT_EQ(handText(), "2H 2D KC / 8D 10D JD QD / 2C 4H AS / 5S 6S 7S");
}

TEST_F(TouchTest, TappingASelectedCardOnlyDeselectsIt)
{
    showHandOn(1280, 720);
    for (const auto& name : QString(HAND).remove("/ ").split(' ')) {
        slowTap(name);
        ASSERT_TRUE(card(name)->cardSelected());
        slowTap(name);
        EXPECT_FALSE(card(name)->cardSelected());
        ASSERT_EQ(handText(), HAND) << qPrintable(name);
    }
}

TEST_F(TouchTest, TheDiscardButtonNeedsTheTurnAndFourteenCards)
{
    // The turn alone is not enough while there are thirteen cards.
    hand->setIsMyTurn(true);
    select("KC");
    EXPECT_FALSE(shows("Discard"));

    draw();
    EXPECT_EQ(handText(), HAND + " / KH");
    tapText("Discard");
    ASSERT_EQ(offers.size(), 1u);
    // The offer is for the selected card, not for the one just drawn.
    EXPECT_EQ(offers[0].card, card("KC"));
    // The button gives no place, unlike a drop.
    EXPECT_FALSE(offers[0].rect);

    // An offer that the table has let pass is not made again by the next drop.
    dragCard("KC", OUTSIDE);
    EXPECT_EQ(offers.size(), 1u);

    hand->setWaitingToDiscard(false);
    select("KC");
    // The wait is over, so tapping the button makes no further offer.
    tapText("Discard");
    EXPECT_EQ(offers.size(), 1u);
}

TEST_F(TouchTest, ADraggedCardIsOfferedOnceWithThePlaceWhereItWasLetGo)
{
    dragCard("KC", OUTSIDE);
    // Without a drawn card a drop outside just puts the card back.
    EXPECT_THAT(offers, IsEmpty());

    draw();
    // Relies on the fixture's listener, added earlier, having filled `offers` first. The discard
    // happens while the drop is still being handled.
    hand->addEventListener(RummyGameEvent::MELD_AREA_CARD_DISCARD, this, [this] { hand->discardCard(offers[0].card); });
    dragCard("KC", OUTSIDE);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(offers[0].rect.value().contains(OUTSIDE));
    EXPECT_EQ(handText(), "5S 6S 7S / 2H 2D / 8D 10D JD QD / 2C 4H AS / KH");
    EXPECT_FALSE(offers[0].card->stage());
}

TEST_F(TouchTest, ATimeOutEndsTheDragWithoutAnOffer)
{
    const auto drawn = draw();
    EXPECT_FALSE(hand->isMovingLastPickedCard());
    lift(card("6S"));
    carryTo(OUTSIDE);
    // True for the drag of 6S, although KH is the card that was drawn.
    EXPECT_TRUE(hand->isMovingLastPickedCard());
    // Removing the drawn card ends the drag of the other one, so the release that follows finds
    // nothing to drop.
    hand->removeCard(drawn);
    release(OUTSIDE);

    EXPECT_THAT(offers, IsEmpty());
    EXPECT_EQ(handText(), HAND);

    // The wait can also end while the drawn card stays; the drag then ends in a plain drop.
    draw();
    lift(card("6S"));
    carryTo(OUTSIDE);
    hand->setWaitingToDiscard(false);
    release(OUTSIDE);
    EXPECT_THAT(offers, IsEmpty());
    EXPECT_EQ(handText(), HAND + " / KH");
}

TEST_F(TouchTest, EachDragSearchesAfresh)
{
    deal("AS 3S 5S 7S JS KS 2H 4H 6H 8H / 10H");
    // Leaves a found place behind, which the second drag must not reuse.
    dragCard("3S", gripAt(170, 0));
    const QString before = handText();
    ASSERT_EQ(before, "AS 5S 7S 3S JS KS 2H 4H 6H 8H / 10H");

    // Held over the empty second row, the lone card is near no place, whatever the last drag found.
    lift(card("10H"));
    carryTo(gripAt(0, 120));
    release(stage()->mousePosition());
    EXPECT_EQ(handText(), before);
}

TEST_F(TouchTest, WhateverChangesTheHandFirstCancelsTheDrag)
{
    const std::pair<std::function<void()>, QString> cases[] = {
        {[this] { hand->addCard(newCard("KH")); }, HAND + " / KH"},
        {[this] { hand->removeCard(card("KC")); }, QString(HAND).remove(" KC")},
        {[this] { hand->removeCard(findShown<KardeloCardView>("6_Spade")); }, QString(HAND).remove(" 6S")},
        {[this] { hand->refreshView(); }, HAND},
        {[this] { hand->sort(SortTypes::SET); }, "5S 6S 7S / 2H 2D 2C / AS 4H 8D 10D JD QD KC"},
        {[this] { deal("AH 3H"); }, "AH 3H"},
    };
    // With the wait on, a drag that outlived the change could show itself by an offer.
    hand->setWaitingToDiscard(true);
    for (const auto& [change, after] : cases) {
        deal(HAND);
        lift(card("6S"));
        carryTo(gripAt(330, 0));
        change();
        // The finger is still down and moves on, but there is no longer a drag for it to carry.
        carryTo(OUTSIDE);
        release(OUTSIDE);
        EXPECT_EQ(handText(), after);
        EXPECT_THAT(offers, IsEmpty());
    }
}

TEST_F(TouchTest, TheLastRoundsSelectionStaysOutOfTheNextHand)
{
    select("5S 6S");
    deal("AH 3H 5H 7H");
    // If the old selection had lingered, the new group would hold more than these two cards.
    select("AH 5H");
    tapText("Group");
    EXPECT_EQ(handText(), "AH 5H / 3H 7H");
}

TEST_F(TouchTest, ACardCanBeAddedLongAfterItWasMade)
{
    const auto drawn = newCard("KH");
    Object::collectReleased();
    // The card has outlived a collection, as `drawn` still holds it. Adding it a second time must
    // not double it.
    hand->addCard(drawn);
    hand->addCard(drawn);
    dragCard("KH", gripAt(50, 0));
    EXPECT_EQ(handText(), QString(HAND).replace("5S", "5S KH"));
}

TEST_F(TouchTest, TheTutorialLockLastsUntilTheNextTidying)
{
    std::vector<Ref<CardView>> doubleClicked;
    hand->addEventListener(RummyGameEvent::CARD_DOUBLE_CLICK, this, [&](const RummyGameEvent& event) {
        doubleClicked.push_back(event.eventData().as<CardView>());
    });

    hand->enableCardMovement(false, "J_Diamond");
    // JD is the one card named in the lock, so it alone still answers to taps and double clicks.
    for (const auto* name : {"5S", "JD"})
        twoFingerTap(gripOf(card(name)));
    select("5S JD");
    EXPECT_THAT(doubleClicked, ElementsAre(card("JD")));
    EXPECT_THAT(hand->selectedCards(), ElementsAre(card("JD")));

    hand->removeCard(card("JD"));
    select("5S");
    // Removing a card has lifted the lock, and 5S can be selected again. The removed JD has also
    // left the selection.
    EXPECT_THAT(hand->selectedCards(), ElementsAre(card("5S")));
}

TEST_F(TouchTest, TheSelectionCanBeAddedToAGroup)
{
    select("2C 5S");
    // Groups count from 0, so 1 is the group of 2H. The cards join its end in the order of the
    // taps.
    hand->addCardsToAGroup(1);
    EXPECT_EQ(handText(), "6S 7S / 2H 2D KC 2C 5S / 8D 10D JD QD / 4H AS");
}

TEST_F(TouchTest, AHandThatHasGivenUpItsFloatingGroupCanStillBeSortedAndEmptied)
{
    lift(card("6S"));
    // Given up in the middle of the drag, the floating group still has to return 6S to its place.
    hand->clearFloatingGroup();
    release(OUTSIDE);
    EXPECT_EQ(handText(), HAND);

    hand->sort(SortTypes::SET);
    EXPECT_EQ(handText(), "5S 6S 7S / 2H 2D 2C / AS 4H 8D 10D JD QD KC");
    hand->resetCards();
    EXPECT_EQ(hand->getNumberOfCards(), 0);
    // Not only the cards but also buttons, captions and marks must be gone from the view.
    EXPECT_EQ(hand->getView()->numChildren(), 0);
}

} // namespace

} // namespace kardelo
