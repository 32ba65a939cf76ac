/*
 * Drives the card sorting screen, which starts in place of the lobby once its debug switch is set,
 * and checks the sorts both through the buttons and by direct calls. Hands are compared as text:
 * exactly, where grouping and order matter, or as sorted card lists, where it matters that no card
 * is lost or doubled. open() has to run first, because the other helpers look up the shown screen
 * afresh at each call. The last test needs no screen and examines a single rank node by itself.
 */
#include "client/alpha/CardsChangeTool.h"
#include "client/alpha/SmartSortTest.h"
#include "client/common/utils/linkedlists/DoubleLinkedList.h"
#include "client/rummy/core/sorter/NewSorter.h"
#include "client/rummy/core/sorter/SorterCardsNode.h"
#include "client/rummy/coreextensions/rummygame/controller/MeldAreaController.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "runtime/display/DropDown.h"
#include "support/Journey.h"

namespace kardelo {
namespace {

constexpr auto TEST_HAND = "JS 7S 8S 9S 10S AD QD JD AC KC QC JC KS";

class SortScreen : public Journey {
protected:
    void open(QSize size = {960, 640})
    {
        // The switch is set before the launch, so that the start-up already finds it.
        configure("debug/sortScreen", "true");
        launch({.screen = size});
        ASSERT_TRUE(advanceUntil([] { return bool(findShown("log_in_as_guest_btn")); }));
        tapNamed("log_in_as_guest_btn");
        ASSERT_TRUE(advanceUntil([] { return bool(screen()); }));
    }

    static Ref<SmartSortTest> screen() { return findShown<SmartSortTest>(); }
    static Ref<MeldAreaController> hand() { return screen()->hand(); }

    // Writes a card as its rank and the first letter of its suit and puts " / " between groups, so
    // one comparison covers cards, order and grouping.
    static QString handText()
    {
        QStringList groups;
        for (const CardList& group : hand()->getCards()) {
            QStringList cards;
            for (const CardData& card : group)
                cards.append(CardModel(card).rankName() + CardModel(card).suitName().front());
            groups.append(cards.join(' '));
        }
        return groups.join(" / ");
    }

    // Taking out "/ " leaves the single space in front of the slash as the separator: "AC / JS"
    // becomes "AC JS".
    static QStringList sorted(QString text)
    {
        QStringList cards = text.remove("/ ").split(' ');
        cards.sort();
        return cards;
    }

    // Ignores order and grouping but counts duplicates, so a hand with two 2H must still have
    // both. The views are checked as well, since a card can be in the data and yet be covered on
    // the screen.
    void expectHandHolds(const QString& cards)
    {
        EXPECT_EQ(sorted(handText()), sorted(cards));
        for (const auto& card : hand()->cardViews())
            EXPECT_TRUE(reachablePoint(card)) << card->name().toStdString();
    }

    void pick(const QString& picker, const QString& label)
    {
        tapNamed(picker);
        tapText(label);
    }
};

TEST_F(SortScreen, EachOfTheThreeSortsKeepsEveryCard)
{
    open();
    EXPECT_EQ(handText(), TEST_HAND);
    EXPECT_EQ(RummyHandCardsController::joker()->identifier(), "J_Spade");
    saveScreen("sort-dealt");

    screen()->newSort();
    EXPECT_EQ(handText(), "AD AC / JS JD JC / QD QC / KC KS / 7S 8S 9S 10S");
    expectHandHolds(TEST_HAND);
    saveScreen("sort-merged");

    for (const QString button : {"SEQ Sort", "SET Sort"}) {
        const QString before = handText();
        tapText(button);
        // expectHandHolds ignores the order, so without this check a button that does nothing
        // would pass.
        EXPECT_NE(handText(), before);
        expectHandHolds(TEST_HAND);
        saveScreen("sort-" + button.left(3).toLower());
    }

    // Nothing else of the start-up runs, and nothing waits for it.
    advance(2 * StartUpMonitor::PATIENCE);
    EXPECT_THAT(server.received(), testing::IsEmpty());
}

TEST_F(SortScreen, TheEditorDealsWhatItsColumnsName)
{
    open({1280, 720});
    tapText("Clear Cards");
    // Both sorts run on an empty hand here and must leave it without any groups.
    tapText("SEQ Sort");
    screen()->newSort();
    EXPECT_EQ(hand()->getNumChildren(), 0);
    EXPECT_FALSE(findShown<CardView>());

    pick("suit0", "Club");
    pick("suit3", "Spade");
    pick("rank12", "Deuce");
    // The list is left open for the picture; the tap on "Jack" after it makes the choice.
    tapNamed("rank0");
    saveScreen("sort-editor");
    tapText("Jack");
    tapText("Add Cards");
    // Column 0 gives the jack of clubs, column 3 turns the 4 into a spade and column 12 gives a
    // second 2 of hearts. The untouched columns stay hearts in rising rank.
    constexpr auto EDITED = "JC 2H 3H 4S 5H 6H 7H 8H 9H 10H JH QH 2H";
    EXPECT_EQ(handText(), EDITED);
    EXPECT_EQ(RummyHandCardsController::joker()->identifier(), "J_Club");
    // Each sort starts from the groups that the one before it left, not from a fresh deal.
    for (const auto sort : {&SmartSortTest::seqSort, &SmartSortTest::newSort, &SmartSortTest::setSort}) {
        (*screen().*sort)();
        expectHandHolds(EDITED);
    }

    tap(hand()->cardViews()[0]);
    tap(hand()->cardViews()[5]);
    EXPECT_TRUE(shows("Group"));
    saveScreen("sort-edited");

    tapText("Toggle");
    EXPECT_FALSE(shows("Add Cards"));
    tapText("Toggle");
    EXPECT_TRUE(shows("Add Cards"));

    // A new tool does not take over the earlier choices: its hand begins with AH, where the edited
    // one had JC. The joker stays as it was.
    make<CardsChangeTool>(hand(), false)->addNewCard();
    EXPECT_TRUE(handText().startsWith("AH 2H 3H"));
    EXPECT_EQ(RummyHandCardsController::joker()->identifier(), "J_Club");
}

TEST_F(SortScreen, TheTrialSortKeepsValidGroupsInFrontAndListsTheRestByRank)
{
    open();
    screen()->newSort();
    const auto sorter = hand()->sort(SortTypes::MERGED).cast<NewSorter>();
    // The three jacks and the run from 7 to 10 are complete groups and come first. The pairs of
    // aces, queens and kings follow by rank, with the ace low.
    EXPECT_EQ(handText(), "JS JD JC / 7S 8S 9S 10S / AD AC / QD QC / KC KS");
    // The hand has cards of only eight ranks, yet the list has a node for all 13, the empty ones
    // included.
    EXPECT_EQ(sorter->nodes()->length(), 13);
    EXPECT_EQ(sorter->nodes()->head()->toString(), "[Rank - A, (0 ♥s, 0 ♠s, 1 ♦s, 1 ♣s)]");

    // The sort depends on the joker: with none set it returns no groups and reports an error.
    RummyHandCardsController::setJoker(nullptr);
    EXPECT_THAT(make<NewSorter>(hand())->sort(), testing::IsEmpty());
    EXPECT_TRUE(takeError("NewSorter.sort()"));
}

TEST_F(RuntimeTest, ARankNodeGivesTheSuitAskedForOrElseTheFirstThatItHas)
{
    // getCard takes the card out of the node. The club request removes id 1; the node has no
    // heart, so three heart requests hand out 2, 3 and 4 in order, and then nothing is left to
    // give.
    const auto node = make<SorterCardsNode>(11, TripleList{{4, 11, 1}, {3, 11, 2}, {3, 11, 3}, {4, 11, 4}});
    EXPECT_FALSE(node->hasCard(CardModel::SUIT_HEART));
    EXPECT_EQ(node->getCard(CardModel::SUIT_CLUB)->id, 1u);
    for (const unsigned id : {2, 3, 4})
        EXPECT_EQ(node->getCard(CardModel::SUIT_HEART)->id, id);
    EXPECT_FALSE(node->getCard(CardModel::SUIT_CLUB));
}

} // namespace
} // namespace kardelo
