#include "client/rummy/externals/SNManagerFactory.h"

#include "client/Global.h"
#include "runtime/core/Static.h"

namespace kardelo {

namespace {

Static<Ref<SNManager>> managerOfTheRun;

Ref<SNManager> makeManager([[maybe_unused]] int loginOption)
{
    // WIRE(NewFBManager): make it, AndiGuestManager or IosGuestManager for the three login options of Const.
    return {};
}

} // namespace

Ref<SNManager> SNManagerFactory::getSNManager()
{
    if (!*managerOfTheRun)
        *managerOfTheRun = makeManager(Global::get().loginOption);
    return *managerOfTheRun;
}

void SNManagerFactory::setSNManager(Ref<SNManager> manager)
{
    *managerOfTheRun = std::move(manager);
}

} // namespace kardelo
