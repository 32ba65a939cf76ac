/*
 * Shows an invitation to a game or a buddy request and answers it. A tap or the end of the waiting
 * time first records an analytics name, which `onClosing` reports. The answer goes to the server
 * through `SmartFoxClient`. Accepting a game first checks the chips, and any acceptance waits
 * until the gameplay is loaded, by which time the popup may already have closed.
 */
#include "client/rummy/ui/popups/invitations/BuddyInvitePopup.h"

#include "client/Global.h"
#include "client/rummy/assets/RummyAssets.h"
#include "client/rummy/controllers/GameplayGate.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/screens/lobby/tableslist/ChooseTablePopup.h"
#include "client/rummy/ui/utils/Widgets.h"
#include "runtime/display/PropertyTween.h"
#include "runtime/room/RoomEvents.h"

namespace kardelo {

namespace {

constexpr double LEFT = 30;
constexpr double SCALE = 1.3;
constexpr Milliseconds OPENING_TIME = 1000;
constexpr Milliseconds TIME_TO_ANSWER = 10'000;

} // namespace

BuddyInvitePopup::BuddyInvitePopup(QString inviterId, const QString& inviterName, Ref<room::InvitationEvent> invitation,
                                   const QString& message, QString kind, int seatNumber, QString roomName, qint64 bet)
    : InvitationPopup(RummyAssets::BUDDY_INVITE_POPUP),
      _inviterId(std::move(inviterId)),
      _invitation(std::move(invitation)),
      _kind(std::move(kind)),
      _seatNumber(seatNumber),
      _roomName(std::move(roomName)),
      _bet(bet)
{
    listenTo("accept_btn", &BuddyInvitePopup::onAccept);
    listenTo("decline_btn", &BuddyInvitePopup::onDecline);
    listenTo("close_btn", &BuddyInvitePopup::onClose);
    // Uses the member, because the parameter has been moved from.
    showPictureOf(_inviterId);
    _display->child<MovieClip>("time_mc")->gotoAndStop(1);
    setPosition(LEFT, 0);
    scaleBy(SCALE);
    centerAcrossWhenShown();
    showText(_display->child<TextField>("msg_txt"), inviterName + ' ' + message, NameSpan::atStart(inviterName));
    localise("accept_btn", "accept_btn_label");
    localise("decline_btn", "decline_btn_label");
}

void BuddyInvitePopup::timerListener(Milliseconds time)
{
    // After 2500 ms the share is 0.25, which on a bar of 40 frames shows frame 10. At exactly ten
    // seconds the bar stands on its last frame; the invitation expires with the first call after
    // that.
    const double share = double(time - _startTime) / TIME_TO_ANSWER;
    if (share <= 1) {
        const auto bar = _display->child<MovieClip>("time_mc");
        return bar->gotoAndStop(int(share * bar->totalFrames()));
    }
    // The server tells the inviter.
    _analyticsName = isToGame() ? _kind + "_Expired" : "AddBuddy_expired";
    close();
}

void BuddyInvitePopup::playAnim()
{
    PropertyTween::start(this, OPENING_TIME, {.y = 0, .onComplete = {this, &BuddyInvitePopup::afterAnimComplete}});
}

// An empty name means that neither a button nor the timer closed the popup, and then nothing is
// reported.
void BuddyInvitePopup::onClosing()
{
    if (!_analyticsName.isEmpty())
        KontagentManager::playerEvent(_analyticsName, _inviterId);
}

void BuddyInvitePopup::listenTo(const QString& button, void (BuddyInvitePopup::*action)())
{
    // The lambda copies the button's name and the action, as it outlives this call. The analytics
    // name is the kind followed by the button, so it ends in "_accept_btn" for an acceptance, and
    // it is recorded before the action runs.
    closeOnTap(button, [=, this] {
        _analyticsName = _kind + '_' + button;
        (this->*action)();
    });
}

void BuddyInvitePopup::onAccept()
{
    if (isToGame()) {
        Communicator::getInstance()->sendRequest(OpenGraphFacebookRequest("ChallengeAccepted"));
        // Too few chips turn the acceptance into a refusal, and the return keeps the seat and the
        // loading below from being touched. A buddy request skips this check.
        if (!canAfford()) {
            SmartFoxClient::getInstance()->onBuddyRequestRefused(_invitation);
            SFSEventsHandler::getInstance()->dispatchEvent(
                InsufficientBalanceEvent(localised("messages.INSUFFICIENT_BALANCE_JOIN")));
            return;
        }
    }
    // Both values are stored before the acceptance can be sent, so they are in place when the
    // server reacts to it.
    GameData::get().isGamePlayFromOnlineList = true;
    GameData::get().invitedSeatNo = _seatNumber;
    // The callback holds the popup, because `sendAcceptance` still needs its invitation, seat and
    // room after it has closed.
    GameplayGate::whenLoaded(Callback<>(this, &BuddyInvitePopup::sendAcceptance).holdingOwner());
}

void BuddyInvitePopup::onDecline()
{
    // The refusal of a game also passes the kind of invitation; that of a buddy request leaves it
    // out.
    if (isToGame())
        SmartFoxClient::getInstance()->onBuddyRequestRefused(_invitation, false, _inviterId, _kind, false);
    else
        SmartFoxClient::getInstance()->onBuddyRequestRefused(_invitation, true, _inviterId);
}

void BuddyInvitePopup::onClose()
{
    // A buddy request stays open, and can still be answered from the list of friends.
    if (isToGame())
        onDecline();
}

void BuddyInvitePopup::sendAcceptance()
{
    ChooseTablePopup::closePopup();
    SmartFoxClient::getInstance()->onBuddyRequestAccepted(_invitation, _kind, _seatNumber, _roomName);
}

// A kind other than these two is treated as a buddy request throughout this class.
bool BuddyInvitePopup::isToGame() const
{
    return _kind == InviteTypes::JOIN_NEW_GAME || _kind == InviteTypes::JOIN_EXISTING_GAME;
}

// The minimum applies to either kind of game, the bet only to one that already exists. A player
// who has the minimum but less than the bet can accept a new game, yet not join the existing one.
bool BuddyInvitePopup::canAfford() const
{
    const qint64 chips = Global::player()->Chips();
    return chips >= CHIPS_TO_ACCEPT && (_kind != InviteTypes::JOIN_EXISTING_GAME || chips >= _bet);
}

} // namespace kardelo
