#pragma once

#include "client/rummy/core/view/BaseView.h"

namespace kardelo {

/// The view of a group that holds its cards itself.
class GroupView : public BaseView {
public:
    using BaseView::BaseView;

    /// Slides the cards from `startIndex` on sideways.
    void moveCards(double dx, int startIndex);
};

} // namespace kardelo
