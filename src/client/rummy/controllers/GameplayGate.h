#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Static.h"

#include <vector>

namespace kardelo {

class AssetManagerEvent;

/// Every way to a table leads through here, since nothing may be asked of the server before the table's art is there.
class GameplayGate : public Object, public Singleton<GameplayGate> {
public:
    explicit GameplayGate(Token);

    /// Loads the Gameplay bundle and then calls back: at once when it is there already, never when it fails to load.
    /// A method that is waiting already is still called only once. Use `holdingOwner()` if the owner may close first.
    static void whenLoaded(Callback<> enter);

private:
    void onReport(const AssetManagerEvent& event);

    std::vector<Callback<>> _waiting;
};

} // namespace kardelo
