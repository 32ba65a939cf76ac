/*
 * Passes the outcome of one download on to the callers who joined it. It listens for the loader's
 * complete and fail events, and either one tells the joiners in the order they came, detaches from
 * the loader and then announces its own end. Callers must join before that outcome, since the list
 * is gone through only once.
 */
#include "client/common/loading/LoadRequest.h"

#include "client/common/events/AssetLoadEvent.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "runtime/display/Bitmap.h"

namespace kardelo {

LoadRequest::LoadRequest(const Ref<AssetLoader>& assetLoader) : _assetLoader(assetLoader)
{
    _assetLoader->addEventListener(AssetLoadEvent::LOAD_COMPLETE, this, &LoadRequest::onLoadComplete);
    _assetLoader->addEventListener(AssetLoadEvent::LOAD_FAIL, this, &LoadRequest::onLoadFail);
}

void LoadRequest::pushListeners(AssetLoader::Listener listener, AssetLoader::FailListener failListener,
                                const Value& data)
{
    _joiners.push_back({std::move(listener), std::move(failListener), data.toBool() ? data : Value::map()});
}

void LoadRequest::onLoadComplete(const AssetLoadEvent& event)
{
    const auto content = event.eventData()["asset"].as<DisplayObject>();
    finish([&](const Joiner& joiner) {
        if (_assetLoader->isMovie())
            joiner.listener(content, joiner.data);
        else
            joiner.listener(Utilities::duplicateImage(content), joiner.data);
    });
}

void LoadRequest::onLoadFail()
{
    // The fail event carries no reason, so joiners are given an empty one.
    finish([](const Joiner& joiner) { joiner.failListener({}); });
}

void LoadRequest::finish(const std::function<void(const Joiner&)>& tell)
{
    // The list is taken out first, so a listener that adds a joiner cannot disturb the loop. Each
    // call is guarded on its own, and one that throws does not silence the others.
    for (const Joiner& joiner : std::exchange(_joiners, {}))
        guarded("LoadRequest.finish", [&] { tell(joiner); });
    _assetLoader->removeEventListeners(this);
    dispatchEvent(Event(REQUEST_COMPLETE));
}

} // namespace kardelo
