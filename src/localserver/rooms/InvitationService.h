#pragma once

#include "localserver/rooms/Session.h"
#include "runtime/room/Invitation.h"

#include <map>

namespace kardelo::server {

using room::InvitationReply;

/// How an invitation has ended.
struct InvitationOutcome {
    int id = 0;
    QString inviter;
    QString invitee;
    InvitationReply reply = InvitationReply::Expired;
    /// What the invitee sent along; empty when it has expired.
    TypedObject parameters;
};

/// Carries invitations from one user to another and times them. Only the invitee can answer, and only once.
class InvitationService : public Service {
public:
    static constexpr int DEFAULT_SECONDS = 20;

    using OutcomeHandler = Callback<const InvitationOutcome&>;

    explicit InvitationService(LocalServer& server);

    /// Gives the invitation's id. The outcome comes exactly once; the invitation expires when either user goes.
    int invite(const Session& inviter, const Session& invitee, const TypedObject& parameters,
               OutcomeHandler onOutcome = {}, int seconds = DEFAULT_SECONDS);

    void loggedOut(Session& session) override;

private:
    struct Invitation {
        QString inviter;
        QString invitee;
        TypedObject description;
        OutcomeHandler onOutcome;
        bool isOpen = true;
    };

    void onReply(Session& session, const TypedObject& message);
    void finish(int id, InvitationReply reply, const TypedObject& parameters = {});

    std::map<int, Invitation> _invitations;
    int _lastId = 0;
};

} // namespace kardelo::server
