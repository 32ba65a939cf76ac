#pragma once

#include "runtime/core/Ref.h"

#include <functional>

namespace kardelo {

/// Destroys every `Static` and `Singleton`, newest first, and all that they held. The application is then as new.
void resetStatics();

namespace detail {
void onResetStatics(std::function<void()> reset);
}

/// Application-wide state: made at its first use, and destroyed by `resetStatics()`. Every mutable static is one.
///
///     static inline Static<WeakRef<Notice>> _current;
///     *_current = this;
template<class T>
class Static {
public:
    constexpr Static() = default;
    Static(const Static&) = delete;

    T* operator->() { return &**this; }
    T& operator*()
    {
        if (!_value) {
            _value = new T();
            detail::onResetStatics([this] { delete std::exchange(_value, nullptr); });
        }
        return *_value;
    }

private:
    T* _value = nullptr;
};

/// Gives a class its `getInstance()`. Its constructor takes a `Token`, which nobody else can make.
///
///     class Hub : public EventDispatcher, public Singleton<Hub> {
///     public:
///         explicit Hub(Token);
template<class T>
class Singleton {
public:
    static Ref<T> getInstance()
    {
        if (!_slot->instance) {
            if (std::exchange(_slot->isBeingMade, true))
                throw Error(nameOfType(typeid(T)) + " is used while it is being made");
            const struct Done {
                ~Done() { _slot->isBeingMade = false; }
            } done;
            _slot->instance = make<T>(Token());
        }
        return _slot->instance;
    }

    static bool hasInstance() { return bool(_slot->instance); }

protected:
    class Token {
        friend class Singleton;
        Token() {}
    };

private:
    struct Slot {
        Ref<T> instance;
        bool isBeingMade = false;
    };
    static inline Static<Slot> _slot;
};

} // namespace kardelo
