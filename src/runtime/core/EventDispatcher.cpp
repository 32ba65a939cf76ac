/*
 * Keeps listeners by event type and owner, and delivers an event to its target and then, if it
 * bubbles, to the dispatchers above. Listeners hold their owner weakly, and one without an owner
 * counts as removed. Listeners may add or remove others while an event is being delivered, because
 * each delivery works on copies of the path and of the listeners.
 */
#include "runtime/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_set>

namespace kardelo {

// Every listener enters itself in one program-wide set, from which `liveListenerCount` counts.
struct EventDispatcher::Listener {
    Listener() { all().insert(this); }
    ~Listener() { all().erase(this); }

    static std::unordered_set<const Listener*>& all()
    {
        // Never destroyed, so that listeners that go with the program's statics can still take
        // themselves out.
        static auto* listeners = new std::unordered_set<const Listener*>;
        return *listeners;
    }

    bool hears(const QString& eventType) const { return owner && type == eventType; }

    QString type;
    WeakRef<Object> owner;
    detail::MethodId method{};
    std::function<void(const Event&)> call;
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::add(const QString& type, Object* owner, detail::MethodId method,
                          std::function<void(const Event&)> call)
{
    if (!owner)
        throw Error("A listener for " + type + " needs an owner");
    // Listeners whose owner has gone are swept out here, on the next addition, not at the moment
    // the owner goes.
    removeIf([](const Listener& listener) { return !listener.owner; });

    const auto isSame = [&](const auto& other) {
        return other->hears(type) && other->owner == owner && other->method == method;
    };
    // The same method of the same owner is added once per type. Lambdas have an all-zero id and
    // cannot be told apart, so each one is added.
    if (method != detail::MethodId{} && std::ranges::any_of(_listeners, isSame))
        return;

    Listener& listener = *_listeners.emplace_back(std::make_shared<Listener>());
    listener.type = type;
    listener.owner = owner;
    listener.method = method;
    listener.call = std::move(call);
    listenerAdded(type);
}

void EventDispatcher::remove(const QString& type, const Object* owner, detail::MethodId method)
{
    removeIf(
        [&](const Listener& other) { return other.type == type && other.owner == owner && other.method == method; });
}

void EventDispatcher::removeEventListeners(const QString& type, const Object* owner)
{
    removeIf([&](const Listener& listener) { return listener.type == type && listener.owner == owner; });
}

void EventDispatcher::removeEventListeners(const Object* owner)
{
    removeIf([&](const Listener& listener) { return listener.owner == owner; });
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& matches)
{
    std::erase_if(_listeners, [&](const auto& listener) {
        if (!matches(*listener))
            return false;
        // A dispatch that is under way holds its own list; without an owner the listener is passed over there.
        listener->owner = nullptr;
        return true;
    });
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    return std::ranges::any_of(_listeners, [&](const auto& listener) { return listener->hears(type); });
}

void EventDispatcher::dispatchEvent(const Event& event)
{
    // An event object carries the state of one dispatch, so a second one needs a fresh copy. The
    // copy starts out undispatched and does not come back to this line.
    if (event._dispatched)
        return dispatchEvent(*event.clone());
    event._dispatched = true;
    event._target = this;

    // The path is fixed first, since listeners may take the target out of its parent.
    std::vector<Ref<EventDispatcher>> path{this};
    // The path holds strong references, so the dispatchers on it stay alive whatever the listeners
    // do.
    while (event.bubbles() && path.back()->bubbleTarget())
        path.emplace_back(path.back()->bubbleTarget());

    for (const auto& dispatcher : path) {
        dispatcher->notifyListeners(event);
        // Looked at only after all listeners of this dispatcher had their turn, so
        // `stopPropagation` merely spares those further up.
        if (event._stopped)
            break;
    }
}

void EventDispatcher::notifyListeners(const Event& event)
{
    // A listener added during the delivery is not in this list and waits for the next event. The
    // shared pointers keep a listener alive even when its own call removes it.
    std::vector<std::shared_ptr<Listener>> hearing;
    std::ranges::copy_if(_listeners, std::back_inserter(hearing),
                         [&](const auto& listener) { return listener->hears(event.type()); });

    event._currentTarget = this;
    for (const auto& listener : hearing) {
        // Checked before each call, since the one before may have removed this listener, destroyed
        // its owner or stopped the event at once.
        if (listener->owner && !event._stoppedAtOnce)
            listener->call(event);
    }
}

int EventDispatcher::liveListenerCount()
{
    // Listeners that have lost their owner but were not swept out yet are left out.
    return int(std::ranges::count_if(Listener::all(), [](const Listener* listener) { return bool(listener->owner); }));
}

} // namespace kardelo
