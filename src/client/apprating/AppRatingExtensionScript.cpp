#include "client/apprating/AppRatingExtensionScript.h"

#include "client/Global.h"

namespace kardelo {

void AppRatingExtensionScript::offerOnce()
{
    if (!std::exchange(Global::get().AppRated, true) && device::hasExtension("rating"))
        AppRatingExtensionScript().showRateDialogScript();
}

} // namespace kardelo
