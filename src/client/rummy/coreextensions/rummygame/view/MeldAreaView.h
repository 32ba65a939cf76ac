#pragma once

#include "client/rummy/coreextensions/rummygame/view/RummyHandCardsView.h"

namespace kardelo {

/// The view of the hand at the table, and of the read-only hands.
class MeldAreaView : public RummyHandCardsView {
public:
    using RummyHandCardsView::RummyHandCardsView;
};

} // namespace kardelo
