#include "client/rummy/externals/IosGuestManager.h"

#include "client/rummy/core/utils/Const.h"
#include "runtime/core/Static.h"
#include "runtime/device/Identity.h"

namespace kardelo {

IosGuestManager::IosGuestManager() : GuestManager(Const::IPHONE_LOGIN_OPTION)
{
    _identity = getDeviceMailID();
}

Ref<IosGuestManager> IosGuestManager::GetInstance()
{
    static Static<Ref<IosGuestManager>> instance;
    if (!*instance)
        *instance = make<IosGuestManager>();
    return *instance;
}

QString IosGuestManager::getDeviceMailID()
{
    return device::deviceId();
}

} // namespace kardelo
