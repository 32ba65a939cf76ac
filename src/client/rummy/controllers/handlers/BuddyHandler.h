#pragma once

#include "client/rummy/controllers/handlers/GameScreenConcern.h"
#include "client/rummy/events/BuddyEvents.h"

namespace kardelo {

class InviteCountDown;
class LobbyScreenMobile;

/// Presents the invitations of other players, tells how the player's own have fared, and announces new buddies.
///
/// BuddyHandler.cpp has what comes from others, BuddyHandlerOutcomes.cpp the player's own invitations.
class BuddyHandler : public GameScreenConcern {
public:
    BuddyHandler();

private:
    using Outcome = UpdateAddBuddyButtonEvent;

    /// Hears an event once popups can be made, which during start-up is later than it came.
    template<class E>
    void listenWhenReady(const QString& type, void (BuddyHandler::*handler)(const E&));

    void onBuddyRequest(const AddBuddyRequestEvent& event);
    void onGameInvitation(const JoinNewGameEvent& event);
    void onInvitationError(const BuddyInvitationError& event);
    void onOnlinePlayers(const AppUsersLoadedEvent& event);
    void onBuddyItem(const UpdateOnlineBuddyItem& event);
    void onRoomJoin();

    void onInviteSent(const InvitedSuccessEvent& event);
    void onOutcome(const Outcome& event);
    void onBusy(const Outcome& event, const QString& name);
    void onChallengeOutcome(const Outcome& event, const QString& name);
    void onSeatOutcome(const Outcome& event, const QString& name);
    void onBuddyRequestRefused(const Outcome& event, const QString& name);
    void onBuddyRequestExpired(const Outcome& event);
    void tellAtTable(const QString& inviteeId, const QString& name, const QString& text);
    static void freeOfferedSeat(const Outcome& event);

    /// `key` is that of a text which names the invitee.
    void openCountDown(int count, const QString& name, const QString& reason, const QString& key);
    void onCountDownClosed();

    /// A general notice with a player's name in it.
    static void showNotice(const QString& text, const QString& name);
    static void playInvitationSound();
    static Ref<LobbyScreenMobile> lobby();

    /// The count-down that was opened last, and whether entering a room closes it.
    Ref<InviteCountDown> inviteCountDown;
    bool isCountDownRunning = false;
};

} // namespace kardelo
