/*
 * Delivers invitations, and closes each by a reply, by its timer or by the logout of either user.
 * The three ways meet in one method that lets only the first through, informs the inviter and
 * calls the outcome handler. A closed invitation stays in the map for a while, so that replies to
 * it can be told apart from replies to unknown ids.
 */
#include "localserver/rooms/InvitationService.h"

#include "localserver/LocalServer.h"
#include "runtime/room/Operations.h"

namespace kardelo::server {

namespace operation = room::operation;

namespace {

/// An invitation is remembered for so long after its time, so that a late reply can be told what it has missed.
constexpr Milliseconds MEMORY = 60'000;

const char* wireName(InvitationReply reply)
{
    // The reply's numeric value is the index, so the order here must match the enumeration.
    constexpr std::array NAMES{"accepted", "refused", "expired"};
    return NAMES[int(reply)];
}

} // namespace

InvitationService::InvitationService(LocalServer& server) : Service(server)
{
    server.rooms().onOperation(operation::INVITATION_REPLY, {this, &InvitationService::onReply});
}

int InvitationService::invite(const Session& inviter, const Session& invitee, const TypedObject& parameters,
                              OutcomeHandler onOutcome, int seconds)
{
    const int id = ++_lastId;
    const TypedObject description{{"id", id},
                                  {"inviter", inviter.describe()},
                                  {"invitee", invitee.describe()},
                                  {"seconds", seconds},
                                  {"parameters", parameters}};
    _invitations[id] = {inviter.name(), invitee.name(), description, std::move(onOutcome)};
    invitee.post(operation::INVITATION, {{"invitation", description}});

    const Milliseconds time = seconds * Milliseconds(1000);
    // Neither timer is cancelled by a reply. With the default 20 seconds, expiry runs at 20,000 ms
    // and does nothing if the invitation is closed; the entry is erased at 80,000 ms, which must
    // come later because finish() requires it.
    callLater(time, {this, [this, id] { finish(id, InvitationReply::Expired); }});
    callLater(time + MEMORY, {this, [this, id] { _invitations.erase(id); }});
    return id;
}

void InvitationService::loggedOut(Session& session)
{
    // finish() closes entries without erasing them, so the loop's iterator stays valid.
    for (const auto& [id, invitation] : _invitations) {
        if (invitation.inviter == session.name() || invitation.invitee == session.name())
            finish(id, InvitationReply::Expired);
    }
}

void InvitationService::onReply(Session& session, const TypedObject& message)
{
    const int id = message.getInt("id");
    const auto found = _invitations.find(id);
    // Someone else's invitation gets the same answer as one that does not exist.
    if (found == _invitations.end() || found->second.invitee != session.name())
        return session.post(operation::INVITATION_ERROR, {{"reason", "You have no such invitation"}});
    if (!found->second.isOpen) {
        return session.post(operation::INVITATION_ERROR,
                            {{"reason", "The invitation is over"}, {"invitation", found->second.description}});
    }
    finish(id, message.getBool("accepted") ? InvitationReply::Accept : InvitationReply::Refuse,
           message.getObject("parameters"));
}

void InvitationService::finish(int id, InvitationReply reply, const TypedObject& parameters)
{
    Invitation& invitation = _invitations.at(id);
    // Closing comes before the notifications, so a second call, even from within the outcome
    // handler, has no effect.
    if (!std::exchange(invitation.isOpen, false))
        return;
    // The inviter may have gone; the handler is called all the same.
    if (const Ref<Session> inviter = server().rooms().session(invitation.inviter))
        inviter->post(operation::INVITATION_REPLY,
                      {{"invitation", invitation.description}, {"reply", wireName(reply)}});
    invitation.onOutcome({id, invitation.inviter, invitation.invitee, reply, parameters});
}

} // namespace kardelo::server
