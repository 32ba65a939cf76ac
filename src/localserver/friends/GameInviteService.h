#pragma once

#include "localserver/friends/Invite.h"

namespace kardelo::server {

class Table;

/// Challenges of a buddy to a new game, and invitations to a free seat.
///
/// A client loads the table's art when it challenges or accepts, and drops it when it leaves a room. So only those
/// two are ever called to a table, and only when they have been in no room since.
class GameInviteService : public Service {
public:
    /// The client's popup stays for eleven seconds, and then it may still have the table's art to load.
    static constexpr int SECONDS_TO_ANSWER = 13;

    explicit GameInviteService(LocalServer& server);

    void leftRoom(Session& session, ServerRoom&) override { _challenges.erase(session.name()); }
    void loggedOut(Session& session) override { _challenges.erase(session.name()); }

private:
    void onGameInvite(const Request& request);
    void challenge(const Invite& invite);
    void onChallengeOutcome(const Invite& invite, const InvitationOutcome& outcome);
    void offerSeat(const Invite& invite, int seat);
    void onSeatOutcome(const Invite& invite, const QString& roomName, int seat, const InvitationOutcome& outcome);

    /// The highest bet of a challenge that the player can pay; 0 for none.
    int affordableBet(const QString& playerId) const;

    /// By challenger: whom they have challenged last and are still waiting for.
    std::map<QString, QString> _challenges;
};

} // namespace kardelo::server
