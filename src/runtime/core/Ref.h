#pragma once

#include "runtime/core/Error.h"
#include "runtime/core/Object.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace kardelo {

/// A reference to an `Object`, or to an interface that one implements. Use it as `Ref<T>` or `WeakRef<T>`.
///
/// Going through an empty reference throws. `T` may be incomplete wherever the reference is only held or passed.
template<class T, bool Strong>
class BasicRef {
public:
    BasicRef() = default;
    BasicRef(std::nullptr_t) {}

    template<class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    BasicRef(U* object) : BasicRef(object, object ? object->lifetime() : nullptr)
    {
    }

    template<class U, bool S, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    BasicRef(const BasicRef<U, S>& other) : BasicRef(other.get(), other._lifetime)
    {
    }

    BasicRef(const BasicRef& other) : BasicRef(other._pointer, other._lifetime) {}
    BasicRef(BasicRef&& other) noexcept { swap(other); }
    ~BasicRef() { detail::release(_lifetime, Strong); }

    BasicRef& operator=(BasicRef other) noexcept
    {
        swap(other);
        return *this;
    }

    /// The object, or null. The pointer is good until the current turn of the event loop ends.
    T* get() const { return _lifetime && _lifetime->object ? _pointer : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!_lifetime || !_lifetime->object)
            detail::throwMissing(typeid(T*));
        return _pointer;
    }

    /// The same object as a `U`; empty when it is something else.
    template<class U>
    BasicRef<U, true> as() const
    {
        return {dynamic_cast<U*>(get()), _lifetime};
    }

    /// The same object as a `U`; throws when it is missing or something else.
    template<class U>
    BasicRef<U, true> cast() const
    {
        auto result = as<U>();
        if (!result)
            detail::throwWrongClass(typeid(U), typeid(*operator->()));
        return result;
    }

    template<class U, bool S>
    bool operator==(const BasicRef<U, S>& other) const
    {
        return identity() == other.identity();
    }
    bool operator==(const Object* other) const { return identity() == other; }
    bool operator==(std::nullptr_t) const { return !identity(); }

    /// The object behind whichever base or interface this refers to, or null.
    Object* identity() const { return _lifetime ? _lifetime->object : nullptr; }

private:
    template<class, bool>
    friend class BasicRef;

    BasicRef(T* pointer, detail::Lifetime* lifetime) : _pointer(pointer), _lifetime(pointer ? lifetime : nullptr)
    {
        detail::retain(_lifetime, Strong);
    }

    void swap(BasicRef& other) noexcept
    {
        std::swap(_pointer, other._pointer);
        std::swap(_lifetime, other._lifetime);
    }

    T* _pointer = nullptr;
    detail::Lifetime* _lifetime = nullptr;
};

/// Keeps its object alive. When the last one goes, the object is destroyed at the end of the turn.
template<class T>
using Ref = BasicRef<T, true>;

/// A link back to a parent or an owner. It becomes empty when the object is destroyed.
template<class T>
using WeakRef = BasicRef<T, false>;

template<class T, class... Arguments>
Ref<T> make(Arguments&&... arguments)
{
    // An object is born with a count of one, so that its constructor can hand out `this`.
    T* object = new T(std::forward<Arguments>(arguments)...);
    Ref<T> reference(object);
    --object->lifetime()->strong;
    return reference;
}

} // namespace kardelo
