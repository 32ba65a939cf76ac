#pragma once

#include "client/rummy/ui/popups/invitations/InvitationPopup.h"

namespace kardelo {

namespace room {
struct InvitationEvent;
}

/// Puts a buddy request or an invitation to a game in front of the player in the lobby, for ten seconds.
class BuddyInvitePopup : public InvitationPopup {
public:
    /// The kind of a buddy request. The other two kinds are the game types of `InviteTypes`.
    static constexpr auto ADD_BUDDY = "AddBuddy";
    static constexpr qint64 CHIPS_TO_ACCEPT = 250;

    BuddyInvitePopup(QString inviterId, const QString& inviterName, Ref<room::InvitationEvent> invitation,
                     const QString& message, QString kind, int seatNumber = -1, QString roomName = {}, qint64 bet = 0);

    void timerListener(Milliseconds time) override;

private:
    void playAnim() override;
    void onClosing() override;

    void listenTo(const QString& button, void (BuddyInvitePopup::*action)());
    void onAccept();
    void onDecline();
    void onClose();
    void sendAcceptance();

    bool isToGame() const;
    bool canAfford() const;

    QString _inviterId;
    Ref<room::InvitationEvent> _invitation;
    QString _kind;
    int _seatNumber;
    QString _roomName;
    qint64 _bet;
    /// What is reported at the close; empty while nothing has happened.
    QString _analyticsName;
};

} // namespace kardelo
