#pragma once

#include "runtime/display/MovieClip.h"

namespace kardelo {

class BaseController;

/// The base of the views of cards and hands. A view does not keep its controller alive.
class BaseView : public MovieClip {
public:
    explicit BaseView(const Ref<BaseController>& controller) : _controller(controller) {}

    Ref<BaseController> getController() const { return _controller; }

    virtual void refresh() {}
    virtual void applyTheme() {}

private:
    friend class BaseController;

    WeakRef<BaseController> _controller;
};

} // namespace kardelo
