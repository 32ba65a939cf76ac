#pragma once

#include "client/rummy/externals/GuestManager.h"

namespace kardelo {

/// The guest on Android, known by the mail address of the device's account.
class AndiGuestManager : public GuestManager {
public:
    /// Throws on a device without the account extension.
    AndiGuestManager();

    /// An instance apart from the one that serves the run.
    static Ref<AndiGuestManager> GetInstance();

    /// A device without an account keeps the identity of its earlier starts, or else gets a new one.
    QString getDeviceMailID() final;

private:
    void onLoggedIn(const QString& userId) override;
};

} // namespace kardelo
