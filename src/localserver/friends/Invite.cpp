/*
 * Carries an invitation from the client's request to the messages that both players see. The
 * constructor settles who is meant, `send` passes the question to `InvitationService` and confirms
 * it to the inviter, and `report` puts the reply into the client's words. Ids and names are held
 * as copies, so outcome handlers can capture the object by value, but the server is held by
 * reference and must outlive it.
 */
#include "localserver/friends/Invite.h"

#include "localserver/LocalServer.h"

namespace kardelo::server {

// The names are looked up through `_inviter` and `_invitee`, so those two must stay declared
// before them.
Invite::Invite(LocalServer& server, const Request& request, QString type)
    : _server(server),
      _type(std::move(type)),
      _inviter(request.playerId()),
      _invitee(request.parameters.getText("FacebookID")),
      _inviterName(server.players().get(_inviter).name),
      _inviteeName(server.players().get(_invitee).name)
{
    if (_inviter == _invitee)
        throw Error("Nobody can invite themselves");
}

void Invite::send(int seconds, const TypedObject& details, InvitationService::OutcomeHandler onOutcome) const
{
    const Ref<Session> inviter = _server.rooms().session(_inviter);
    const Ref<Session> invitee = _server.rooms().session(_invitee);
    // The handler runs before `send` returns, so callers must have their state ready first. The
    // inviter gets no "InviteSuccess" in this case.
    if (!invitee)
        return onOutcome({.inviter = _inviter, .invitee = _invitee});

    TypedObject values = details;
    values.put("InviteType", _type);
    values.put("Sender", _inviter);
    values.put("InviterNickName", _inviterName);
    values.put("InviteeNickName", _inviteeName);
    const int id =
        _server.service<InvitationService>().invite(*inviter, *invitee, values, std::move(onOutcome), seconds);
    // The id exists only after `invite` has returned, so it can be added only here, for the
    // confirmation.
    values.put("InvitationID", id);
    values.put("InviteeFBID", _invitee);
    inviter->send("InviteSuccess", values);
}

void Invite::report(const QString& playerId, const InvitationOutcome& outcome) const
{
    // Indexed by the reply's numeric value, so the order must follow `InvitationReply`.
    constexpr std::array RESPONSE_TYPES{"Accepted", "Refused", "Expired"};
    const bool isAutoRefused = outcome.reply == InvitationReply::Refuse &&
                               outcome.parameters.hasValue("IsAutoRefused") &&
                               outcome.parameters.get("IsAutoRefused") == TypedValue(true);
    _server.rooms().send(playerId, "InvitationResponse",
                         {{"InviteType", _type},
                          {"InvitationID", outcome.id},
                          {"Inviter", _inviter},
                          {"Invitee", _invitee},
                          {"InviteeName", _inviteeName},
                          {"ResponseType", RESPONSE_TYPES[int(outcome.reply)]},
                          {"IsAutoRefused", isAutoRefused}});
}

} // namespace kardelo::server
