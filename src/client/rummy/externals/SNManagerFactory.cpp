/*
 * Keeps one manager in a static slot, filled either from outside or by the login kind at the first
 * request.
 */
#include "client/rummy/externals/SNManagerFactory.h"

#include "client/Global.h"
#include "client/rummy/core/utils/Const.h"
#include "client/rummy/externals/AndiGuestManager.h"
#include "client/rummy/externals/IosGuestManager.h"
#include "client/rummy/externals/NewFBManager.h"
#include "runtime/core/Static.h"

namespace kardelo {

namespace {

Static<Ref<SNManager>> managerOfTheRun;

Ref<SNManager> makeManager(int loginOption)
{
    switch (loginOption) {
    case Const::FB_LOGIN_OPTION:
        return make<NewFBManager>();
    case Const::ANDROID_LOGIN_OPTION:
        return make<AndiGuestManager>();
    case Const::IPHONE_LOGIN_OPTION:
        return make<IosGuestManager>();
    default:
        return {};
    }
}

} // namespace

Ref<SNManager> SNManagerFactory::getSNManager()
{
    // An unknown login option leaves the slot empty, so the next call tries again. Once it is
    // filled, a later change of `loginOption` has no effect.
    if (!*managerOfTheRun)
        *managerOfTheRun = makeManager(Global::get().loginOption);
    return *managerOfTheRun;
}

void SNManagerFactory::setSNManager(Ref<SNManager> manager)
{
    *managerOfTheRun = std::move(manager);
}

} // namespace kardelo
