/*
 * Turns a model into its controller by looking up the model's class name in a table of
 * constructing functions.
 */
#include "client/rummy/core/controller/ControllerFactory.h"

#include "client/rummy/core/controller/HandCardsController.h"
#include "client/rummy/core/controller/MeldAreaController_Old.h"
#include "runtime/core/Static.h"

namespace kardelo {

ControllerFactory::Table& ControllerFactory::table()
{
    static Static<Table> rows;
    // The defaults go in before addHash() or updateHash() gets the table, so the first keeps a
    // default row and the second replaces it.
    if (rows->empty()) {
        *rows = {
            {"CardModel", &construct<CardController>},
            {"GroupModel", &construct<LogicalGroupController>},
            {"FloatingGroupModel", &construct<FloatingGroupController>},
            {"HandCardsModel", &construct<HandCardsController>},
            {"MeldAreaModel_Old", &construct<MeldAreaController_Old>},
        };
    }
    return *rows;
}

Ref<BaseController> ControllerFactory::createController(const Ref<BaseModel>& model)
{
    const QString name = model->className();
    // Checked before the lookup, so no row for this name is used here; groups need a model class
    // with another name.
    if (name == "GroupModel")
        throw Error("Attempt to create old LogicalGroupController");

    const auto row = table().find(name);
    if (row == table().end())
        throw Error("Factory not implemented: " + name);
    return row->second(model);
}

} // namespace kardelo
