/*
 * Judges whether a group is a set or a sequence, and how pure it is. A layout calls for an update,
 * which compares the group's signature with the last one, judges only on a difference, and then
 * has the hand draw the highlight. Cards of the joker's rank are split off as wild, and a run is
 * laid downwards from its top card with the wild cards filling the gaps. A wild card that stands
 * at its own rank in its own suit does not spoil purity.
 */
#include "client/rummy/coreextensions/rummygame/model/RummyLogicalGroupModel.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/core/controller/CardController.h"
#include "client/rummy/core/sorter/Melds.h"
#include "client/rummy/core/sorter/Sorter.h"
#include "client/rummy/coreextensions/rummygame/controller/RummyHandCardsController.h"

namespace kardelo {

namespace {

constexpr std::size_t LARGEST_SET = 4;

/// Lays a sequence of one suit from its top downwards, and fills its gaps with wild cards.
class Run {
public:
    Run(int suit, int topRank, int jokerRank, const CardList& wild)
        : _suit(suit),
          _expectedRank(topRank),
          _jokerRank(jokerRank),
          _wildCount(int(wild.size())),
          _hasOwnWild(std::ranges::count(wild, suit, suitOf) > 0)
    {
    }

    /// Lays the wild card of the run's own suit at its own rank, where it stands in for nothing.
    bool layOwnWild()
    {
        // The flag is spent on first use, so a second wild card of the same suit counts as a
        // filler.
        if (_wildCount == 0 || !std::exchange(_hasOwnWild, false))
            return false;
        --_wildCount;
        return true;
    }

    /// The level that the run reaches with these naturals, which are in ascending order.
    int lay(const CardList& naturals)
    {
        for (const auto& card : naturals | std::views::reverse) {
            // If a 9 is due and a 7 comes, the gap is 2 and takes two wild cards. A second card of
            // the same rank gives -1, which ends the run.
            const int gap = _expectedRank - rankOf(card);
            if (suitOf(card) != _suit || gap < 0 || gap > _wildCount)
                return Sorter::LEVEL_NONE;
            fill(gap);
            _expectedRank = rankOf(card) - 1;
        }
        // Wild cards left over extend the run downwards. With 4 as the joker's rank, 7, 6, 5 and
        // the 4 of their suit stay pure, since a 4 is due just when one wild card is left.
        fill(_wildCount);
        return _isPure ? Sorter::LEVEL_SEQ : Sorter::LEVEL_SEQ_IMPURE;
    }

private:
    void fill(int gap)
    {
        // `layOwnWild` has already taken its card off the count, so this must return before the
        // subtraction below.
        if (gap == 0 || (gap == 1 && _expectedRank == _jokerRank && layOwnWild()))
            return;
        _wildCount -= gap;
        _isPure = false;
    }

    int _suit;
    int _expectedRank;
    int _jokerRank;
    int _wildCount;
    bool _hasOwnWild;
    bool _isPure = true;
};

} // namespace

void RummyLogicalGroupModel::updateSortLevel(const Ref<KardeloCardModel>& joker, RummyLogicalGroupController& group,
                                             RummyHandCardsController& hand)
{
    try {
        const auto signature = getCurrentCardSignature(group);
        // The new signature is stored in the same step as the comparison, so a layout that moves
        // nothing keeps the level.
        if (std::exchange(_lastCardSignature, signature) != signature)
            group.setSortLevel(judge(joker));
        hand.getNewHighlight(group);
    } catch (const Error&) {
        // A missing joker or piece of art must not keep the other groups from being judged. This runs on every move
        // of a drag, so it is not logged either.
    }
}

int RummyLogicalGroupModel::judge(const Ref<KardeloCardModel>& joker) const
{
    if (!allCardsExist(cardData()))
        return Sorter::LEVEL_NONE;
    // The levels rise from impure set to pure sequence, so the maximum prefers any sequence to a
    // set.
    return std::max({checkSeq(joker), checkSet(joker), checkASeq(joker)});
}

int RummyLogicalGroupModel::checkSeq(const Ref<KardeloCardModel>& joker) const
{
    const auto [wild, naturals] = SplitCards(sortedByRank(cardData()), joker->rank());
    // A group of nothing but wild cards counts as an impure sequence. This also keeps `back()`
    // below from being called on an empty list.
    if (naturals.empty())
        return Sorter::LEVEL_SEQ_IMPURE;

    const auto top = naturals.back();
    Run run(suitOf(top), rankOf(top), joker->rank(), wild);
    // The run starts at the highest natural, so a wild card just above it needs its own step. With
    // 8 as the joker's rank, 5, 6, 7 and the 8 of their suit are pure this way. If the naturals
    // have gaps, the card is kept to fill them.
    if (joker->rank() == rankOf(top) + 1 && isInSeq(naturals))
        run.layOwnWild();
    return run.lay(naturals);
}

int RummyLogicalGroupModel::checkASeq(const Ref<KardeloCardModel>& joker) const
{
    return guarded("RummyLogicalGroupModel.checkASeq", [&] {
        auto cards = cardData();
        const auto ace = std::ranges::find(cards, CardModel::RANK_A, rankOf);
        if (ace == cards.end())
            return Sorter::LEVEL_NONE;
        const int suit = suitOf(*ace);
        // The ace is taken out before the split, so it stands as itself even when aces are wild.
        // The rest must then run down from the king: with kings wild, ace, queen and the king of
        // their suit are still pure.
        cards.erase(ace);

        const auto [wild, naturals] = SplitCards(sortedByRank(cards), joker->rank());
        if (naturals.empty())
            return Sorter::LEVEL_NONE;
        return Run(suit, CardModel::RANK_K, joker->rank(), wild).lay(naturals);
    });
}

int RummyLogicalGroupModel::checkSet(const Ref<KardeloCardModel>& joker) const
{
    const auto cards = cardData();
    // The naturals must form a set by themselves. The set is pure only if it still holds with the
    // wild cards counted at their own rank, so two 7s and a wild 2 are at best impure.
    if (cards.size() > LARGEST_SET || !isInSet(SplitCards(cards, joker->rank()).naturals))
        return Sorter::LEVEL_NONE;
    return isInSet(cards) ? Sorter::LEVEL_SET : Sorter::LEVEL_SET_IMPURE;
}

bool RummyLogicalGroupModel::checkSeq1(const CardList& naturals, int wildCount)
{
    const auto cards = sortedByRank(naturals);
    for (int high = 1; high < int(cards.size()); ++high) {
        for (int low = 0; low < high; ++low) {
            // Counts the ranks missing between two cards beyond those held: a 5 and an 8 side by
            // side give 3 - 1 = 2. Equal ranks give a negative number and fail.
            const int missing = (rankOf(cards[high]) - rankOf(cards[low])) - (high - low);
            if (suitOf(cards[high]) != suitOf(cards[low]) || missing < 0 || missing > wildCount)
                return false;
        }
    }
    return true;
}

QString RummyLogicalGroupModel::getCurrentCardSignature(const RummyLogicalGroupController& group)
{
    QString signature;
    const auto cards = group.cards();
    for (const auto& card : cards | std::views::reverse) {
        signature += QString::number(card->getModel()->rank());
        signature += QString::number(card->getModel()->suit());
        // The x is rounded down, so a shift from 10.2 to 10.8 does not cause a new judging.
        signature += QString::number(int(std::floor(card->getView()->x())));
    }
    return signature;
}

} // namespace kardelo
