#pragma once

#include "client/rummy/advertisement/IAdInterface.h"
#include "runtime/core/Ref.h"

namespace kardelo {

/// Holds the ad manager through which every screen places the banner.
class AdFactory {
public:
    /// Replaces the manager by the one of that network. An unknown or unavailable network shows no banner.
    static void createAdManager(const QString& name);
    static Ref<IAdInterface> getAdManagerInstance();
};

} // namespace kardelo
