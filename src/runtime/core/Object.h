#pragma once

#include <QString>

#include <typeinfo>

namespace kardelo {

class Object;

namespace detail {

/// The counts of one object. They outlive it for as long as any reference does, so no reference ever dangles.
struct Lifetime {
    Object* object = nullptr;
    int strong = 1;
    int holders = 1;
    bool queued = false;
};

void retain(Lifetime* lifetime, bool strong) noexcept;
void release(Lifetime* lifetime, bool strong) noexcept;
[[noreturn]] void throwMissing(const std::type_info& wanted);
[[noreturn]] void throwWrongClass(const std::type_info& wanted, const std::type_info& found);

} // namespace detail

/// The base of everything that has an identity. Make one with `make<T>()` and hold it with `Ref<T>`.
///
/// An object may also be a plain member or local variable; references to it then become empty when it goes.
class Object {
public:
    Object();
    /// A copy is an object of its own, with its own counts.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// The name of the most derived class, without namespaces.
    QString className() const;

    /// How many objects exist, for finding leaks.
    static int liveCount();
    /// Destroys the objects whose last `Ref` has gone. The event loop calls this between turns.
    static void collectReleased();

    detail::Lifetime* lifetime() const { return _lifetime; }

private:
    detail::Lifetime* _lifetime;
};

} // namespace kardelo
