#pragma once

#include "client/common/loading/AssetLoader.h"

namespace kardelo {

class AssetLoadEvent;

/// The callers who have joined a download that somebody else asked for first.
class LoadRequest : public EventDispatcher {
public:
    /// Dispatched when the download has ended, either way.
    static constexpr auto REQUEST_COMPLETE = "requestComplete";

    explicit LoadRequest(const Ref<AssetLoader>& assetLoader);

    const QString& url() const { return _assetLoader->url(); }
    const Ref<AssetLoader>& assetLoader() const { return _assetLoader; }

    /// Joiners share a movie, and each gets a copy of an image. Missing data becomes an empty map.
    void pushListeners(AssetLoader::Listener listener, AssetLoader::FailListener failListener, const Value& data);

private:
    struct Joiner {
        AssetLoader::Listener listener;
        AssetLoader::FailListener failListener;
        Value data;
    };

    void onLoadComplete(const AssetLoadEvent& event);
    void onLoadFail();
    void finish(const std::function<void(const Joiner&)>& tell);

    Ref<AssetLoader> _assetLoader;
    std::vector<Joiner> _joiners;
};

} // namespace kardelo
