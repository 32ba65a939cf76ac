#pragma once

#include "client/common/controllers/ResourceManager.h"
#include "runtime/core/EventDispatcher.h"

namespace kardelo {

class ClassDomain;
class DisplayObject;

/// One call on the `ResourceManager` that needs a download. The loading queue keeps it alive until it has ended.
class ResourceRequest : public EventDispatcher {
public:
    /// Dispatched when the request has ended, either way.
    static constexpr auto REQUEST_COMPLETE = "requestComplete";
    enum Status { STATUS_PROGRESS, STATUS_COMPLETE, STATUS_FAIL };

    struct Order {
        QString url;
        QString className;
        ResourceManager::Type type = ResourceManager::TYPE_IMAGE;
        bool handleClassNameClash = false;
        ResourceManager::Listener listener;
        ResourceManager::FailListener failListener;
        Value data;
    };

    explicit ResourceRequest(Order order);

    void start();

    const Order& order() const { return _order; }
    Status status() const { return _status; }
    const Ref<Object>& resource() const { return _resource; }
    /// Of a movie clip.
    const Ref<ClipClass>& resourceClass() const { return _resourceClass; }

    /// Notes a symbol's class in the caller's data, or in a new map. Data that is no map is left alone.
    static Value withClassDefinition(Value data, const Ref<ClipClass>& symbolClass);

private:
    bool isSymbol() const { return _order.type < ResourceManager::TYPE_IMAGE; }
    void loadCompleteListener(const Ref<DisplayObject>& content, const Value& data);
    void loadFailListener(const QString& reason);
    Ref<Object> instantiateSymbol();

    Order _order;
    Status _status = STATUS_PROGRESS;
    Ref<ClassDomain> _classDomain;
    Ref<Object> _resource;
    Ref<ClipClass> _resourceClass;
};

} // namespace kardelo
