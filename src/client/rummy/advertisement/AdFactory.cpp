/*
 * Holds the application's current ad manager, chosen by network name. Unknown names and managers
 * that fail to be made end in a `NoneAdManager`, so callers need no null check.
 */
#include "client/rummy/advertisement/AdFactory.h"

#include "client/rummy/advertisement/AdManagers.h"
#include "runtime/core/Log.h"

namespace kardelo {

namespace {

Static<Ref<IAdInterface>> manager;

Ref<IAdInterface> managerFor(const QString& name)
{
    try {
        // Making a manager belongs inside the `try`, since it can throw, for instance where the
        // device lacks the ad extension.
        if (name == "admob")
            return make<AdMobManager>();
        if (name == "inmobi")
            return make<InMobiManager>();
    } catch (const Error& error) {
        Log::info("No banners from " + name + ": " + error.message());
    }
    return make<NoneAdManager>();
}

} // namespace

void AdFactory::createAdManager(const QString& name)
{
    *manager = managerFor(name);
}

Ref<IAdInterface> AdFactory::getAdManagerInstance()
{
    // "none" matches no network and so gives the fallback. A later `createAdManager` replaces it,
    // so callers should fetch the manager anew for each use.
    if (!*manager)
        createAdManager("none");
    return *manager;
}

} // namespace kardelo
