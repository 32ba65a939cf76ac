#pragma once

#include "client/rummy/core/controller/BaseController.h"

namespace kardelo {

/// A controller with child controllers, which it keeps in step with the children of its model.
class ContainerController : public BaseController {
public:
    using BaseController::BaseController;

    /// Also initialises the child, which `insertChild` does not.
    virtual void appendChild(const Ref<BaseController>& child);
    virtual void insertChild(const Ref<BaseController>& child, int pos);
    /// The children that are removed are neither destroyed nor taken off the display.
    virtual void removeChild(const Ref<BaseController>& child);
    virtual void removeAllChildren();

    int getNumChildren() const { return _children.getSize(); }
    /// Empty past the end.
    Ref<BaseController> getChildAtPos(int pos) const { return _children.getAtPos(pos); }
    /// -1 for what is not a child.
    int getChildPos(const Ref<BaseController>& child) const { return _children.getPos(child); }

    /// A copy, so the children may be changed while it is walked.
    template<class T>
    std::vector<Ref<T>> childrenAs() const
    {
        std::vector<Ref<T>> children;
        for (const auto& child : _children)
            children.push_back(child.cast<T>());
        return children;
    }

    /// Orders the controllers by a property, such as `&CardController::numericValue`. The model keeps its order.
    template<class T>
    void sortChildrenOn(int (T::*property)() const)
    {
        _children.sortOn([property](const Ref<BaseController>& child) { return (*child.cast<T>().*property)(); });
    }

    virtual void refreshChildren();
    void applyTheme() override;
    void destroy() override;

protected:
    /// Appends a controller from the factory for each child that the model already has.
    void appendControllersOfModel();

    LinkedList<Ref<BaseController>> _children;
};

} // namespace kardelo
