#pragma once

#include "client/rummy/core/view/CardView.h"

#include <span>

namespace kardelo {

/// Works out, move by move, where dragged cards would land. What it found stays until a later move finds better.
class DropSearch {
public:
    enum class Extreme { NONE, LEFT_MOST, RIGHT_MOST, LAST_CARD };

    struct Metrics {
        int ninetyPercentCardWidth;
        int tenPercentCardWidth;
        int gapInGroups;
    };

    /// The cards to look at: from index `begin` up to, not including, `end`.
    struct Range {
        int begin = 0;
        int end = 0;
        /// For a hand of several rows, where what an earlier move found may lie in another row. Cards that are held
        /// off either end of this one then land at that end.
        bool isRow = false;
    };

    explicit DropSearch(Metrics metrics) : _metrics(metrics) {}

    const Metrics& metrics() const { return _metrics; }
    /// The card before which they would land, or empty.
    Ref<CardView> hitObject() const { return _hitObject; }
    /// The end of the hand at which they would land. It outranks the hit card.
    Extreme extremePosition() const { return _extremePosition; }

    /// Forgets what was found, and makes the next search count as a move to the right.
    void restart(const DisplayObject& floater);
    /// `cards` are those left in the hand, in order. They and the floater have the same parent.
    void search(const DisplayObject& floater, std::span<const Ref<CardView>> cards, Range range);

private:
    struct Scan;

    bool matchMovingRight(const Scan& scan, int i);
    bool matchMovingLeft(const Scan& scan, int i);
    bool matchEnd(const Scan& scan, int i);
    bool matchLeftMost(const Scan& scan, int clearance);
    bool hit(const Ref<CardView>& card);

    Metrics _metrics;
    WeakRef<CardView> _hitObject;
    Extreme _extremePosition = Extreme::NONE;
    double _prevPosX = 0;
};

} // namespace kardelo
