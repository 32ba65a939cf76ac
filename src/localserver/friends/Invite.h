#pragma once

#include "localserver/Commands.h"
#include "localserver/rooms/InvitationService.h"

namespace kardelo::server {

/// One player's invitation of another, in the words of the game: what the invitee is asked and the inviter is told.
class Invite {
public:
    static constexpr auto ADD_AS_BUDDY = "AddAsBuddy";
    static constexpr auto JOIN_NEW_GAME = "JoinNewGame";
    static constexpr auto JOIN_EXISTING_GAME = "JoinExistingGame";

    /// Takes both names from the players' records. Throws when the request names its own sender or nobody known.
    Invite(LocalServer& server, const Request& request, QString type);

    const QString& inviter() const { return _inviter; }
    const QString& invitee() const { return _invitee; }

    /// Asks the invitee and tells the inviter so. `details` go to both. For an invitee who has gone offline it expires
    /// at once.
    void send(int seconds, const TypedObject& details, InvitationService::OutcomeHandler onOutcome) const;
    /// Tells one of the two, if online, how it has ended.
    void report(const QString& playerId, const InvitationOutcome& outcome) const;

private:
    LocalServer& _server;
    QString _type;
    QString _inviter;
    QString _invitee;
    QString _inviterName;
    QString _inviteeName;
};

} // namespace kardelo::server
