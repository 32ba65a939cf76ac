/*
 * Keeps child controllers and child models in two parallel lists, so that adding or removing a
 * controller does the same to its model. A controller enters through insertChild(), and
 * appendChild() initialises it once its parent is set. Derived containers override these methods
 * and call them for the shared work.
 */
#include "client/rummy/core/controller/ContainerController.h"

#include "client/rummy/core/controller/ControllerFactory.h"

namespace kardelo {

void ContainerController::appendChild(const Ref<BaseController>& child)
{
    // The qualified call passes by an override of insertChild(), whose extra steps would otherwise
    // run during an append too.
    ContainerController::insertChild(child, getNumChildren());
    child->initialize();
}

void ContainerController::insertChild(const Ref<BaseController>& child, int pos)
{
    _model->insertAtPos(child->getModel(), pos);
    _children.insertAtPos(child, pos);
    child->setParentController(this);
}

void ContainerController::removeChild(const Ref<BaseController>& child)
{
    _model->remove(child->getModel());
    _children.remove(child);
}

void ContainerController::removeAllChildren()
{
    for (const auto& child : _children.clone())
        ContainerController::removeChild(child);
}

void ContainerController::refreshChildren()
{
    throw Error("This method is to be overridden in the derived container controller.");
}

void ContainerController::applyTheme()
{
    for (const auto& child : _children)
        child->applyTheme();
}

void ContainerController::destroy()
{
    for (const auto& child : _children) {
        // A group only borrows the view of its hand.
        if (const auto view = child->getViewIfExists(); view && view->getController() == child)
            view->removeFromParent();
        child->destroy();
    }
    _children.destroy();
    BaseController::destroy();
}

void ContainerController::appendControllersOfModel()
{
    // Each model leaves the list and comes back at its end, so the loop needs a copy to walk.
    for (const auto& model : _model->children().clone()) {
        const auto controller = ControllerFactory::createController(model);
        // Appending the controller puts its model back.
        _model->remove(model);
        appendChild(controller);
    }
}

} // namespace kardelo
