#pragma once

#include "client/rummy/core/view/HandCardsView.h"

namespace kardelo {

/// The view of a rummy hand.
class RummyHandCardsView : public HandCardsView {
public:
    using HandCardsView::HandCardsView;

    /// Centres the hand on the origin of its display container. Never throws.
    void centerStage() override;

protected:
    /// Makes centring put the view at x 0.
    bool _alignDisabled = false;
};

} // namespace kardelo
