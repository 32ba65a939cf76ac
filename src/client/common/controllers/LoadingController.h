#pragma once

#include "client/common/loading/AssetLoader.h"
#include "runtime/core/Static.h"

#include <deque>

namespace kardelo {

class LoadRequest;

/// Downloads movies and images through a queue, one start to a tick, and text files at once.
class LoadingController : public EventDispatcher, public ITimerListener, public Singleton<LoadingController> {
public:
    static constexpr std::size_t MAX_ACTIVE_LOADERS = 5;
    /// No host is counted apart, since the overall limit is no higher.
    static constexpr std::size_t MAX_LOADERS_PER_DOMAIN = 5;

    explicit LoadingController(Token) {}

    void initialize();

    /// Queues a download, or joins the one that is under way for the same address. Returns its loader.
    Ref<AssetLoader> load(const QString& url, AssetLoader::Listener listener, const Value& data = {},
                          AssetLoader::FailListener failListener = {}, const Ref<ClassDomain>& classDomain = {});

    /// Downloads a text without queue, time-out or retry. Progress is in percent, and 0 while the total is unknown.
    /// A failure is logged, and `failListener` is told why.
    void loadNonAssetData(const QString& url, Callback<const QString&> loadListener,
                          Callback<double> loadProgressListener = {}, AssetLoader::FailListener failListener = {});

    void timerListener(Milliseconds time) override;

private:
    void forgetFinishedLoads();

    std::deque<Ref<AssetLoader>> _queue;
    std::vector<Ref<AssetLoader>> _activeLoaders;
    std::vector<Ref<LoadRequest>> _loadRequests;
};

} // namespace kardelo
