/*
 * Judges a group's cards and stores the resulting level on the group. `groupDirtyListener` passes
 * the cards and the open joker's rank to `judge`, which tries a sequence first and a set second.
 * Each of the two checks first takes all cards at face value and only then treats those of the
 * joker's rank as wild.
 */
#include "client/rummy/core/sorter/groupsorter/GroupSorter.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/core/sorter/Melds.h"
#include "client/rummy/core/sorter/Sorter.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"

namespace kardelo {

namespace {

int checkForSequencePurity(const CardList& cards, int jokerRank)
{
    // Tested before any card becomes wild, so a card of the joker's rank that stands in its own
    // place leaves the run pure.
    if (isInSeq(cards))
        return Sorter::LEVEL_SEQ;

    const auto [wild, naturals] = SplitCards(sortedByRank(cards), jokerRank);
    int missing = 0;
    for (std::size_t i = 1; i < naturals.size(); ++i) {
        const int step = rankOf(naturals[i]) - rankOf(naturals[i - 1]);
        // No wild card can mend a repeated rank or a second suit.
        if (step == 0 || suitOf(naturals[i]) != suitOf(naturals[i - 1]))
            return Sorter::LEVEL_NONE;
        // Counts the ranks to be filled: 4, 5, 8 adds 0 and then 2, so it needs two wild cards.
        missing += step - 1;
    }
    // Spare wild cards do no harm. With one natural or none, nothing is missing, so such a group
    // passes as an impure sequence.
    return missing <= int(wild.size()) ? Sorter::LEVEL_SEQ_IMPURE : Sorter::LEVEL_NONE;
}

int checkForSetPurity(const CardList& cards, int jokerRank)
{
    if (isInSet(cards))
        return Sorter::LEVEL_SET;
    return isInSet(SplitCards(cards, jokerRank).naturals) ? Sorter::LEVEL_SET_IMPURE : Sorter::LEVEL_NONE;
}

int judge(const CardList& cards, int jokerRank)
{
    // The length has to be checked here, since the tests for runs and sets accept even an empty
    // list.
    if (int(cards.size()) < RummyLogicalGroupController::SMALLEST_MELD || !allCardsExist(cards))
        return Sorter::LEVEL_NONE;
    // Cards of one suit that fail as a sequence have two naturals of that suit, so they fail as a set too.
    const int level = checkForSequencePurity(cards, jokerRank);
    return level != Sorter::LEVEL_NONE ? level : checkForSetPurity(cards, jokerRank);
}

} // namespace

GroupSorter::GroupSorter(const Ref<RummyLogicalGroupController>& group) : _group(group) {}

void GroupSorter::groupDirtyListener()
{
    guarded("GroupSorter.groupDirtyListener()", [&] {
        if (const auto joker = RummyHandCardsController::joker())
            _group->setSortLevel(judge(_group->cardData(), joker->rank()));
    });
}

} // namespace kardelo
