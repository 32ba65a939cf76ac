/*
 * Carries news about buddies and invitations to whoever listens for it. Each class hands its own
 * event type to Cloneable, takes its data by value, moves it into private fields and gives it out
 * through const accessors, so a listener reads the data but does not change it. Incoming
 * invitations travel with the room objects needed to answer them. The events about an invitation's
 * dispatch and its outcome carry plain strings and numbers instead, among them an invite type and
 * an invitation id.
 */
#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/events/RummyEvent.h"

namespace kardelo {

namespace room {
// Declarations are enough here because the events only hold a Ref to these types. Code that reads
// their members has to include the full definitions.
struct Invitation;
struct InvitationEvent;
} // namespace room

/// One buddy came or went, or the whole list of online buddies has changed.
class AppUsersLoadedEvent : public Notification<AppUsersLoadedEvent> {
public:
    // Without arguments the event stands for a change of the whole list: no player, an empty
    // status and false. A listener must therefore check that the player is present before it reads
    // it.
    explicit AppUsersLoadedEvent(std::optional<RummyPlayerInfo> rummyPlayerInfo = {}, QString status = {},
                                 bool isNewBuddyAdded = false)
        : Cloneable(RANDOM_APP_USERS_LOADED),
          _rummyPlayerInfo(std::move(rummyPlayerInfo)),
          _status(std::move(status)),
          _isNewBuddyAdded(isNewBuddyAdded)
    {
    }

    /// None when the whole list has changed.
    const std::optional<RummyPlayerInfo>& rummyPlayerInfo() const { return _rummyPlayerInfo; }
    /// "online" or "offline", and empty for the whole list.
    const QString& Status() const { return _status; }
    bool IsNewBuddyAdded() const { return _isNewBuddyAdded; }

private:
    std::optional<RummyPlayerInfo> _rummyPlayerInfo;
    QString _status;
    bool _isNewBuddyAdded;
};

/// What a buddy's row offers has changed.
class UpdateOnlineBuddyItem : public Notification<UpdateOnlineBuddyItem> {
public:
    // The first three parameters are all strings, so the compiler accepts them in a wrong order.
    // What the row offers, the bet and the message may be left out, and are then empty, 0 and
    // empty.
    UpdateOnlineBuddyItem(QString facebookID, QString roomID, QString enableItem = {}, qint64 betAmount = 0,
                          QString msgToShowInCurrentlyOnline = {})
        : Cloneable(UPDATE_ONLINE_BUDDY_ITEM),
          _facebookID(std::move(facebookID)),
          _roomID(std::move(roomID)),
          _enableItem(std::move(enableItem)),
          _betAmount(betAmount),
          _msgToShowInCurrentlyOnline(std::move(msgToShowInCurrentlyOnline))
    {
    }

    const QString& FacebookID() const { return _facebookID; }
    const QString& RoomID() const { return _roomID; }
    /// "GIFT", "JOIN", "PLAY" or "AddBuddy".
    const QString& EnableItem() const { return _enableItem; }
    // Also 0 when the sender gave no bet.
    qint64 BetAmount() const { return _betAmount; }
    /// With "JOIN": "Seated" or "Joined".
    const QString& MsgToShowInCurrentlyOnline() const { return _msgToShowInCurrentlyOnline; }

private:
    QString _facebookID;
    QString _roomID;
    QString _enableItem;
    qint64 _betAmount;
    QString _msgToShowInCurrentlyOnline;
};

/// Somebody asks to become the player's buddy.
class AddBuddyRequestEvent : public Notification<AddBuddyRequestEvent> {
public:
    // The invitation and the event that brought it are passed together, because the reply needs
    // the event and not just the invitation.
    AddBuddyRequestEvent(QString facebookID, QString name, Ref<room::Invitation> getInvitation,
                         Ref<room::InvitationEvent> getBuddySFSEventObj)
        : Cloneable(ADD_BUDDY_REQUEST_EVENT),
          _facebookID(std::move(facebookID)),
          _name(std::move(name)),
          _getInvitation(std::move(getInvitation)),
          _getBuddySFSEventObj(std::move(getBuddySFSEventObj))
    {
    }

    const QString& FacebookID() const { return _facebookID; }
    const QString& Name() const { return _name; }
    const Ref<room::Invitation>& GetInvitation() const { return _getInvitation; }
    /// Handed back to accept or refuse.
    const Ref<room::InvitationEvent>& GetBuddySFSEventObj() const { return _getBuddySFSEventObj; }

private:
    QString _facebookID;
    QString _name;
    Ref<room::Invitation> _getInvitation;
    Ref<room::InvitationEvent> _getBuddySFSEventObj;
};

/// A buddy invites the player to a table.
class JoinNewGameEvent : public Notification<JoinNewGameEvent> {
public:
    // The defaults suit a "JoinNewGame" invitation, which has no seat, room or bet: -1, empty and
    // 0. As the sender's id comes last, a caller who wants to pass it must spell out all the
    // arguments before it, even those that keep their default.
    JoinNewGameEvent(QString inviterName, Ref<room::Invitation> getInvitation,
                     Ref<room::InvitationEvent> getBuddySFSEventObj, int getInviteSeatNo = -1,
                     QString getInviteType = {}, QString getRoomName = {}, qint64 getBetAmount = 0,
                     QString senderFBID = {})
        : Cloneable(JOIN_NEW_GAME_EVENT),
          _inviterName(std::move(inviterName)),
          _getInvitation(std::move(getInvitation)),
          _getBuddySFSEventObj(std::move(getBuddySFSEventObj)),
          _getInviteSeatNo(getInviteSeatNo),
          _getInviteType(std::move(getInviteType)),
          _getRoomName(std::move(getRoomName)),
          _getBetAmount(getBetAmount),
          _senderFBID(std::move(senderFBID))
    {
    }

    const QString& InviterName() const { return _inviterName; }
    const Ref<room::Invitation>& GetInvitation() const { return _getInvitation; }
    /// Handed back to accept or refuse.
    const Ref<room::InvitationEvent>& GetBuddySFSEventObj() const { return _getBuddySFSEventObj; }
    // It is -1 when no seat was given, so check it before using it as an index.
    int GetInviteSeatNo() const { return _getInviteSeatNo; }
    /// "JoinNewGame", or "JoinExistingGame", which alone has a seat, a room and a bet.
    const QString& GetInviteType() const { return _getInviteType; }
    const QString& GetRoomName() const { return _getRoomName; }
    qint64 GetBetAmount() const { return _getBetAmount; }
    const QString& SenderFBID() const { return _senderFBID; }

private:
    // C++ initialises members in the order of their declaration, not in that of the initialiser
    // list. Keep the two in step when adding a field.
    QString _inviterName;
    Ref<room::Invitation> _getInvitation;
    Ref<room::InvitationEvent> _getBuddySFSEventObj;
    int _getInviteSeatNo;
    QString _getInviteType;
    QString _getRoomName;
    qint64 _getBetAmount;
    QString _senderFBID;
};

/// The player's invitation has gone out.
class InvitedSuccessEvent : public Notification<InvitedSuccessEvent> {
public:
    // The invite type comes first here, whereas UpdateAddBuddyButtonEvent starts with the
    // invitee's id. All of these are strings, so a mix-up still compiles.
    InvitedSuccessEvent(QString inviteType, QString inviteeNickName, int invitationID = -1, int inviteSeatNo = -1,
                        QString inviteeFBID = {})
        : Cloneable(INVITE_SUCCESS),
          _inviteType(std::move(inviteType)),
          _inviteeNickName(std::move(inviteeNickName)),
          _invitationID(invitationID),
          _inviteSeatNo(inviteSeatNo),
          _inviteeFBID(std::move(inviteeFBID))
    {
    }

    /// "AddAsBuddy", "JoinNewGame" or "JoinExistingGame".
    const QString& InviteType() const { return _inviteType; }
    const QString& InviteeNickName() const { return _inviteeNickName; }
    // It is -1 when the sender gave no id.
    int InvitationID() const { return _invitationID; }
    int InviteSeatNo() const { return _inviteSeatNo; }
    const QString& InviteeFBID() const { return _inviteeFBID; }

private:
    QString _inviteType;
    QString _inviteeNickName;
    int _invitationID;
    int _inviteSeatNo;
    QString _inviteeFBID;
};

/// An invitation was answered or has expired.
class UpdateAddBuddyButtonEvent : public Notification<UpdateAddBuddyButtonEvent> {
public:
    // Only the invitee's id, the invite type and the response are required. To pass the name, a
    // caller must also give the refusal flag and the invitation id, which come before it.
    UpdateAddBuddyButtonEvent(QString inviteeFBID, QString inviteType, QString responseType, bool isAutoRefused = false,
                              int invitationID = 0, QString name = {}, QString inviterFBID = {})
        : Cloneable(UPDATE_ADD_BUDDY_BUTTON_EVENT),
          _inviteeFBID(std::move(inviteeFBID)),
          _inviteType(std::move(inviteType)),
          _responseType(std::move(responseType)),
          _isAutoRefused(isAutoRefused),
          _invitationID(invitationID),
          _name(std::move(name)),
          _inviterFBID(std::move(inviterFBID))
    {
    }

    const QString& InviteeFBID() const { return _inviteeFBID; }
    const QString& InviteType() const { return _inviteType; }
    const QString& ResponseType() const { return _responseType; }
    /// The invitee was busy and never saw it.
    bool IsAutoRefused() const { return _isAutoRefused; }
    // It is 0 when the sender gave no id, unlike in InvitedSuccessEvent, where that is -1.
    int InvitationID() const { return _invitationID; }
    /// The name of the invitee.
    const QString& Name() const { return _name; }
    const QString& InviterFBID() const { return _inviterFBID; }

private:
    QString _inviteeFBID;
    QString _inviteType;
    QString _responseType;
    bool _isAutoRefused;
    int _invitationID;
    QString _name;
    QString _inviterFBID;
};

/// The reply to an invitation has failed.
class BuddyInvitationError : public Notification<BuddyInvitationError> {
public:
    // The end is exclusive, so the length of the name is the end minus the start. In "Ann has
    // left" the name has start 0 and end 3. A start of 0 alone thus does not mean that there is no
    // name; only an empty range, such as the default 0 and 0, does.
    explicit BuddyInvitationError(QString msgToShow, int startEngIndex = 0, int endEngIndex = 0)
        : Cloneable(BUDDY_INVITATION_ERROR),
          _msgToShow(std::move(msgToShow)),
          _startEngIndex(startEngIndex),
          _endEngIndex(endEngIndex)
    {
    }

    const QString& MsgToShow() const { return _msgToShow; }
    /// Where a nick name starts and ends (exclusive) in the message. Both are 0 when it names nobody.
    int startEngIndex() const { return _startEngIndex; }
    int endEngIndex() const { return _endEngIndex; }

private:
    QString _msgToShow;
    int _startEngIndex;
    int _endEngIndex;
};

/// The buddy list is ready.
class BuddyInitiatedEvent : public Notification<BuddyInitiatedEvent> {
public:
    // The event has no data beyond its type, so a listener has to get the list itself from
    // elsewhere.
    BuddyInitiatedEvent() : Cloneable(BUDDY_INITIATE_EVENT) {}
};

} // namespace kardelo
