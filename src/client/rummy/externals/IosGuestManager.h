#pragma once

#include "client/rummy/externals/GuestManager.h"

namespace kardelo {

/// The guest on iOS, known by the id of the device.
class IosGuestManager : public GuestManager {
public:
    IosGuestManager();

    /// An instance apart from the one that serves the run.
    static Ref<IosGuestManager> GetInstance();

    QString getDeviceMailID() final;
};

} // namespace kardelo
