/*
 * Handles a single invitation command in two ways: without a seat number it challenges a buddy to
 * a new table, with one it offers a seat at the inviter's own table. Both ways send an `Invite`
 * and end in an outcome handler. The players may have moved or spent chips in the meantime, so the
 * handlers check them again before calling anybody to a table. An open challenge is remembered in
 * `_challenges`, while an offered seat is noted at the table itself through `expect`.
 */
#include "localserver/friends/GameInviteService.h"

#include "localserver/LocalServer.h"
#include "localserver/rooms/BuddyService.h"
#include "localserver/tables/TableService.h"

namespace kardelo::server {

namespace {

/// Highest first. The lowest is what a client asks of a challenger.
constexpr std::array CHALLENGE_BETS{250, 100, 50, 25};

} // namespace

GameInviteService::GameInviteService(LocalServer& server) : Service(server)
{
    server.commands().on("cm.gameinvite", {this, &GameInviteService::onGameInvite});
}

void GameInviteService::onGameInvite(const Request& request)
{
    const int seat = request.parameters.getInt("SeatNo");
    const Invite invite(server(), request, seat == NO_SEAT ? Invite::JOIN_NEW_GAME : Invite::JOIN_EXISTING_GAME);
    if (!server().service<BuddyService>().areBuddies(invite.inviter(), invite.invitee()))
        throw Error("Only a buddy can be invited to a game");
    if (seat == NO_SEAT)
        challenge(invite);
    else
        offerSeat(invite, seat);
}

void GameInviteService::challenge(const Invite& invite)
{
    const RoomService& rooms = server().rooms();
    if (!rooms.isInLobby(invite.inviter()))
        throw Error("A challenge is made from the lobby");
    // Below the lowest bet no table could be opened: 24 chips give 0 here, 25 give a bet of 25.
    if (affordableBet(invite.inviter()) == 0)
        return rooms.send(invite.inviter(), "InsufficientChips");
    // Stored before sending, because for an offline invitee the outcome handler runs inside
    // `send`. A second challenge overwrites the first: after challenging B and then C, only C's
    // acceptance still matches.
    _challenges[invite.inviter()] = invite.invitee();
    invite.send(SECONDS_TO_ANSWER, {},
                {this, [this, invite](const InvitationOutcome& outcome) { onChallengeOutcome(invite, outcome); }});
}

void GameInviteService::onChallengeOutcome(const Invite& invite, const InvitationOutcome& outcome)
{
    const RoomService& rooms = server().rooms();
    invite.report(invite.inviter(), outcome);
    if (outcome.reply != InvitationReply::Accept)
        return;

    const auto open = _challenges.find(invite.inviter());
    const bool isWaiting =
        open != _challenges.end() && open->second == invite.invitee() && rooms.isInLobby(invite.inviter());
    // The poorer of the two sets the bet: 300 and 60 chips afford 250 and 50, so the table opens
    // at 50. Both balances are read anew, as they may have changed since the challenge.
    const int bet = std::min(affordableBet(invite.inviter()), affordableBet(invite.invitee()));
    if (!isWaiting || !rooms.isInLobby(invite.invitee()) || bet == 0)
        return rooms.send(invite.invitee(), "Error");
    // `open` is a valid iterator here, because `isWaiting` requires it. The invitee's own
    // challenge goes too, so that somebody accepting it later cannot call them away from this
    // table.
    _challenges.erase(open);
    _challenges.erase(invite.invitee());
    server().service<TableService>().openFor({invite.inviter(), invite.invitee()}, {.bet = bet});
}

void GameInviteService::offerSeat(const Invite& invite, int seat)
{
    const Ref<Table> table = server().service<TableService>().tableOf(invite.inviter());
    if (!table || table->company().seatOf(invite.inviter()) == NO_SEAT)
        throw Error("Only a seated player can offer a seat");
    if (!table->expect(invite.invitee(), seat))
        throw Error("That seat is not free");

    // The handler keeps only the name and looks the table up again, since the table may be gone
    // when the reply comes.
    const QString roomName = table->name();
    invite.send(
        SECONDS_TO_ANSWER, {{"SeatNo", seat}, {"RoomName", roomName}, {"BetAmount", table->stakes().bet}},
        {this, [=, this](const InvitationOutcome& outcome) { onSeatOutcome(invite, roomName, seat, outcome); }});
}

/// The room and the seat are those that were offered, whichever the reply names.
void GameInviteService::onSeatOutcome(const Invite& invite, const QString& roomName, int seat,
                                      const InvitationOutcome& outcome)
{
    const RoomService& rooms = server().rooms();
    invite.report(invite.inviter(), outcome);
    const Ref<Table> table = server().service<TableService>().tableNamed(roomName);
    const bool isAccepted = outcome.reply == InvitationReply::Accept;
    // `expect` stands last, so the seat is asked for again only when the invitee has accepted and
    // can still come.
    if (isAccepted && table && rooms.isInLobby(invite.invitee()) && table->expect(invite.invitee(), seat))
        return rooms.send(invite.invitee(), "RoomCreated", {{"RoomID", roomName}});

    // Reached after a refusal, an expiry or an acceptance that can no longer be met. The table
    // must then stop waiting for this player.
    if (table)
        table->stopExpecting(invite.invitee());
    if (isAccepted)
        rooms.send(invite.invitee(), "Error");
}

int GameInviteService::affordableBet(const QString& playerId) const
{
    const qint64 chips = server().players().get(playerId).chips;
    // The first match is the highest bet only because the list descends: 120 chips pass over 250
    // and stop at 100.
    const auto bet = std::ranges::find_if(CHALLENGE_BETS, [&](int candidate) { return candidate <= chips; });
    return bet == CHALLENGE_BETS.end() ? 0 : *bet;
}

} // namespace kardelo::server
