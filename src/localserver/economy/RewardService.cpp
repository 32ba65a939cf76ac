#include "localserver/economy/RewardService.h"

#include "localserver/LocalServer.h"

namespace kardelo::server {

void RewardService::sendActions(const Session& session) const
{
    TypedArray actions;
    for (const Action& action : {REFILL, INVITATION_SENT, FRIEND_JOINED}) {
        actions.add(TypedObject{{"action_id", action.id},
                                {"desc", action.description},
                                {"chips", action.chips},
                                {"times", action.timesAllowed},
                                {"last_acted", 0.0},
                                {"ctr", 0}});
    }
    session.send("alluacts", {{"arractions", actions}});
}

} // namespace kardelo::server
