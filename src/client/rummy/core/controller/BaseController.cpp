/*
 * Builds a controller's view at the first request by running initialize(), which must lead to
 * setView() or getView() throws.
 */
#include "client/rummy/core/controller/BaseController.h"

namespace kardelo {

Ref<BaseView> BaseController::getView()
{
    if (!_view)
        initialize();
    if (!_view)
        throw Error("View not initialized");
    return _view;
}

void BaseController::setView(const Ref<BaseView>& view)
{
    _view = view;
    // A view that already has a controller keeps it, which lets a group borrow the view of its
    // hand.
    if (view && !view->_controller)
        view->_controller = this;
}

void BaseController::destroy()
{
    _parent = nullptr;
    _view = nullptr;
    if (const auto model = std::exchange(_model, nullptr))
        model->destroy();
}

void BaseController::initChildren()
{
    throw Error("Not expected to be called");
}

} // namespace kardelo
