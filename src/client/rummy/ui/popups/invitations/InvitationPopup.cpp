/*
 * Ties three things to the life of a popup: a global flag that one is on screen, the timer's
 * ticks, and a single call of onClosing().
 */
#include "client/rummy/ui/popups/invitations/InvitationPopup.h"

#include "client/common/controllers/TimerManager.h"
#include "client/rummy/controllers/MainSoundManager.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/ui/utils/Widgets.h"

namespace kardelo {

InvitationPopup::InvitationPopup(const QString& linkageName, bool modal) : RummyPopup(bundled(linkageName), modal)
{
    // Without a clip the popup counts as closed from the start, so its close() leaves alone a flag
    // that another popup may have set.
    if (_display)
        GameData::get().isBuddyInvitePopupIsOnScreen = true;
    else
        _isOpen = false;
}

void InvitationPopup::close()
{
    if (std::exchange(_isOpen, false)) {
        GameData::get().isBuddyInvitePopupIsOnScreen = false;
        TimerManager::getInstance()->unregisterListener(this);
        onClosing();
    }
    RummyPopup::close();
}

void InvitationPopup::afterAnimComplete()
{
    RummyPopup::afterAnimComplete();
    // A close requested during the opening has already unregistered the listener, and registering
    // now would bring the ticks back.
    if (!_isOpen)
        return;
    _startTime = TimerManager::time();
    TimerManager::getInstance()->registerListener(this);
}

void InvitationPopup::closeOnTap(const QString& path, std::function<void()> action)
{
    onTap(path, this, [this, action = std::move(action)] {
        if (!_isOpen)
            return;
        playButtonSound();
        if (action)
            action();
        close();
    });
}

void InvitationPopup::showPictureOf(const QString& playerId)
{
    showPicture(_display->child<Sprite>("ProfilePicMc.imgHolder"), GameData::getFacebookPath(playerId),
                PictureSize::Natural);
}

} // namespace kardelo
