#include "client/common/OrvaneGlobal.h"

#include "client/common/controllers/ResourceManager.h"
#include "client/common/controllers/TooltipController.h"
#include "client/common/controllers/TweenManager.h"
#include "client/common/controllers/PopupController.h"
#include "runtime/core/Static.h"

namespace kardelo {

OrvaneGlobal& OrvaneGlobal::get()
{
    static Static<OrvaneGlobal> record;
    return *record;
}

void OrvaneGlobal::initControllers()
{
    ResourceManager::getInstance()->initialize();
    TooltipController::getInstance()->initialize();
    TweenManager::getInstance()->initialize();
    PopupController::getInstance()->initialize();
}

} // namespace kardelo
