/*
 * Records whom a player has invited and pays for it in two steps. An invitation request adds a row
 * for each friend who is not yet a player, and pays for the rows gained up to a limit. When a
 * friend joins, the matching rows are marked and their senders paid. The primary key on sender and
 * invitee keeps a repeated invitation from counting twice, and `hasJoined` does the same for
 * joining.
 */
#include "localserver/friends/ReferralService.h"

#include "localserver/LocalServer.h"
#include "localserver/economy/RewardService.h"
#include "localserver/players/PlayerService.h"
#include "localserver/players/ProgressService.h"
#include "localserver/web/WebServices.h"

namespace kardelo::server {

namespace {

struct Milestone {
    int invitedCount;
    int achievement;
};
constexpr std::array<Milestone, 3> MILESTONES{
    {{5, achievement::FIVE_INVITED}, {10, achievement::TEN_INVITED}, {15, achievement::FIFTEEN_INVITED}}};

} // namespace

ReferralService::ReferralService(LocalServer& server) : Service(server)
{
    server.database().run("CREATE TABLE IF NOT EXISTS referrals (request TEXT, sender TEXT, invitee TEXT, "
                          "hasJoined INTEGER DEFAULT 0, PRIMARY KEY (sender, invitee))");
    server.commands().on("cm.invitereq", {this, &ReferralService::onInvitationsSent});
    server.commands().on("cm.invjoin", {this, &ReferralService::onJoined});
}

void ReferralService::onInvitationsSent(const Request& request)
{
    const QString& sender = request.playerId();
    const QString requestId = request.parameters.getText("RequestID");
    // Must be taken before the inserts, because the bonus is worked out from the growth.
    const int countBefore = invitedCount(sender);
    int bonus = 0;
    // The rows and their pay are stored together, so a failure cannot leave friends counted but
    // unpaid.
    server().database().transaction([&] {
        // The list also holds the request's own id, and the receivers of gifts, who play already.
        for (const QString& invitee : request.parameters.getText("InvitedID").split(',')) {
            if (server().web().graph().areFriends(sender, invitee) && !server().players().find(invitee)) {
                // A pair that is already there stays as it was, `hasJoined` included, and does not
                // raise the count.
                server().database().run("INSERT OR IGNORE INTO referrals (request, sender, invitee) VALUES (?, ?, ?)",
                                        {requestId, sender, invitee});
            }
        }
        constexpr RewardService::Action REWARD = RewardService::INVITATION_SENT;
        // Only rows below the limit pay. Were it 20, going from 18 to 23 would pay for 20 - 18 =
        // 2, and going on from 23 would give a negative number, which becomes 0.
        bonus = std::max(std::min(invitedCount(sender), REWARD.timesAllowed) - countBefore, 0) * REWARD.chips;
        server().players().addChips(sender, bonus);
    });
    if (bonus == 0)
        return;

    request.answer("InviteBonus", {{"Chips", int(server().players().get(sender).chips)}, {"Bonus", bonus}});
    // One request can pass several milestones: going from 4 to 11 reaches both 5 and 10. Those
    // reached earlier are unlocked again too.
    for (const Milestone& milestone : MILESTONES) {
        if (invitedCount(sender) >= milestone.invitedCount)
            server().service<ProgressService>().unlock(sender, milestone.achievement);
    }
}

void ReferralService::onJoined(const Request& request)
{
    Database& database = server().database();
    const QVariantList key{request.parameters.getText("RequestIDs"), request.playerId()};
    // Rows already marked are left out, so a repeated join request finds nothing to pay.
    for (const auto& row :
         database.run("SELECT sender FROM referrals WHERE request = ? AND invitee = ? AND NOT hasJoined", key)) {
        const QString sender = row[0].toString();
        // The mark and the pay stand or fall together, separately for each sender.
        database.transaction([&] {
            database.run("UPDATE referrals SET hasJoined = 1 WHERE sender = ? AND invitee = ?",
                         {sender, request.playerId()});
            server().players().addChips(sender, RewardService::FRIEND_JOINED.chips);
        });
        // Sent after the transaction, so that the balance shown is the one stored.
        server().service<PlayerService>().sendBalance(sender);
    }
}

int ReferralService::invitedCount(const QString& sender) const
{
    return server().database().run("SELECT COUNT(*) FROM referrals WHERE sender = ?", {sender})[0][0].toInt();
}

} // namespace kardelo::server
