#pragma once

#include "client/rummy/externals/SocialManager.h"

namespace kardelo {

namespace device {
class SocialClient;
class SocialReport;
} // namespace device

/// The account manager of a player who signs in through the social network, with the device's client of it.
class NewFBManager : public SocialManager {
public:
    /// An instance apart from the one that serves the run.
    static Ref<NewFBManager> GetInstance();

    /// Starts the client and the login.
    void Initialize() override;
    /// Drops what needs a client or a login while there is none.
    void sendRequest(const RummyRequest& request) override;

private:
    void logIn(const RummyRequest&);
    void logOut(const RummyRequest&);
    void requestProfile(const RummyRequest&);
    void requestFriends(const RummyRequest&);
    void invite(const RummyRequest&);
    void announceGift(const RummyRequest& request);
    void post(const RummyRequest& request);

    void onLoggedIn();
    void onResponse(const device::SocialReport& report);
    void onDialogFinished(const device::SocialReport& report);
    void onFailure(const device::SocialReport& report);

    Ref<device::SocialClient> _client;
};

} // namespace kardelo
