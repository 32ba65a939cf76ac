#pragma once

#include "client/rummy/core/model/BaseModel.h"
#include "client/rummy/core/view/BaseView.h"

namespace kardelo {

class ContainerController;

/// Owns one model and the view that shows it.
class BaseController : public EventDispatcher {
public:
    explicit BaseController(const Ref<BaseModel>& model) : _model(model) {}

    /// Empty after `destroy()`.
    Ref<BaseModel> getModel() const { return _model; }

    /// Makes the view at the first request.
    Ref<BaseView> getView();
    Ref<BaseView> getViewIfExists() const { return _view; }
    /// A view that has outlived its own controller becomes this one's.
    virtual void setView(const Ref<BaseView>& view);

    /// The container that took this controller last. It may have let go of it since.
    Ref<ContainerController> getParentController() const { return _parent; }
    void setParentController(const Ref<ContainerController>& parent) { _parent = parent; }

    virtual void initialize() { initChildren(); }
    virtual void applyTheme() {}
    /// Forgets the model, the view and the parent. Taking the view off the display is the container's job.
    virtual void destroy();

protected:
    /// Builds the view, and whatever else the controller owns.
    virtual void initChildren();

    Ref<BaseModel> _model;

private:
    Ref<BaseView> _view;
    WeakRef<ContainerController> _parent;
};

} // namespace kardelo
