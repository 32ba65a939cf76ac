// Apart from the record itself, so that reading the record does not link every service.

#include "client/common/OrvaneGlobal.h"
#include "client/common/controllers/PopupController.h"
#include "client/common/controllers/ResourceManager.h"
#include "client/common/controllers/TooltipController.h"
#include "client/common/controllers/TweenManager.h"

namespace kardelo {

void OrvaneGlobal::initControllers()
{
    ResourceManager::getInstance()->initialize();
    TooltipController::getInstance()->initialize();
    TweenManager::getInstance()->initialize();
    PopupController::getInstance()->initialize();
}

} // namespace kardelo
