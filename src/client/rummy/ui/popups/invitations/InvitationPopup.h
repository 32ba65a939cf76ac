#pragma once

#include "client/common/interfaces/ITimerListener.h"
#include "client/rummy/ui/popups/RummyPopup.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

/// The base of the popups about invitations. Each keeps other invitations away for as long as it is up, is ticked
/// once it has opened, and ends only once, however it is closed.
class InvitationPopup : public RummyPopup, public ITimerListener {
public:
    void close() final;
    /// False from the first request to close, even if that has to wait for the opening.
    bool isOpen() const { return _isOpen; }

protected:
    explicit InvitationPopup(const QString& linkageName, bool modal = true);

    void afterAnimComplete() override;
    /// Is called at the first request to close.
    virtual void onClosing() {}

    /// Plays the button sound, runs `action` and closes. Only the first tap on any such button counts.
    void closeOnTap(const QString& path, std::function<void()> action = {});
    /// Loads a player's picture into the clip's `ProfilePicMc`.
    void showPictureOf(const QString& playerId);

    /// The time of the last tick before the popup had opened.
    Milliseconds _startTime = -1;

private:
    bool _isOpen = true;
};

} // namespace kardelo
