#pragma once

#include "client/rummy/core/view/BaseView.h"

namespace kardelo {

class MeldAreaController_Old;

/// Holds the cards of the plain meld area, and passes selections and drags on to its controller.
class MeldAreaView_Old : public BaseView {
public:
    explicit MeldAreaView_Old(const Ref<MeldAreaController_Old>& controller);

private:
    Ref<MeldAreaController_Old> area() const;
};

} // namespace kardelo
