/*
 * Keeps each bundle by its name in one of two maps: first its loader while it loads, then the
 * bundle itself, where the lookups search. loadAsset() starts a loader, whose callbacks store the
 * bundle or drop the loader and then send the event. A second request during a load starts
 * nothing, as the one event serves both.
 */
#include "client/rummy/assets/RummyAssetManager.h"

#include "client/common/utils/Utilities.h"
#include "runtime/art/BundleLoader.h"
#include "runtime/display/MovieClip.h"

namespace kardelo {

void RummyAssetManager::loadAsset(const QString& name)
{
    if (_loadedAssets.contains(name))
        return report(name);
    if (_loadingQueue.contains(name))
        return;
    _loadingQueue[name] = make<BundleLoader>(
        name, Callback<Ref<Bundle>>{this, [this, name](Ref<Bundle> bundle) { onLoaded(name, std::move(bundle)); }},
        Callback<QString>{this, [this, name](const QString& reason) { onFailed(name, reason); }});
}

void RummyAssetManager::unloadAsset(const QString& name)
{
    if (const Ref<BundleLoader> loader = _loadingQueue.take(name))
        loader->unload();
    _loadedAssets.remove(name);
}

Ref<MovieClip> RummyAssetManager::getAsset(const QString& linkageName) const
{
    const Ref<ClipClass> designClass = getAssetClass(linkageName);
    return designClass ? designClass->instantiate().as<MovieClip>() : nullptr;
}

Ref<ClipClass> RummyAssetManager::getAssetClass(const QString& linkageName) const
{
    // The map runs in order of bundle names, so if two define the same class, Gameplay wins over
    // Lobby.
    for (const Ref<Bundle>& bundle : _loadedAssets) {
        if (Ref<ClipClass> designClass = bundle->findClass(linkageName))
            return designClass;
    }
    return nullptr;
}

void RummyAssetManager::onLoaded(const QString& name, Ref<Bundle> bundle)
{
    _loadingQueue.remove(name);
    // Stored before the report, so a listener can fetch clips at once.
    _loadedAssets[name] = std::move(bundle);
    report(name);
}

void RummyAssetManager::onFailed(const QString& name, const QString& reason)
{
    // Removed before the event, so a listener to the failure may ask again.
    _loadingQueue.remove(name);
    Utilities::logError("RummyAssetManager.loadAsset - Failed to load " + name + ": " + reason);
    dispatchEvent(AssetManagerEvent(AssetManagerEvent::ASSET_FAILED, {.assetFileName = name}));
}

void RummyAssetManager::report(const QString& name)
{
    dispatchEvent(AssetManagerEvent(AssetManagerEvent::ASSET_LOADED, {.assetFileName = name}));
}

} // namespace kardelo
