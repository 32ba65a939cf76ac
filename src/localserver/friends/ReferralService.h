#pragma once

#include "localserver/Commands.h"

namespace kardelo::server {

/// Rewards players for inviting their friends of the social network to the game, and again when those come.
///
/// Each friend pays once for being invited and once for joining.
class ReferralService : public Service {
public:
    explicit ReferralService(LocalServer& server);

private:
    void onInvitationsSent(const Request& request);
    void onJoined(const Request& request);
    int invitedCount(const QString& sender) const;
};

} // namespace kardelo::server
