/*
 * Deals one group at a time and compares the level it reports at three moments: after the deal,
 * after setDirty() and after refreshView(). The first and the last give the verdict of the model;
 * the middle one gives that of the group sorter, which differs for some hands.
 */
#include "client/hand/HandTest.h"

namespace kardelo {

namespace {

using JudgeTest = HandTest;

constexpr int NONE = Sorter::LEVEL_NONE, SET = Sorter::LEVEL_SET, SEQ = Sorter::LEVEL_SEQ;
constexpr int IMPURE_SET = Sorter::LEVEL_SET_IMPURE, IMPURE_SEQ = Sorter::LEVEL_SEQ_IMPURE;

TEST_F(JudgeTest, BothJudgesGiveTheirOwnVerdicts)
{
    // With joker 9H, "QS KS AS" is a sequence to the model but nothing to the group sorter, while
    // "AS 2S 3S" is one to both. With joker 6C, 6H stands in for 6S in "5S 6H 7S", which makes the
    // sequence impure.
    const struct {
        const char* group;
        const char* joker;
        int byModel;
        int byGroupSorter;
    } cases[] = {
        {"5S 6S 7S", "9H", SEQ, SEQ},
        {"5S 6H 7S", "6C", IMPURE_SEQ, IMPURE_SEQ},
        {"5S 6S 7S", "6C", SEQ, SEQ},
        {"5S 6S 7S 8S", "8C", SEQ, SEQ},
        {"5S 6S 7S 8S 8H", "8C", IMPURE_SEQ, IMPURE_SEQ},
        {"AS 2S 3S", "9H", SEQ, SEQ},
        {"AS 2S 3S", "AH", SEQ, SEQ},
        {"AH 2S 3S", "AD", IMPURE_SEQ, IMPURE_SEQ},
        {"QS KS AS", "9H", SEQ, NONE},
        {"JS QS KS AS", "9H", SEQ, NONE},
        {"KS AS 2S", "9H", NONE, NONE},
        {"QS 9H AS", "9C", IMPURE_SEQ, NONE},
        {"JS 9H AS", "9C", NONE, NONE},
        {"2S 4S 7S 6H 6D", "6C", NONE, NONE},
        {"2S 4S 7S 6H 6D 6C", "6S", IMPURE_SEQ, IMPURE_SEQ},
        {"8S 10H 10D JS QS KS AS", "10S", IMPURE_SEQ, NONE},
        {"QC KC AC", "AH", SEQ, IMPURE_SEQ},
        {"5S 6S 7S 7S", "9H", NONE, NONE},
        {"7H 7S 7D", "9H", SET, SET},
        {"7H 7S 7D 7C", "9H", SET, SET},
        {"7H 7S 7D 7C 9S", "9H", NONE, IMPURE_SET},
        {"7H 7H 7S", "9H", NONE, NONE},
        {"7H 7S 5D", "5C", IMPURE_SET, IMPURE_SET},
        {"7H 7H 5D", "5C", NONE, NONE},
        {"7H 7S 7D", "7C", IMPURE_SEQ, IMPURE_SEQ},
        {"AH QS KS AS", "AD", IMPURE_SEQ, IMPURE_SEQ},
        {"5S 6S", "9H", NONE, NONE},
        {"5X 6X 7X", "9H", NONE, NONE},
        {"5S 6S 7S", "", NONE, NONE},
    };
    for (const auto& [text, joker, byModel, byGroupSorter] : cases) {
        SCOPED_TRACE(text);
        deal(text, joker);
        const auto group = hand->getChildAtPos(0);
        EXPECT_EQ(group->sortLevel(), byModel);
        // The model's verdict has to be read before this call, because the next sortLevel() judges
        // the group afresh by the other route.
        group->setDirty();
        EXPECT_EQ(group->sortLevel(), byGroupSorter);
        hand->refreshView();
        EXPECT_EQ(group->sortLevel(), byModel);
    }
}

} // namespace

} // namespace kardelo
