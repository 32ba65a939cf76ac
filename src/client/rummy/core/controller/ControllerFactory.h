#pragma once

#include "client/rummy/core/controller/BaseController.h"

namespace kardelo {

/// Makes the right controller for a model, by the exact name of the model's class.
class ControllerFactory {
public:
    ControllerFactory() = delete;

    /// Registers a controller class, unless the name has one already.
    template<class Controller>
    static void addHash(const QString& modelClassName)
    {
        table().try_emplace(modelClassName, &construct<Controller>);
    }

    template<class Controller>
    static void updateHash(const QString& modelClassName)
    {
        table()[modelClassName] = &construct<Controller>;
    }

    /// A new controller, not initialised and without a parent. Throws when none is registered.
    static Ref<BaseController> createController(const Ref<BaseModel>& model);

    /// The same, as the class that the caller expects: `createController<MeldAreaController>(model)`.
    template<class Controller>
    static Ref<Controller> createController(const Ref<BaseModel>& model)
    {
        return createController(model).cast<Controller>();
    }

private:
    using Table = std::map<QString, Ref<BaseController> (*)(const Ref<BaseModel>&)>;

    template<class Controller>
    static Ref<BaseController> construct(const Ref<BaseModel>& model)
    {
        return make<Controller>(model);
    }

    static Table& table();
};

} // namespace kardelo
