/*
 * Resolves the app id anew at each call, with a non-empty start-up value ahead of the setting, and
 * leaves the instance to `NewFBManager`.
 */
#include "client/rummy/externals/SNManager.h"

#include "client/Global.h"
#include "client/rummy/externals/NewFBManager.h"
#include "runtime/core/Configuration.h"

namespace kardelo {

QString SNManager::APP_ID()
{
    const QString id = Global::getFlashParam("appId").toString();
    return id.isEmpty() ? Configuration::text("social/appId") : id;
}

Ref<SNManager> SNManager::GetInstance()
{
    return NewFBManager::GetInstance();
}

} // namespace kardelo
