#pragma once

#include "client/rummy/core/controller/LogicalGroupController.h"

namespace kardelo {

/// Lets a group treat its stretch of the hand's view as a view of its own.
class LogicalGroupView {
public:
    LogicalGroupView(const Ref<LogicalGroupController>& controller, const Ref<BaseView>& realView)
        : _controller(controller), _realView(realView)
    {
    }

    Ref<LogicalGroupController> getController() const { return _controller; }
    Ref<BaseView> getRealView() const { return _realView; }

    /// Puts the card at the place of the group's last card.
    void addChild(const Ref<CardView>& card);
    void addChildAt(const Ref<CardView>& card, int index) { _realView->addChildAt(card, index); }
    void removeChild(const Ref<CardView>& card) { _realView->removeChild(card); }

private:
    WeakRef<LogicalGroupController> _controller;
    WeakRef<BaseView> _realView;
};

} // namespace kardelo
