#pragma once

#include "runtime/core/Static.h"

namespace kardelo {

/// The instance that an account manager's class keeps for itself. Unlike a `Singleton`, the factory makes another.
template<class Manager>
Ref<Manager> ownInstance()
{
    static Static<Ref<Manager>> instance;
    if (!*instance)
        *instance = make<Manager>();
    return *instance;
}

} // namespace kardelo
