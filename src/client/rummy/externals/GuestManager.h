#pragma once

#include "client/rummy/classes/LocalUserProfile.h"
#include "client/rummy/externals/SNManager.h"
#include "runtime/core/Clock.h"

namespace kardelo {

struct HttpResponse;

/// The login without a social-network account, as both platforms do it. They differ in the identity that they send.
class GuestManager : public SNManager {
public:
    /// Raised when the back end has accepted the guest and the player has been made.
    static constexpr auto WEB_SERVICE_LOGIN = "WebServiceLogin";

    /// Stores the identity as the device's login id, and logs in with it.
    void guestInit();
    void logIn(const QString& identity);
    /// The identity that the device gives its user.
    virtual QString getDeviceMailID() = 0;

    void Initialize() override;
    QString getLoginId() const override;
    void logInCallBack() {}

protected:
    explicit GuestManager(int deviceKind);

    /// The player exists by now.
    virtual void onLoggedIn(const QString& /*userId*/) {}

    const Milliseconds _creationTime = Clock::now();
    /// As it was stored when the manager was made.
    const LocalUserProfile _profile;
    /// The subclass sets this when it is made.
    QString _identity;

private:
    void onAnswer(const HttpResponse& response);
    void recordLogin(const QString& userId) const;

    int _deviceKind;
};

} // namespace kardelo
