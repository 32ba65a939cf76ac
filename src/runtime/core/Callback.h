#pragma once

#include "runtime/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>

namespace kardelo {

namespace detail {

/// The bytes of a pointer to a method, by which two callbacks are compared. All zero for a lambda.
using MethodId = std::array<char, sizeof(void (Object::*)())>;

template<class Function>
MethodId methodId([[maybe_unused]] const Function& function)
{
    MethodId id{};
    if constexpr (std::is_member_function_pointer_v<Function>)
        std::memcpy(id.data(), &function, sizeof function);
    return id;
}

} // namespace detail

/// Something to call later, which names its owner and ends with it.
///
///     Callback<int> onCount{this, &Dial::onCount};
///     Callback<> onDone{this, [this] { close(); }};
///
/// The method or lambda takes either all the arguments or none. Calling an empty or ended callback does nothing.
template<class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template<class Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(owner), _method(detail::methodId(function))
    {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function&, Arguments...>)
                _function = std::move(function);
            else
                _function = [function](Arguments...) mutable { function(); };
        } else if constexpr (std::is_invocable_v<Function, Owner*, Arguments...>) {
            _function = [owner, function](Arguments... arguments) { (owner->*function)(arguments...); };
        } else {
            _function = [owner, function](Arguments...) { (owner->*function)(); };
        }
    }

    template<class Owner, bool Strong, class Function>
    Callback(const BasicRef<Owner, Strong>& owner, Function function) : Callback(&*owner, std::move(function))
    {
    }

    /// For work that must outlive its starter: the owner stays alive for as long as this callback is kept.
    Callback holdingOwner() const
    {
        Callback result = *this;
        result._hold = _owner;
        return result;
    }

    void operator()(Arguments... arguments) const
    {
        if (!_owner)
            return;
        // The call may well replace or destroy this very callback.
        const auto function = _function;
        function(arguments...);
    }

    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return bool(_owner); }
    Object* owner() const { return _owner.get(); }

    /// Callbacks are equal when they name the same method of the same owner. A lambda equals nothing.
    bool operator==(const Callback& other) const
    {
        return _owner == other._owner && _method == other._method && _method != detail::MethodId{};
    }

private:
    WeakRef<Object> _owner;
    Ref<Object> _hold;
    detail::MethodId _method{};
    std::function<void(Arguments...)> _function;
};

} // namespace kardelo
