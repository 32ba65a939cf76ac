/*
 * Turns a download into the resource that one caller ordered: a class instance, a sound or the
 * loaded content itself. Starting it queues the URL and notes the class domain that the download
 * really uses. On completion a symbol is looked up in that domain by its class name, so the domain
 * must be known by then. The result goes to the caller's listener first and to the request's own
 * event after it.
 */
#include "client/common/loading/ResourceRequest.h"

#include "client/common/controllers/LoadingController.h"
#include "client/common/loading/LoadedSound.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "runtime/art/ClassDomain.h"
#include "runtime/display/DisplayObject.h"

namespace kardelo {

ResourceRequest::ResourceRequest(Order order) : _order(std::move(order))
{
    // A type beyond the image type is only logged. The request still runs and delivers the loaded
    // content as it is, like an image.
    if (_order.type > ResourceManager::TYPE_IMAGE)
        Utilities::logError("ResourceManager::ResourceRequest - Invalid type for the resource " +
                            QString::number(_order.type) + " - URL - " + _order.url);
}

void ResourceRequest::start()
{
    const AssetLoader::Listener onLoaded{this, &ResourceRequest::loadCompleteListener};
    const AssetLoader::FailListener onFailed{this, &ResourceRequest::loadFailListener};
    Ref<ClassDomain> domain = ClassDomain::current();
    // The symbol's classes then go into a new domain made from the current one, not into the
    // current one itself.
    if (isSymbol() && _order.handleClassNameClash)
        domain = make<ClassDomain>(domain);

    // A download that is joined puts its classes where its first caller wanted them.
    _classDomain = LoadingController::getInstance()
                       ->load(_order.url, onLoaded.holdingOwner(), _order.data, onFailed.holdingOwner(), domain)
                       ->classDomain();
}

Value ResourceRequest::withClassDefinition(Value data, const Ref<ClipClass>& symbolClass)
{
    if (data.isNone())
        data = Value::map();
    if (Utilities::isObject(data))
        data.set(ResourceManager::FIELD_CLASS_DIFINITION, symbolClass);
    return data;
}

void ResourceRequest::loadCompleteListener(const Ref<DisplayObject>& content, const Value&)
{
    guarded("ResourceManager::ResourceRequest loadCompleteListener", [&] {
        // A symbol comes out of the class domain, and the downloaded content is not used for it.
        _resource = isSymbol() ? instantiateSymbol() : Ref<Object>(content);
        if (!_resource) {
            const QString reason = "Class \"" + _order.className + "\" not found in swf " + _order.url;
            Utilities::logError("ResourceManager::ResourceRequest loadCompleteListener - " + reason);
            // A download that succeeds without the wanted class counts as a failure, so the caller
            // hears from the fail listener.
            loadFailListener(reason);
            return;
        }
        // The status and the resource are set before the listener runs, so it can already read
        // them from this request.
        _status = STATUS_COMPLETE;
        _order.listener(_resource, isSymbol() ? withClassDefinition(_order.data, _resourceClass) : _order.data);
        dispatchEvent(Event(REQUEST_COMPLETE));
    });
}

void ResourceRequest::loadFailListener(const QString& reason)
{
    _status = STATUS_FAIL;
    _order.failListener(reason);
    Utilities::logError("ResourceManager::ResourceRequest - Failed to load the resource " + _order.url + " :\n" +
                        Utilities::stringify(reason));
    dispatchEvent(Event(REQUEST_COMPLETE));
}

Ref<Object> ResourceRequest::instantiateSymbol()
{
    if (_order.type == ResourceManager::TYPE_SOUND) {
        const QByteArray bytes = _classDomain->findSound(_order.className);
        // Empty bytes mean that no such sound was found, and the null leads to the failure above.
        return bytes.isEmpty() ? nullptr : make<LoadedSound>(bytes);
    }
    // Kept as a member because the caller's data is given the class later. For a sound it stays
    // null.
    _resourceClass = _classDomain->findClass(_order.className);
    return _resourceClass ? _resourceClass->instantiate() : nullptr;
}

} // namespace kardelo
