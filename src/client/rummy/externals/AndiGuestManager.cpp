#include "client/rummy/externals/AndiGuestManager.h"

#include "client/androiddevicedata/DeviceMailIDScriptSample.h"
#include "client/rummy/core/utils/Const.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/OwnInstance.h"

namespace kardelo {

AndiGuestManager::AndiGuestManager() : GuestManager(Const::ANDROID_LOGIN_OPTION)
{
    _identity = getDeviceMailID();
}

Ref<AndiGuestManager> AndiGuestManager::GetInstance()
{
    return ownInstance<AndiGuestManager>();
}

QString AndiGuestManager::getDeviceMailID()
{
    if (const Value account = DeviceMailIDScriptSample().showDeviceMailID(); !account.isNone())
        return account.toString();
    return _profile._loggedInID.isEmpty() ? QString("guest%1@device.invalid").arg(_creationTime) : _profile._loggedInID;
}

void AndiGuestManager::onLoggedIn(const QString& userId)
{
    KontagentManager::playerEvent("GuestClicked", userId);
}

} // namespace kardelo
