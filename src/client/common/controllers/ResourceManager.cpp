#include "client/common/controllers/ResourceManager.h"

#include "client/common/OrvaneGlobal.h"
#include "client/common/classes/GameSettingsXMLBase.h"
#include "client/common/controllers/LoadingController.h"
#include "client/common/loading/ResourceRequest.h"
#include "client/common/ui/SpriteSheetAnim.h"
#include "client/common/utils/Utilities.h"
#include "runtime/art/ClassDomain.h"

namespace kardelo {

void ResourceManager::initialize()
{
    LoadingController::getInstance()->initialize();
}

void ResourceManager::getAssetById(const QString& id, const Listener& callback, const Value& data, bool store,
                                   bool handleClassNameClash)
{
    const Value record = OrvaneGlobal::get().gameSettings->getAssetById(id);
    if (record.isNone()) {
        Utilities::logError("ResourceManager: getImageById - xmlData not found for asset with id " + id);
        return;
    }
    const QString url = GameSettingsXMLBase::getInstance()->getAbsUrl(record["url"].toString());
    const QString type = record["type"].toString();
    const QString className = record["className"].toString();

    if (type == "movieclip" && className.isEmpty()) {
        getSwf(url, callback, data);
    } else if (type == "movieclip") {
        getSymbol(url, className, callback, TYPE_MOVIECLIP, data, store, {}, handleClassNameClash);
    } else if (type == "sound") {
        if (!className.isEmpty())
            getSymbol(url, className, callback, TYPE_SOUND, data, store, {}, handleClassNameClash);
    } else if (type == "spritesheet") {
        callback(make<SpriteSheetAnim>(url), data);
    } else {
        getImage(url, callback, data);
    }
}

void ResourceManager::getImage(const QString& url, const Listener& callback, const Value& data, bool store,
                               const FailListener& failListener)
{
    if (const Ref<Object> image = _resourcePool.value(url))
        callback(image, data);
    else
        start(make<ResourceRequest>(
                  ResourceRequest::Order{.url = url, .listener = callback, .failListener = failListener, .data = data}),
              store);
}

void ResourceManager::getSymbol(const QString& url, const QString& className, const Listener& callback, Type type,
                                const Value& data, bool store, const FailListener& failListener,
                                bool handleClassNameClash)
{
    const Ref<ClipClass> stored = getClassDefinition(className);
    if (stored && !handleClassNameClash)
        callback(stored->instantiate(), ResourceRequest::withClassDefinition(data, stored));
    else
        start(make<ResourceRequest>(
                  ResourceRequest::Order{url, className, type, handleClassNameClash, callback, failListener, data}),
              store);
}

void ResourceManager::getMovieClip(const QString& url, const QString& className, const Listener& callback,
                                   const Value& data, bool store, const FailListener& failListener,
                                   bool handleClassNameClash)
{
    getSymbol(url, className, callback, TYPE_MOVIECLIP, data, store, failListener, handleClassNameClash);
}

void ResourceManager::getSwf(const QString& url, const Listener& callback, const Value& data,
                             const FailListener& failListener)
{
    LoadingController::getInstance()->load(url, {this, callback}, data, failListener, make<ClassDomain>());
}

void ResourceManager::getNonAssetDataFile(const QString& url, const Callback<const QString&>& callback,
                                          const Callback<double>& progressCallback)
{
    LoadingController::getInstance()->loadNonAssetData(url, callback, progressCallback);
}

void ResourceManager::start(const Ref<ResourceRequest>& request, bool store)
{
    if (store)
        request->addEventListener(ResourceRequest::REQUEST_COMPLETE, this, &ResourceManager::storeResult);
    request->start();
}

void ResourceManager::storeResult(const Event& event)
{
    const auto request = event.target().cast<ResourceRequest>();
    if (request->status() != ResourceRequest::STATUS_COMPLETE)
        return;
    const ResourceRequest::Order& order = request->order();
    if (order.type != TYPE_MOVIECLIP) {
        if (!_resourcePool.contains(order.url))
            _resourcePool.insert(order.url, request->resource());
    } else if (!order.handleClassNameClash && !_classPool.contains(order.className)) {
        _classPool.insert(order.className, request->resourceClass());
    }
}

} // namespace kardelo
