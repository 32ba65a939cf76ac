/*
 * Lays the player's hand out in two rows, frames its melds and finds where dragged cards would
 * drop. The layout hands one running point from group to group, and the y it gives a card's view
 * is the only record of the card's row. Counting, highlighting and the drop search all read that y
 * back, so they depend on a layout having run before them.
 */
#include "client/rummy/coreextensions/rummygame/controller/SmartPhoneHandCardsController.h"

#include "client/common/utils/Guarded.h"
#include "client/rummy/coreextensions/rummygame/controller/PhoneLayout.h"
#include "client/rummy/coreextensions/rummygame/view/GroupHighlight.h"

namespace kardelo {

namespace {

/// Dragged cards whose top is further than this below the top of the hand are over the second row.
constexpr int ROW_THRESHOLD = PhoneLayout::CARD_WIDTH + PhoneLayout::GROUP_GAP / 2;

bool isInSecondRow(const CardView& card)
{
    return card.y() > 0;
}

int countFirstRow(const std::vector<Ref<CardView>>& cards)
{
    return int(std::ranges::count_if(cards, [](const auto& card) { return !isInSecondRow(*card); }));
}

} // namespace

SmartPhoneHandCardsController::SmartPhoneHandCardsController(const Ref<BaseModel>& model) : MeldAreaController(model)
{
    _dropSearch = DropSearch({.ninetyPercentCardWidth = PhoneLayout::CARD_WIDTH * 9 / 10,
                              .tenPercentCardWidth = PhoneLayout::CARD_WIDTH / 10,
                              .gapInGroups = PhoneLayout::GROUP_GAP});
}

void SmartPhoneHandCardsController::enableCardMovement(bool enable, const QString& cardName)
{
    // When freeing, the name plays no part. When locking, only the card that bears the name can
    // still be selected.
    for (const auto& card : cardViews())
        card->enableSelection(enable || card->name() == cardName);
}

int SmartPhoneHandCardsController::getNumCardsInFirstRow() const
{
    const auto cards = cardViews();
    // With 8 of 13 cards in the first row this gives 9. The minimum matters when no card is in the
    // second row: 13 cards in one row give 13, not 14, and an empty hand gives 0.
    return std::min(countFirstRow(cards) + 1, int(cards.size()));
}

void SmartPhoneHandCardsController::rePositionAllGroups(int gapGroup, int gapIndex, int gapWidth)
{
    rePositionAllGroups_XY(gapGroup, gapIndex, gapWidth);
    // Judging comes after the layout, because the signatures hold the x of the cards and the
    // frames are drawn around their places.
    judgeGroups();
}

void SmartPhoneHandCardsController::rePositionAllGroups_XY(int gapGroup, int gapIndex, int gapWidth)
{
    QPointF point;
    for (int i = 0; i < getNumChildren(); ++i) {
        const bool hasGap = i == gapGroup;
        // The index goes to every group, but a width of 0 keeps the others from opening a gap. A
        // group that returns no end point leaves the running point where it was.
        point = getChildAtPos(i)->rePositionCardsXY(point, gapIndex, hasGap ? gapWidth : 0).value_or(point);
        if (hasGap)
            storeGapPlacement(gapGroup, gapIndex);
        // A gap of positive width also doubles the space behind its group. A negative one still
        // opens the gap inside the group, but keeps the usual space behind it.
        point.rx() += hasGap && gapWidth > 0 ? 2 * PhoneLayout::GROUP_GAP : PhoneLayout::GROUP_GAP;
    }
}

Ref<Sprite> SmartPhoneHandCardsController::getNewHighlight(const RummyLogicalGroupController& group)
{
    if (!getsHighlight(group))
        return nullptr;
    const auto cards = group.cards();
    // Equal heights of the first and last card mean that the group lies in one row, so a single
    // frame will do.
    if (cards.front()->getView()->y() == cards.back()->getView()->y())
        return MeldAreaController::getNewHighlight(group);

    guarded("SmartPhoneHandCardsController.getNewHighlight", [&] { addSplitHighlight(group); });
    return nullptr;
}

void SmartPhoneHandCardsController::addSplitHighlight(const RummyLogicalGroupController& group)
{
    const auto cards = group.cards();
    int inFirstRow = 0;
    // Stops at the first card of the second row: with three cards above and two below it ends at
    // 3, so card 2 closes the upper piece and card 3 opens the lower one.
    while (!isInSecondRow(*cards.at(inFirstRow)->getView()))
        ++inFirstRow;

    const QPointF start = pointOf(cards.front());
    const QPointF rowEnd = pointOf(cards.at(inFirstRow - 1));
    const QPointF rowStart = pointOf(cards.at(inFirstRow));
    const QPointF end = pointOf(cards.back());
    // The wider piece carries the caption, and the first row wins a tie. Passing the flag to one
    // piece and its negation to the other gives the group exactly one caption.
    const bool captionInFirstRow = qRound(rowEnd.x() - start.x()) >= qRound(end.x() - rowStart.x());

    using Piece = GroupHighlight::Piece;
    addHighlight(make<GroupHighlight>(start, rowEnd, group.sortLevel(), Piece::FirstRow, captionInFirstRow));
    addHighlight(make<GroupHighlight>(rowStart, end, group.sortLevel(), Piece::SecondRow, !captionInFirstRow));
}

void SmartPhoneHandCardsController::formFloatingGroupView(const Ref<CardView>& card, bool withSnapshot)
{
    MeldAreaController::formFloatingGroupView(card, withSnapshot);
    // The dragged cards start at the height of the card they were lifted from, so a drag that
    // begins in the second row is also searched there.
    for (const auto& floating : _floatingGrpController->cards())
        floating->getView()->setY(card->y());
}

void SmartPhoneHandCardsController::floaterGroupMoving()
{
    searchForDrop(searchRange(), PhoneLayout::FLOATING_CARD_STEP);
}

DropSearch::Range SmartPhoneHandCardsController::searchRange() const
{
    const auto cards = cardViews();
    const int count = int(cards.size());
    const int inFirstRow = countFirstRow(cards);
    // With 8 of 13 cards in the first row the range is 0 to 8 for that row, and 8 to 13 for the
    // second.
    if (!isFloatingInSecondRow())
        return {.begin = 0, .end = inFirstRow, .isRow = true};
    if (inFirstRow < count)
        return {.begin = inFirstRow, .end = count, .isRow = true};
    // The second row is empty, so only the end of the hand is within reach.
    return {.begin = std::max(count - 1, 0), .end = count};
}

bool SmartPhoneHandCardsController::isFloatingInSecondRow() const
{
    // This is measured in the hand's own coordinates, so it holds whatever the shape of the screen.
    return _floatingGrpController->getView()->boundsInParent().top() > ROW_THRESHOLD;
}

bool SmartPhoneHandCardsController::joinsGroupEndingIn(const CardView& lastCard) const
{
    // Cards can only join the end of a group in the row they are over, however near the last card
    // of the other row may be in x.
    return isInSecondRow(lastCard) == isFloatingInSecondRow() && MeldAreaController::joinsGroupEndingIn(lastCard);
}

} // namespace kardelo
