#include "client/rummy/externals/SNManager.h"

#include "client/Global.h"
#include "runtime/core/Configuration.h"

namespace kardelo {

QString SNManager::APP_ID()
{
    const QString id = Global::getFlashParam("appId").toString();
    return id.isEmpty() ? Configuration::text("social/appId") : id;
}

Ref<SNManager> SNManager::GetInstance()
{
    // WIRE(NewFBManager): return NewFBManager::GetInstance().
    return {};
}

} // namespace kardelo
