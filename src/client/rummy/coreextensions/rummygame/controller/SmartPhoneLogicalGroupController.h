#pragma once

#include "client/rummy/coreextensions/rummygame/controller/RummyLogicalGroupController.h"

namespace kardelo {

/// A group of the two-row hand. It may start in the first row and end in the second.
class SmartPhoneLogicalGroupController : public RummyLogicalGroupController {
public:
    using RummyLogicalGroupController::RummyLogicalGroupController;

    int rePositionCards(int startX = 0, int gapIndex = -1, int gapWidth = 0) override;
    /// Any width other than 0 opens the same small gap.
    std::optional<QPointF> rePositionCardsXY(QPointF start, int gapIndex = -1, int gapWidth = 0) override;
};

} // namespace kardelo
