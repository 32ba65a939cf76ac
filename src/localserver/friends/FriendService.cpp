#include "localserver/friends/FriendService.h"

#include "localserver/LocalServer.h"
#include "localserver/rooms/BuddyService.h"
#include "localserver/web/WebServices.h"

namespace kardelo::server {

FriendService::FriendService(LocalServer& server) : Service(server)
{
    server.commands().on("cm.getappusers", {this, &FriendService::onOnlinePlayers});
    server.commands().on("lb.adddeffriends", {this, &FriendService::onSocialFriends});
    server.commands().on("cm.addbuddy", {this, &FriendService::onBuddyRequest});
}

void FriendService::onOnlinePlayers(const Request& request)
{
    // The answer is only a signal: the client takes the players from its buddy list.
    if (request.session->hasPlayerInfo)
        request.answer("RummyPlayers");
}

void FriendService::onSocialFriends(const Request& request)
{
    // Nobody is asked here, so the social network has to confirm each friendship.
    for (const TypedValue& entry : request.parameters.getArray("Friends")) {
        const QString id = entry.asObject().getText("FacebookID");
        if (server().web().graph().areFriends(request.playerId(), id))
            server().service<BuddyService>().makeBuddies(request.playerId(), id);
    }
}

void FriendService::onBuddyRequest(const Request& request)
{
    const Invite invite(server(), request, Invite::ADD_AS_BUDDY);
    BuddyService& buddies = server().service<BuddyService>();
    if (buddies.areBuddies(invite.inviter(), invite.invitee()))
        return invite.report(invite.inviter(), {.reply = InvitationReply::Accept});
    if (!_requests.emplace(invite.inviter(), invite.invitee()).second)
        return;

    // The invitee's list of friends keeps the request in the inviter's row.
    buddies.makeTemporaryBuddies(invite.inviter(), invite.invitee());
    invite.send(SECONDS_TO_ANSWER, {},
                {this, [this, invite](const InvitationOutcome& outcome) { onOutcome(invite, outcome); }});
}

void FriendService::onOutcome(const Invite& invite, InvitationOutcome outcome)
{
    _requests.erase({invite.inviter(), invite.invitee()});
    BuddyService& buddies = server().service<BuddyService>();
    // When two have asked each other, one acceptance settles both requests.
    if (buddies.areBuddies(invite.inviter(), invite.invitee()))
        outcome.reply = InvitationReply::Accept;

    invite.report(invite.inviter(), outcome);
    if (outcome.reply == InvitationReply::Accept)
        buddies.makeBuddies(invite.inviter(), invite.invitee());
    else if (outcome.reply == InvitationReply::Expired)
        invite.report(invite.invitee(), outcome);
}

} // namespace kardelo::server
