/*
 * Checks how the hand is regrouped by a sort, by dealing text, sorting and comparing handText().
 * The first test looks at a single suit, the second at whole hands in which some groups are kept
 * as they lie. The others cover a sort that fails, which must change nothing, and the cards and
 * selection that must survive one.
 */
#include "client/hand/HandTest.h"

namespace kardelo {

namespace {

using SortTest = HandTest;

TEST_F(SortTest, ASuitIsCutIntoRuns)
{
    // Seven cards in a row are cut into 3 and 4, while five stay together. A suit without a run of
    // three, such as "2 3 5 9", is left whole. The ace goes below the two or above the king,
    // wherever it completes a run.
    const std::pair<QString, QString> cases[] = {
        {"2 3 4 6 7 8", "2 3 4 / 6 7 8"},
        {"2 3 5 6 7", "5 6 7 / 2 3"},
        {"2 4 5 6 9 10", "4 5 6 / 2 9 10"},
        {"2 3 5 7 8 9", "2 3 5 / 7 8 9"},
        {"2 3 5 9", "2 3 5 9"},
        {"3 4 5 6 7 8 9", "3 4 5 / 6 7 8 9"},
        {"3 4 5 6 7", "3 4 5 6 7"},
        {"2 2 3 4", "2 3 4 / 2"},
        {"5 5 7 7 9 9", "5 5 7 7 9 9"},
        {"A 2 2 3 4 5 9 Q K", "A 2 3 4 5 / 2 9 Q K"},
        {"A J Q K", "J Q K / A"},
        {"A 9 10 J Q K", "9 10 J Q K / A"},
        {"A 5 9 Q K", "A Q K / 5 9"},
        {"A 3 Q K", "A Q K / 3"},
        {"A 5 Q K K", "A Q K / 5 K"},
    };
    for (auto [ranks, expected] : cases) {
        // Every card is dealt as a group of its own, so that none is kept.
        deal(QString(ranks).replace(" ", "S / ") + "S", "8D");
        hand->sort(SortTypes::SEQUENCE);
        EXPECT_EQ(handText().remove('S'), expected) << qPrintable(ranks);
    }
}

TEST_F(SortTest, WholeHandsAreRegrouped)
{
    // After "JS QS KS AS" the sequence sort breaks the group up, but it keeps the same cards when
    // they start with the ace. The set sort keeps the first form as well.
    const QString nine = " / 2H 5D 9C 3S 4S 7H 8H 9H 10C";
    // With joker 9C, 9H makes the first group an impure sequence: the set sort keeps it, the
    // sequence sort takes it apart.
    const QString impure = "5S 6S 7S 9H / 2H 3H 4H KD QD JD 2C 5C";
    const QString sevens = "7H 7S 7D 7C / AS 5S 9S QS KS 2S 2S 3S 4S";
    const QString four = "3D 4D 5D / 8C 8H 8S / 2S 9S 10S JS / KH";
    // The last constant is a kind of its own, and the table expects the result of a sequence sort
    // for it.
    constexpr int SEQUENCE = SortTypes::SEQUENCE, SET = SortTypes::SET, UNKNOWN = 7;
    const struct {
        QString before;
        QString joker;
        int kind;
        QString after;
    } cases[] = {
        {"JS QS KS AS" + nine, "6D", SEQUENCE, "7H 8H 9H / 2H / JS QS KS / AS 3S 4S / 9C 10C / 5D"},
        {"AS KS QS JS" + nine, "6D", SEQUENCE, "AS KS QS JS / 7H 8H 9H / 2H / 3S 4S / 9C 10C / 5D"},
        {"JS QS KS AS" + nine, "6D", SET, "JS QS KS AS / 9H 9C / 2H 3S 4S 5D 7H 8H 10C"},
        {impure, "9C", SEQUENCE, "2H 3H 4H / 9H / 5S 6S 7S / JD QD KD / 2C 5C"},
        {impure, "9C", SET, "5S 6S 7S 9H / 2H 2C / 3H 4H 5C JD QD KD"},
        {"2H 3H 4H 5H 6H 7H / KS KD 9C 9S 2D 4C 5C 6C", "8D", SEQUENCE,
         "2H 3H 4H / 5H 6H 7H / 9S KS / 2D KD / 4C 5C 6C / 9C"},
        {sevens, "10D", SEQUENCE, "7H 7S 7D 7C / AS 2S 3S 4S 5S / 2S 9S QS KS"},
        {sevens, "10D", SET, "2S 2S / 7H 7S 7D 7C / AS 3S 4S 5S 9S QS KS"},
        {four, "6C", SEQUENCE, "3D 4D 5D / 8C 8H 8S / 9S 10S JS / 2S / KH"},
        {four, "6C", SET, "3D 4D 5D / 8H 8S 8C / 2S 9S 10S JS KH"},
        {four, "6C", UNKNOWN, "3D 4D 5D / 8C 8H 8S / 9S 10S JS / 2S / KH"},
        {"", "6C", SEQUENCE, ""},
    };
    for (const auto& [before, joker, kind, after] : cases) {
        deal(before, joker);
        hand->sort(kind);
        EXPECT_EQ(handText(), after) << qPrintable(before);
    }
}

TEST_F(SortTest, AFailedSortLeavesTheHandAsItWas)
{
    // The empty text leaves the hand without a joker, which makes the sequence sort report an
    // error.
    deal("5S 2H / KD 3H", "");
    hand->sort(SortTypes::SEQUENCE);
    EXPECT_TRUE(takeError("SeqSorter.sort()"));
    EXPECT_EQ(handText(), "5S 2H / KD 3H");

    // The first group has been kept by the time the sorter meets the card that does not exist.
    deal("5S 6S 7S / KD 3X");
    hand->sort(SortTypes::SET);
    EXPECT_TRUE(takeError("SetSorter.sort()"));
    EXPECT_EQ(handText(), "5S 6S 7S / KD ??");
}

TEST_F(SortTest, ASortKeepsTheCardsAndTheSelection)
{
    deal("KD 5S 2H 6S");
    const auto king = card("KD");
    select("KD 2H");
    hand->sort();
    // Compares the view itself, so a sort that made new views for the same cards would fail here.
    EXPECT_EQ(card("KD"), king);
    EXPECT_TRUE(king->cardSelected());
    EXPECT_EQ(hand->selectedCards().size(), 2u);
    // The two cards stay selected, but the button for grouping them is gone.
    EXPECT_FALSE(shows("Group"));
}

} // namespace

} // namespace kardelo
