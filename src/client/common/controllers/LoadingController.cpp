#include "client/common/controllers/LoadingController.h"

#include "client/common/controllers/TimerManager.h"
#include "client/common/loading/LoadRequest.h"
#include "client/common/utils/Utilities.h"
#include "runtime/net/HttpLoader.h"

namespace kardelo {

void LoadingController::initialize()
{
    TimerManager::getInstance()->registerListener(this);
}

Ref<AssetLoader> LoadingController::load(const QString& url, AssetLoader::Listener listener, const Value& data,
                                         AssetLoader::FailListener failListener, const Ref<ClassDomain>& classDomain)
{
    for (const Ref<LoadRequest>& request : _loadRequests) {
        if (request->url() == url && !request->assetLoader()->isFinished()) {
            request->pushListeners(std::move(listener), std::move(failListener), data);
            return request->assetLoader();
        }
    }
    const auto loader = make<AssetLoader>(url, std::move(listener), data, std::move(failListener), classDomain);
    const auto request = make<LoadRequest>(loader);
    request->addEventListener(LoadRequest::REQUEST_COMPLETE, this, &LoadingController::forgetFinishedLoads);
    _queue.push_back(loader);
    _loadRequests.push_back(request);
    return loader;
}

void LoadingController::loadNonAssetData(const QString& url, Callback<const QString&> loadListener,
                                         Callback<double> loadProgressListener, AssetLoader::FailListener failListener)
{
    if (!loadListener)
        return;
    const auto fail = [=](const QString& reason) {
        Utilities::logError("LoadingController.loadNonAssetData - Failed to load file at " + url + ", Error - " +
                            reason);
        failListener(reason);
    };
    const auto onComplete = [=](const HttpResponse& response) {
        if (const auto reason = AssetLoader::failureOf(response.status))
            fail(*reason);
        else
            loadListener(response.text());
    };
    const auto onError = [=](const HttpFailure& failure) { fail(failure.reason); };
    const auto onProgress = [=](qint64 loaded, qint64 total) {
        loadProgressListener(total > 0 ? std::min(100.0 * loaded / total, 100.0) : 0);
    };
    HttpLoader::load({url},
                     {.onComplete = {this, onComplete}, .onError = {this, onError}, .onProgress = {this, onProgress}});
}

void LoadingController::timerListener(Milliseconds)
{
    // A loader that was closed has told nobody.
    forgetFinishedLoads();
    if (_queue.empty() || _activeLoaders.size() >= MAX_ACTIVE_LOADERS)
        return;
    const Ref<AssetLoader> loader = _queue.front();
    _queue.pop_front();
    _activeLoaders.push_back(loader);
    loader->load();
}

void LoadingController::forgetFinishedLoads()
{
    const auto isFinished = [](const Ref<AssetLoader>& loader) { return loader->isFinished(); };
    std::erase_if(_queue, isFinished);
    std::erase_if(_activeLoaders, isFinished);
    std::erase_if(_loadRequests, [&](const Ref<LoadRequest>& request) { return isFinished(request->assetLoader()); });
}

} // namespace kardelo
