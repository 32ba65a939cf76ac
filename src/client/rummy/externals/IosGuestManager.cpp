/*
 * Supplies the device's id as the guest's identity and the iPhone login kind to the shared guest
 * login.
 */
#include "client/rummy/externals/IosGuestManager.h"

#include "client/rummy/core/utils/Const.h"
#include "client/rummy/externals/OwnInstance.h"
#include "runtime/device/Identity.h"

namespace kardelo {

IosGuestManager::IosGuestManager() : GuestManager(Const::IPHONE_LOGIN_OPTION)
{
    // Must be set here, since `guestInit` sends whatever it holds.
    _identity = getDeviceMailID();
}

Ref<IosGuestManager> IosGuestManager::GetInstance()
{
    return ownInstance<IosGuestManager>();
}

QString IosGuestManager::getDeviceMailID()
{
    return device::deviceId();
}

} // namespace kardelo
