/*
 * Gives a card its own id and a single lasting view, and switches the input of that view.
 */
#include "client/rummy/core/controller/CardController.h"

#include "client/common/utils/Utilities.h"

namespace kardelo {

CardController::CardController(const Ref<BaseModel>& model) : BaseController(model), _id(Utilities::getUniqueId()) {}

void CardController::eanbleDisable(bool on)
{
    const auto view = getView();
    view->setInputEnabled(on);
    view->enableSelection(on);
    if (!on) {
        view->removeDiscardFinishButtons();
        view->removeGroupButton();
    }
}

void CardController::initChildren()
{
    // ContainerController::appendChild() initialises a card at every append, so this keeps the
    // view it already has.
    if (getViewIfExists())
        return;
    const auto view = createView();
    setView(view);
    view->setName(getModel()->identifier());
    view->init(getModel());
}

} // namespace kardelo
