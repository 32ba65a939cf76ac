/*
 * Defers both the making and the adding of a popup to the callback given to
 * `PopupController::whenReleased`.
 */
#include "client/rummy/controllers/handlers/HandlerConcern.h"

#include "client/common/controllers/PopupController.h"

namespace kardelo {

void HandlerConcern::addPopup(PopupMaker maker, bool immediate)
{
    PopupController::getInstance()->whenReleased(
        {this, [maker = std::move(maker), immediate] { PopupController::getInstance()->add(maker(), immediate); }});
}

} // namespace kardelo
