#pragma once

#include "client/rummy/core/model/BaseModel.h"

namespace kardelo {

/// A hand: its groups, and the gap that the layout has opened for dragged cards.
class HandCardsModel : public BaseModel {
public:
    /// The group in which the gap is open, or -1.
    int gapGrpNumber = -1;
    /// The card of that group before which it is open, or -1.
    int gapPosition = -1;
};

} // namespace kardelo
