#pragma once

#include "client/rummy/ui/popups/invitations/InvitationPopup.h"

namespace kardelo {

/// Tells how an invitation of the player's is faring. It counts down to 0 and closes a second later.
class InviteCountDown : public InvitationPopup {
public:
    InviteCountDown(int count, QString inviteeNickName, QString reasonType = {}, QString message = {},
                    NameSpan nameSpan = {});

    void CloseMe() { close(); }
    void timerListener(Milliseconds time) override;

private:
    void afterAnimComplete() override;
    void onClosing() override { _count = -1; }
    void showCount();
    void showMessage(NameSpan nameSpan);

    int _count;
    QString _inviteeNickName;
    QString _reasonType;
    QString _msgToShow;
    Milliseconds _lastUpdateTime = -1;
};

} // namespace kardelo
