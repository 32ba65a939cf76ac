/*
 * Follows the player's own invitations from sending to answer. onInviteSent() shows that an
 * invitation is waiting, and onOutcome() later sends the answer to a method chosen by the kind of
 * invitation, with automatic refusals handled first. Notices take the form of a count-down, a
 * general popup or an in-game message, depending on the kind and on whether the player is at a
 * table. The latest count-down stays in inviteCountDown so that an answer can close it, while
 * invitedFBIDList and the seats are released when an invitation fails.
 */
#include "client/rummy/controllers/handlers/BuddyHandler.h"

#include "client/Global.h"
#include "client/common/controllers/PopupController.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/externals/KontagentManager.h"
#include "client/rummy/externals/sfs/SmartFoxClient.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/popups/invitations/InGameBuddyInvitePopup.h"
#include "client/rummy/ui/popups/invitations/InviteCountDown.h"
#include "client/rummy/ui/screens/game/GameScreen.h"
#include "client/rummy/ui/screens/lobby/LobbyScreenMobile.h"

namespace kardelo {

namespace {

constexpr auto SENT = "InviteSentSuccess";
constexpr auto REFUSED = "Refused";
constexpr auto EXPIRED = "Expired";

// Used for plain notices, while a challenge to a new game waits for a count of 10.
constexpr int SHORT_COUNT = 1;
constexpr int CHALLENGE_COUNT = 10;
constexpr int LONGEST_NAME = 10;

QString naming(const QString& key, const QString& name)
{
    return LocaleManager::getInstance()->getComposedString(key, name);
}

QString shortInviteeName(const UpdateAddBuddyButtonEvent& event)
{
    // The nickname from the buddy list stands in when the event carries no name. A name of 10
    // characters stays whole; one of 12 is cut to its first 10 and three dots.
    const QString name =
        event.Name().isEmpty() ? SmartFoxClient::getInstance()->getBuddyNickName(event.InviteeFBID()) : event.Name();
    return name.size() > LONGEST_NAME ? name.left(LONGEST_NAME) + "..." : name;
}

/// The key of the notice about an invitation to a game; empty when it was accepted.
QString gameNoticeKey(const QString& response)
{
    // Any response other than these two gives an empty key, which the callers take to mean that
    // there is nothing to tell.
    return response == REFUSED ? "game_invite_declined" : response == EXPIRED ? "game_invite_expired" : "";
}

/// The invitee can be invited again.
void dropInvitee(const UpdateAddBuddyButtonEvent& event)
{
    GameData::get().invitedFBIDList.removeOne(event.InviteeFBID());
}

} // namespace

void BuddyHandler::onInviteSent(const InvitedSuccessEvent& event)
{
    constexpr auto WAITING = "waiting_buddy_accept";
    const QString& type = event.InviteType();
    const QString& name = event.InviteeNickName();
    if (type == InviteTypes::JOIN_EXISTING_GAME) {
        // The seat remembers the invitation's ID, by which freeOfferedSeat() refers to it if the
        // invitation fails.
        if (screen())
            screen()->updateInvitedIDForPlayerSeat(event.InviteSeatNo(), event.InvitationID());
        openCountDown(SHORT_COUNT, name, SENT, WAITING);
    } else if (type == InviteTypes::ADD_AS_BUDDY && screen()) {
        playInvitationSound();
        InGameBuddyInvitePopup::notify(event.InviteeFBID(), name, naming(WAITING, name));
    } else if (type == InviteTypes::ADD_AS_BUDDY || type == InviteTypes::JOIN_NEW_GAME) {
        // A buddy request gets here only away from the table, as the branch above takes it
        // otherwise. Marking the count-down as running lets onRoomJoin() close it.
        openCountDown(type == InviteTypes::JOIN_NEW_GAME ? CHALLENGE_COUNT : SHORT_COUNT, name, SENT, WAITING);
        isCountDownRunning = true;
    }
}

void BuddyHandler::onOutcome(const Outcome& event)
{
    const QString name = shortInviteeName(event);
    const QString& type = event.InviteType();
    // Comes before the kinds are told apart, since an automatic refusal gets the same busy notice
    // for each of them.
    if (event.IsAutoRefused())
        onBusy(event, name);
    else if (type == InviteTypes::JOIN_NEW_GAME)
        onChallengeOutcome(event, name);
    else if (type == InviteTypes::JOIN_EXISTING_GAME)
        onSeatOutcome(event, name);
    else if (type == InviteTypes::ADD_AS_BUDDY && event.ResponseType() == REFUSED)
        onBuddyRequestRefused(event, name);
    else if (type == InviteTypes::ADD_AS_BUDDY && event.ResponseType() == EXPIRED)
        onBuddyRequestExpired(event);
    // Reached for every outcome, including those that show nothing, such as a buddy request
    // answered with neither a refusal nor an expiry.
    KontagentManager::playerEvent(type + event.ResponseType(), event.InviteeFBID());
}

void BuddyHandler::onBusy(const Outcome& event, const QString& name)
{
    onCountDownClosed();
    openCountDown(SHORT_COUNT, name, event.ResponseType(), "buddy_is_busy_msg");
    // Only an invitation to an existing game has reserved a seat, so only that kind has one to
    // give back.
    if (GameData::get().isInGame && event.InviteType() == InviteTypes::JOIN_EXISTING_GAME &&
        event.ResponseType() == REFUSED)
        freeOfferedSeat(event);
}

void BuddyHandler::onChallengeOutcome(const Outcome& event, const QString& name)
{
    // Comes before the key is examined, so the waiting count-down goes away after an acceptance
    // too, when no notice follows.
    onCountDownClosed();
    const QString key = gameNoticeKey(event.ResponseType());
    if (key.isEmpty())
        return;
    openCountDown(SHORT_COUNT, name, event.ResponseType(), key);
    isCountDownRunning = true;
}

void BuddyHandler::onSeatOutcome(const Outcome& event, const QString& name)
{
    const QString key = gameNoticeKey(event.ResponseType());
    // An accepted invitation leaves the seat as it is, because the invitee is to take it.
    if (key.isEmpty())
        return;
    openCountDown(SHORT_COUNT, name, event.ResponseType(), key);
    if (screen())
        freeOfferedSeat(event);
    if (event.ResponseType() == REFUSED)
        isCountDownRunning = true;
}

void BuddyHandler::onBuddyRequestRefused(const Outcome& event, const QString& name)
{
    // Done before the table and the lobby part ways, so the invitee is released in both.
    dropInvitee(event);
    const QString text = naming("buddy_invite_declined", name);
    if (screen())
        return tellAtTable(event.InviteeFBID(), name, text);
    onCountDownClosed();
    showNotice(text, name);
    lobby()->updateBuddyAddBtn(event.InviteeFBID());
}

void BuddyHandler::onBuddyRequestExpired(const Outcome& event)
{
    // The expiry is reported to both sides. If the player was the one invited, there is no notice
    // and no entry to release, and only the inviter's button in the lobby is updated.
    const bool wasReceived = event.InviteeFBID() == Global::player()->FacebookID();
    if (!wasReceived) {
        const QString name = SmartFoxClient::getInstance()->getBuddyNickName(event.InviteeFBID());
        dropInvitee(event);
        if (lobby())
            showNotice(naming("buddy_invite_expired_text", name), name);
        else if (screen())
            tellAtTable(event.InviteeFBID(), name, naming("buddy_invite_expired", name));
    }
    // The button belongs to the other player: the inviter for a request received, the invitee for
    // one sent.
    if (lobby())
        lobby()->updateBuddyAddBtn(wasReceived ? event.InviterFBID() : event.InviteeFBID());
}

/// Tells that a buddy request has come to nothing, and lets the invitee's seat offer it again.
void BuddyHandler::tellAtTable(const QString& inviteeId, const QString& name, const QString& text)
{
    // The waiting count-down has to go first, so that it does not stay up beside the message that
    // ends it.
    onCountDownClosed();
    playInvitationSound();
    screen()->updateAddBuddyInviteForSeat(inviteeId);
    InGameBuddyInvitePopup::notify(inviteeId, name, text);
}

void BuddyHandler::freeOfferedSeat(const Outcome& event)
{
    // Released even without a game screen, where there is no seat to update.
    dropInvitee(event);
    // Passes -1 in place of the seat number that onInviteSent() gave, and relies on the
    // invitation's ID instead.
    if (screen())
        screen()->updateInvitedIDForPlayerSeat(-1, event.InvitationID(), true);
}

void BuddyHandler::openCountDown(int count, const QString& name, const QString& reason, const QString& key)
{
    const QString text = naming(key, name);
    // Replaces the reference to an earlier count-down without closing it. A caller that wants the
    // old one gone calls onCountDownClosed() first, as onBusy() does.
    inviteCountDown = make<InviteCountDown>(count, name, reason, text, NameSpan::of(name, text));
    PopupController::getInstance()->add(inviteCountDown, true);
}

void BuddyHandler::onCountDownClosed()
{
    // With nothing open this does nothing, so callers need not check whether a count-down exists.
    if (!inviteCountDown || !inviteCountDown->isOpen())
        return;
    // The member is emptied before CloseMe() runs, so a call that comes back here during the
    // closing finds nothing left to close.
    std::exchange(inviteCountDown, nullptr)->CloseMe();
    isCountDownRunning = false;
}

} // namespace kardelo
