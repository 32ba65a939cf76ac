#pragma once

#include "client/rummy/ui/popups/invitations/InvitationPopup.h"

namespace kardelo {

namespace room {
struct InvitationEvent;
}

/// A toast at the table: a buddy request to answer, or news about one of the player's own. It dims nothing, holds no
/// other popup back, and goes after five seconds.
class InGameBuddyInvitePopup : public InvitationPopup {
public:
    /// The kind that shows the message. Any other is a request, and shows the name.
    static constexpr auto NOTIFICATION = "Notification";

    InGameBuddyInvitePopup(QString playerId, const QString& name, Ref<room::InvitationEvent> invitation,
                           const QString& message, const QString& kind = {});

    /// Shows a notification about a player at once.
    static void notify(const QString& playerId, const QString& name, const QString& message);

    void timerListener(Milliseconds time) override;

private:
    void playAnim() override;
    void playCloseAnim() override;

    void showNotification(const QString& name, const QString& message);
    void showRequest(const QString& name);
    void onAccept();
    void onDecline();

    QString _playerId;
    Ref<room::InvitationEvent> _invitation;
};

} // namespace kardelo
