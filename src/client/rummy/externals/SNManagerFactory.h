#pragma once

#include "client/rummy/externals/SNManager.h"

namespace kardelo {

/// Holds the one account manager of the run.
class SNManagerFactory {
public:
    /// Makes the manager from the chosen login kind at the first call. Empty while no kind is chosen.
    static Ref<SNManager> getSNManager();
    /// Lets another manager serve the run. This has to happen before the hub is first used.
    static void setSNManager(Ref<SNManager> manager);
};

} // namespace kardelo
