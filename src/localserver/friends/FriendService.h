#pragma once

#include "localserver/friends/Invite.h"

#include <set>

namespace kardelo::server {

/// How players become buddies: by a request that the other accepts, or by being friends on the social network.
class FriendService : public Service {
public:
    /// Longer than the client's popup stays, because a request can also be answered from the list of friends.
    static constexpr int SECONDS_TO_ANSWER = 30;

    explicit FriendService(LocalServer& server);

private:
    void onOnlinePlayers(const Request& request);
    void onSocialFriends(const Request& request);
    void onBuddyRequest(const Request& request);
    void onOutcome(const Invite& invite, InvitationOutcome outcome);

    /// The inviter and the invitee of every request that is open.
    std::set<std::pair<QString, QString>> _requests;
};

} // namespace kardelo::server
