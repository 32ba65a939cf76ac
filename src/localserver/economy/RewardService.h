#pragma once

#include "localserver/Commands.h"

namespace kardelo::server {

/// The actions that earn a player chips.
class RewardService : public Service {
public:
    struct Action {
        int id;
        const char* description;
        int chips;
        int timesAllowed;
    };

    /// Its chips are the balance that it fills up to.
    static constexpr Action REFILL{6, "Free refill", 1000, 1000};
    static constexpr Action INVITATION_SENT{8, "Invite a friend", 100, 50};
    static constexpr Action FRIEND_JOINED{9, "An invited friend joins", 1000, 50};

    explicit RewardService(LocalServer& server);

    void sendActions(const Session& session) const;

private:
    struct Use {
        int count;
        qint64 lastTime;
    };

    Use useOf(const QString& id, const Action& action) const;
    void onAction(const Request& request);
};

} // namespace kardelo::server
