#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"

#include <memory>
#include <vector>

namespace kardelo {

namespace detail {

/// The event class that a method or lambda takes; void when it takes none.
template<class Function>
struct EventOf : EventOf<decltype(&Function::operator())> {
};
template<class R, class C, class... E>
struct EventOf<R (C::*)(E...)> {
    using Type = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<E..., void>>>;
};
template<class R, class C, class... E>
struct EventOf<R (C::*)(E...) const> : EventOf<R (C::*)(E...)> {
};

} // namespace detail

/// An object that others can listen to.
///
/// Dispatch is synchronous, re-entrant and in order of registration. A listener added meanwhile waits for the next
/// event, and one removed meanwhile is not called. What a listener throws reaches the caller of `dispatchEvent`.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    /// Listens until removed or until `owner` is gone. `handler` is a method of the owner or a lambda, and takes
    /// either nothing or a `const SomeEvent&`. The same owner and method are added only once for a type.
    template<class Owner, class Handler>
    void addEventListener(const QString& type, Owner* owner, Handler handler)
    {
        using Heard = typename detail::EventOf<Handler>::Type;
        add(type, owner, detail::methodId(handler), [=]([[maybe_unused]] const Event& event) mutable {
            if constexpr (std::is_member_function_pointer_v<Handler> && std::is_void_v<Heard>)
                (owner->*handler)();
            else if constexpr (std::is_member_function_pointer_v<Handler>)
                (owner->*handler)(event.as<Heard>());
            else if constexpr (std::is_void_v<Heard>)
                handler();
            else
                handler(event.as<Heard>());
        });
    }

    template<class Method>
    void removeEventListener(const QString& type, const Object* owner, Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>, "Remove lambdas with removeEventListeners()");
        remove(type, owner, detail::methodId(method));
    }

    /// Removes every listener of one owner, for one type or for all.
    void removeEventListeners(const QString& type, const Object* owner);
    void removeEventListeners(const Object* owner);

    bool hasEventListener(const QString& type) const;

    /// An event that was dispatched before is cloned first.
    void dispatchEvent(const Event& event);

    /// How many listeners with a living owner exist anywhere, for finding leaks.
    static int liveListenerCount();

protected:
    /// The next object to hear a bubbling event.
    virtual EventDispatcher* bubbleTarget() const { return nullptr; }
    virtual void listenerAdded(const QString& /*type*/) {}

private:
    struct Listener;

    void add(const QString& type, Object* owner, detail::MethodId method, std::function<void(const Event&)> call);
    void remove(const QString& type, const Object* owner, detail::MethodId method);
    void removeIf(const std::function<bool(const Listener&)>& matches);
    void notifyListeners(const Event& event);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace kardelo
