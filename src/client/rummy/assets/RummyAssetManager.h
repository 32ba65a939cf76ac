#pragma once

#include "client/rummy/assets/AssetManagerEvent.h"
#include "runtime/art/ClipClass.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Static.h"

#include <QMap>

namespace kardelo {

class Bundle;
class BundleLoader;

/// Loads and unloads the application's asset bundles, and finds designed classes in those that are loaded.
class RummyAssetManager : public EventDispatcher, public Singleton<RummyAssetManager> {
public:
    static constexpr auto LOBBY_ASSET = "Lobby";
    static constexpr auto POPUP_ASSET = "Popups";
    static constexpr auto CHOOSETABLE_ASSET = "ChooseTables";
    static constexpr auto DEMOGAMEPLAY_ASSET = "Demogameplay";
    static constexpr auto GAMEPLAY_ASSET = "Gameplay";

    explicit RummyAssetManager(Token) {}

    /// Reports with `ASSET_LOADED`: before it returns when the bundle is there already, so listen first.
    /// A load that fails is logged and reports `ASSET_FAILED`, and a later request tries again.
    void loadAsset(const QString& name);
    /// Also cancels a load that is under way. Clips that were made from the bundle live on.
    void unloadAsset(const QString& name);

    /// A new instance; empty when no loaded bundle defines a clip of that name.
    Ref<MovieClip> getAsset(const QString& linkageName) const;
    /// Empty when no loaded bundle defines the name.
    Ref<ClipClass> getAssetClass(const QString& linkageName) const;

private:
    void onLoaded(const QString& name, Ref<Bundle> bundle);
    void onFailed(const QString& name, const QString& reason);
    void report(const QString& name);

    QMap<QString, Ref<Bundle>> _loadedAssets;
    QMap<QString, Ref<BundleLoader>> _loadingQueue;
};

} // namespace kardelo
