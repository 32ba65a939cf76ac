#pragma once

#include "client/rummy/core/view/GroupView.h"

namespace kardelo {

/// Carries the dragged cards after the pointer, and reports with `FloatingGroupEvent`s.
class FloatingGroupView : public GroupView {
public:
    using GroupView::GroupView;

    /// Follows the pointer, at `offset` to its right, until the pointer is released.
    void startCardMove(int offset);
    /// Stops following, and reports nothing.
    void stopCardMove();
    /// Pauses and resumes the following. The release is still awaited.
    void enableFloaterMove(bool enable = true);

    /// Whether the pointer has gone further, since the start, than a finger wanders during a tap.
    bool hasTravelled() const { return _hasTravelled; }

private:
    void onFloaterMove(const PointerEvent& event);
    void onPointerOver(const PointerEvent& event);
    void onFloaterDrop();
    /// The nearest x of the pointer at which the cards keep clear of the screen's sides.
    double withinMargins(double stageX) const;

    QPointF _start;
    int _diffX = 0;
    int _initialPosY = 0;
    int _leftMargin = 0;
    int _rightMargin = 0;
    bool _isMoving = false;
    bool _hasTravelled = false;
};

} // namespace kardelo
