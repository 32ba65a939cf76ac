/*
 * Keeps a log of rewarded actions and pays out the refill, the one action that a client can claim
 * here. The log has a row for each use, from which the count and the latest time are worked out
 * whenever they are needed. A claim ends with the balance and the updated list of actions.
 */
#include "localserver/economy/RewardService.h"

#include "localserver/LocalServer.h"
#include "localserver/players/PlayerService.h"

namespace kardelo::server {

RewardService::RewardService(LocalServer& server) : Service(server)
{
    server.database().run("CREATE TABLE IF NOT EXISTS rewarded_actions (player TEXT NOT NULL, action INTEGER NOT NULL, "
                          "time INTEGER NOT NULL)");
    server.commands().on("cm.uact", {this, &RewardService::onAction});
}

void RewardService::sendActions(const Session& session) const
{
    TypedArray actions;
    for (const Action& action : {REFILL, INVITATION_SENT, FRIEND_JOINED}) {
        const Use use = useOf(session.name(), action);
        actions.add(TypedObject{{"action_id", action.id},
                                {"desc", action.description},
                                {"chips", action.chips},
                                {"times", action.timesAllowed},
                                {"last_acted", double(use.lastTime)},
                                {"ctr", use.count}});
    }
    session.send("alluacts", {{"arractions", actions}});
}

RewardService::Use RewardService::useOf(const QString& id, const Action& action) const
{
    // An aggregate without GROUP BY gives one row even when nothing matches, so `rows[0]` exists;
    // `coalesce` turns the missing time into 0.
    const auto rows = server().database().run(
        "SELECT count(*), coalesce(max(time), 0) FROM rewarded_actions WHERE player = ? AND action = ?",
        {id, action.id});
    return {rows[0][0].toInt(), rows[0][1].toLongLong()};
}

void RewardService::onAction(const Request& request)
{
    if (request.parameters.getInt("action_id") != REFILL.id)
        throw Error("Only the refill can be claimed");

    const QString& id = request.playerId();
    // The refill fills up and does not add: 300 chips become 1000. With 1000 or more nothing
    // changes and no use is logged, but the answers below are still sent.
    if (server().players().get(id).chips < REFILL.chips) {
        // Checked before the new use is logged: after 999 uses one more is granted, after 1000
        // none.
        if (useOf(id, REFILL).count >= REFILL.timesAllowed)
            throw Error("The refills are used up");
        // The chips and the log entry are stored together, so no refill goes uncounted.
        server().database().transaction([&] {
            server().players().edit(id, [](PlayerRecord& player) { player.chips = REFILL.chips; });
            server().database().run("INSERT INTO rewarded_actions VALUES (?, ?, ?)", {id, REFILL.id, Clock::now()});
        });
    }
    server().service<PlayerService>().sendBalance(id);
    sendActions(*request.session);
}

} // namespace kardelo::server
