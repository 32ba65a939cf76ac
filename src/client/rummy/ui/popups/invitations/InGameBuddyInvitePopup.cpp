/*
 * Shows one of two faces of the same clip, a request with buttons or a notification with a
 * message, and hides the other. The end of the fade in starts the ticks, and either a late enough
 * tick or a tap on a button leads to close(). An answer to a request is sent and reported as a
 * player event before the popup closes.
 */
#include "client/rummy/ui/popups/invitations/InGameBuddyInvitePopup.h"

#include "client/common/controllers/PopupController.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/PropertyTween.h"
#include "runtime/room/RoomEvents.h"

namespace kardelo {

namespace {

constexpr double SCALE = 1.5;
constexpr double FADED_ALPHA = 0.4;
constexpr Milliseconds FADE_TIME = 400;
constexpr Milliseconds TIME_SHOWN = 5000;
constexpr Color NAME_COLOR = 0xFFFFD5;

} // namespace

InGameBuddyInvitePopup::InGameBuddyInvitePopup(QString playerId, const QString& name,
                                               Ref<room::InvitationEvent> invitation, const QString& message,
                                               const QString& kind)
    : InvitationPopup(RummyAssets::IN_GAME_BUDDY_INVITE_NOTIFICATION_POPUP, false),
      _playerId(std::move(playerId)),
      _invitation(std::move(invitation))
{
    // Set ahead of the early return, so that it holds even for a popup that has no clip.
    _nonBlocker = true;
    if (!_display)
        return;

    const bool isNotification = kind == NOTIFICATION;
    _display->child("notification_mc")->setVisible(isNotification);
    _display->child("addBuddy_mc")->setVisible(!isNotification);
    if (isNotification)
        showNotification(name, message);
    else
        showRequest(name);
    showPictureOf(_playerId);
    scaleBy(SCALE);
    placeAtScreenCenter();
    if (_display->findChild("buddy_invite_title"))
        localise("buddy_invite_title", "buddy_invite_title");
}

void InGameBuddyInvitePopup::notify(const QString& playerId, const QString& name, const QString& message)
{
    // A notification has nothing to answer, hence the null invitation.
    PopupController::getInstance()->add(make<InGameBuddyInvitePopup>(playerId, name, nullptr, message, NOTIFICATION),
                                        true);
}

void InGameBuddyInvitePopup::timerListener(Milliseconds time)
{
    // _startTime is taken when the fade in has ended, so those 400 ms do not count. The comparison
    // is strict: a tick at exactly 5000 ms leaves the toast up, and the next one closes it.
    if (time - _startTime > TIME_SHOWN)
        close();
}

void InGameBuddyInvitePopup::playAnim()
{
    setAlpha(FADED_ALPHA);
    // The call at the end is what gets the popup ticked; without it the toast would never time
    // out.
    PropertyTween::start(this, FADE_TIME,
                         {.alpha = 1, .onComplete = {this, &InGameBuddyInvitePopup::afterAnimComplete}});
}

void InGameBuddyInvitePopup::playCloseAnim()
{
    PropertyTween::start(this, FADE_TIME,
                         {.alpha = FADED_ALPHA, .onComplete = {this, &InGameBuddyInvitePopup::skipCloseAnim}});
}

void InGameBuddyInvitePopup::showNotification(const QString& name, const QString& message)
{
    const auto locale = LocaleManager::getInstance();
    const auto field = _display->child<TextField>("notification_mc.msg_txt");
    showText(field, message);
    // The span marks the name's place within the message. With an empty one the message keeps a
    // single format.
    if (const NameSpan span = NameSpan::of(name, message); !span.isEmpty())
        field->setTextFormat(locale->getEngFormat().merged({.color = NAME_COLOR, .bold = true}), span.start, span.end);
    onTap("notification_mc.close_btn", this, &InGameBuddyInvitePopup::close);
}

void InGameBuddyInvitePopup::showRequest(const QString& name)
{
    const auto field = _display->child<TextField>("addBuddy_mc.msg_txt");
    field->setText(name);
    LocaleManager::getInstance()->setEngFormat(field);
    closeOnTap("addBuddy_mc.accept_btn", [this] { onAccept(); });
    closeOnTap("addBuddy_mc.decline_btn", [this] { onDecline(); });
    closeOnTap("addBuddy_mc.close_btn");
}

void InGameBuddyInvitePopup::onAccept()
{
    // Reached only from a request's button, so the null invitation that notify() passes does not
    // get here.
    SmartFoxClient::getInstance()->onBuddyRequestAccepted(_invitation);
    KontagentManager::playerEvent("AddBuddy_accept_btn", _playerId);
}

void InGameBuddyInvitePopup::onDecline()
{
    SmartFoxClient::getInstance()->onBuddyRequestRefused(_invitation, false, _playerId, {}, false);
    KontagentManager::playerEvent("AddBuddy_decline_btn", _playerId);
}

} // namespace kardelo
