/*
 * Compares the edges of the dragged floater with the cards of a range, and records either a card
 * to land before or an end of the hand. Each search derives the direction from the previous
 * position, then tries the cards in order until one matches. A search without a match leaves the
 * earlier result alone, so restart() is what clears it for a new drag.
 */
#include "client/rummy/core/controller/DropSearch.h"

namespace kardelo {

namespace {

/// How far left of the first card the floater must be, while it moves left, to start a group of its own.
constexpr int LEFT_MOST_CLEARANCE = 10;

} // namespace

struct DropSearch::Scan {
    std::span<const Ref<CardView>> cards;
    Range range;
    double left;
    double right;

    double x(int i) const { return cards[i]->x(); }
};

void DropSearch::restart(const DisplayObject& floater)
{
    _hitObject = nullptr;
    _extremePosition = Extreme::NONE;
    // Two pixels to the left, so that a first search without movement still counts as rightward.
    _prevPosX = floater.x() - 2;
}

void DropSearch::search(const DisplayObject& floater, std::span<const Ref<CardView>> cards, Range range)
{
    const Scan scan{cards, range, floater.x(), floater.x() + floater.width()};
    const bool isMovingRight = scan.left > std::exchange(_prevPosX, std::trunc(scan.left));

    for (int i = range.begin; i < range.end; ++i) {
        if (isMovingRight ? matchMovingRight(scan, i) : matchMovingLeft(scan, i))
            return;
    }
    // No card matched, so a floater held off the left of the row lands before its first card. With
    // a tenth of 6, its left edge may be up to 12 past that card's.
    if (range.isRow && range.begin < range.end && scan.left <= scan.x(range.begin) + 2 * _metrics.tenPercentCardWidth)
        hit(cards[range.begin]);
}

bool DropSearch::matchMovingRight(const Scan& scan, int i)
{
    // With metrics of 35 and 6 and cards 40 wide at 0 and 52, a right edge from 35 to 86 hits the
    // second card.
    if (i + 1 < scan.range.end && scan.right >= scan.x(i) + _metrics.ninetyPercentCardWidth &&
        scan.right <= scan.x(i + 1) + scan.cards[i + 1]->width() - _metrics.tenPercentCardWidth)
        return hit(scan.cards[i + 1]);
    return matchEnd(scan, i) || matchLeftMost(scan, _metrics.gapInGroups);
}

bool DropSearch::matchMovingLeft(const Scan& scan, int i)
{
    const int tenth = _metrics.tenPercentCardWidth;
    // With a tenth of 6 and cards at 0, 52 and 104, a left edge from 64 to 110 hits the third.
    const double from = i > 0 ? scan.x(i - 1) + 2 * tenth : scan.x(0);
    if (scan.left >= from && scan.left <= scan.x(i) + tenth)
        return hit(scan.cards[i]);
    return matchLeftMost(scan, LEFT_MOST_CLEARANCE) || matchEnd(scan, i);
}

bool DropSearch::matchEnd(const Scan& scan, int i)
{
    if (i + 1 < scan.range.end || scan.right < scan.x(i) + _metrics.ninetyPercentCardWidth)
        return false;
    // The range ends here but the hand goes on, so the cards land before the one that follows the
    // range.
    if (i + 1 < int(scan.cards.size()))
        return hit(scan.cards[i + 1]);

    _hitObject = nullptr;
    _extremePosition = scan.left <= scan.x(i) + _metrics.gapInGroups ? Extreme::LAST_CARD : Extreme::RIGHT_MOST;
    return true;
}

bool DropSearch::matchLeftMost(const Scan& scan, int clearance)
{
    if (scan.x(0) <= scan.right + clearance)
        return false;
    _extremePosition = Extreme::LEFT_MOST;
    return true;
}

bool DropSearch::hit(const Ref<CardView>& card)
{
    _hitObject = card;
    _extremePosition = Extreme::NONE;
    return true;
}

} // namespace kardelo
