/*
 * Carries invitations between the room server and the client's events. An incoming invitation is
 * cloned, sorted by its "InviteType", and then dispatched as an event, refused at once or, for an
 * unknown type, ignored. The player's answer comes back through the accepted or refused handler,
 * which replies with the invitation taken from that same event. These steps share the popup flag
 * in GameData: while it is set, only add-buddy requests get through.
 */
#include "client/rummy/externals/sfs/SmartFoxClient.h"

#include "client/Global.h"
#include "client/common/utils/Guarded.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/BuddyEvents.h"
#include "client/rummy/externals/sfs/requests/RummyRequest.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "runtime/room/RoomClient.h"

namespace kardelo {

namespace {

// An id that is not in the temporary buddy list is ignored, so callers need not look it up first.
// A null request clears the entry.
void setAddBuddyRequest(const QString& id, const Ref<room::InvitationEvent>& request)
{
    if (const int index = SmartFoxClient::findPlayerByFBIDFromTempBuddy(id); index >= 0)
        GameData::get().tempBuddyList[index].AddBuddyInvited = request;
}

JoinNewGameEvent gameInvitation(const Ref<room::InvitationEvent>& event, const QString& type)
{
    const room::TypedObject& keys = event->invitation->parameters;
    const QString& inviterName = keys.getText("InviterNickName");
    const QString& sender = keys.getText("Sender");
    // A new game has no seat, room or bet to read: -1, an empty name and 0 stand in, and those
    // three keys are not asked for.
    if (type == InviteTypes::JOIN_NEW_GAME)
        return {inviterName, event->invitation, event, -1, type, {}, 0, sender};
    return {inviterName,
            event->invitation,
            event,
            keys.getInt("SeatNo"),
            type,
            keys.getText("RoomName"),
            keys.getInt("BetAmount"),
            sender};
}

// Gives the error the range of the name within the translated text, with an exclusive end: a name
// of 4 characters found at 10 gives 10 and 14. A translation that does not contain the name yields
// the text alone.
BuddyInvitationError errorNaming(const QString& nickName)
{
    const QString text = LocaleManager::getInstance()->getComposedString("messages.cm_errormsg_user_name", nickName);
    const int start = int(text.indexOf(nickName));
    return start < 0 ? BuddyInvitationError(text) : BuddyInvitationError(text, start, start + int(nickName.size()));
}

} // namespace

void SmartFoxClient::sendAddBuddyRequestInvitation(const QString& id, const QString& nickName)
{
    _server->sendExtensionRequest(RummyRequest::ADD_BUDDY_REQUEST, {{"FacebookID", id}, {"InviteeNickName", nickName}});
}

void SmartFoxClient::forgetAddBuddyRequest(const QString& id)
{
    setAddBuddyRequest(id, nullptr);
}

void SmartFoxClient::onInvitationReceived(const room::InvitationEvent& event)
{
    // The event is kept, to answer the invitation with.
    guarded("SmartFoxClient.onInvitationReceived",
            [&] { presentInvitation(event.clone().cast<room::InvitationEvent>()); });
}

void SmartFoxClient::presentInvitation(const Ref<room::InvitationEvent>& event)
{
    const Ref<room::Invitation> invitation = event->invitation;
    const QString type = invitation->parameters.getText("InviteType");

    // Handled before the popup and game checks, so an add-buddy request is not refused
    // automatically. It is stored before the event goes out, so that a listener can already find
    // it in the list.
    if (type == InviteTypes::ADD_AS_BUDDY) {
        const QString inviterId = invitation->inviter->name;
        const QString inviterName = invitation->parameters.getText("InviterNickName");
        setAddBuddyRequest(inviterId, event);
        dispatchEvent(AddBuddyRequestEvent(inviterId, inviterName, invitation, event));
        return;
    }

    const GameData& data = GameData::get();
    const bool isToGame = type == InviteTypes::JOIN_NEW_GAME || type == InviteTypes::JOIN_EXISTING_GAME;
    // An open popup refuses whatever else arrives, while a running game refuses only invitations
    // to a game. The last argument marks the refusal as automatic, which leaves the popup flag
    // set.
    if (data.isBuddyInvitePopupIsOnScreen || (isToGame && data.isInGame))
        onBuddyRequestRefused(event, false, {}, type, true);
    else if (isToGame)
        dispatchEvent(gameInvitation(event, type));
}

void SmartFoxClient::onBuddyRequestAccepted(const Ref<room::InvitationEvent>& invitationEvent,
                                            const QString& inviteType, int invitedSeatNo,
                                            const QString& invitedRoomName)
{
    guarded("SmartFoxClient.onBuddyRequestAccepted", [&] {
        GameData::get().isBuddyInvitePopupIsOnScreen = false;
        // The type, seat and room are the caller's arguments, not read again from the invitation,
        // so the caller must pass on what the event carried.
        const room::TypedObject reply{
            {"Name", Global::player()->FacebookName()},
            {"IsAutoRefused", false},
            {"InviteType", inviteType},
            {"RoomName", invitedRoomName},
            {"SeatNo", invitedSeatNo},
        };
        _server->replyToInvitation(invitationEvent->invitation, room::InvitationReply::Accept, reply);
    });
}

void SmartFoxClient::onBuddyRequestRefused(const Ref<room::InvitationEvent>& invitationEvent,
                                           bool isAddBuddyRequestRefused, const QString& facebookID,
                                           const QString& inviteType, bool isAutoRefused)
{
    guarded("SmartFoxClient.onBuddyRequestRefused", [&] {
        // The caller may have passed the very reference that is cleared below.
        const Ref<room::Invitation> invitation = invitationEvent->invitation;
        // Only an answer without a type drops the stored add-buddy request. An automatic refusal
        // of a game invitation has a type and leaves the list alone.
        if (inviteType.isEmpty())
            forgetAddBuddyRequest(facebookID);
        // An automatic refusal passes false here, so no buddy item is updated for it and its empty
        // id goes unused.
        if (isAddBuddyRequestRefused && inviteType != "GameType")
            dispatchEvent(UpdateOnlineBuddyItem(facebookID, {}, BuddyOffer::ADD_BUDDY));
        // An automatic refusal closes nothing: the popup of an earlier invitation is still up.
        if (!isAutoRefused)
            GameData::get().isBuddyInvitePopupIsOnScreen = false;

        const room::TypedObject reply{{"Name", Global::player()->FacebookName()}, {"IsAutoRefused", isAutoRefused}};
        _server->replyToInvitation(invitation, room::InvitationReply::Refuse, reply);
    });
}

void SmartFoxClient::onInvitationReplyError(const room::InvitationEvent& event)
{
    // The message gets as specific as the data allows: a general one without an invitation, one
    // about a user when the invitee or the nickname is missing, and one with the name otherwise.
    if (!event.invitation) {
        dispatchEvent(BuddyInvitationError(localised("messages.cm_errormsg")));
        return;
    }
    const Ref<room::User> invitee = event.invitation->invitee;
    const QString nickName = invitee ? getBuddyNickName(invitee->name) : QString();
    dispatchEvent(nickName.isEmpty() ? BuddyInvitationError(localised("messages.cm_errormsg_user"))
                                     : errorNaming(nickName));
}

} // namespace kardelo
