#pragma once

#include "runtime/room/RoomClient.h"

namespace kardelo::room {

/// Applies one message from the server to what the client knows, and turns it into an event.
class RoomClient::Inbox {
public:
    Inbox(RoomClient& client, const TypedObject& message) : _client(client), _message(message) {}

    /// Gives nothing for a message that raises no event or is unknown. Throws for a malformed one.
    Ref<Event> read(const QString& operation);

private:
    Ref<Event> login();
    Ref<Event> refusal();
    Ref<Event> joinRoom();
    Ref<Event> spectatorToPlayer();
    Ref<Event> roomAdd();
    Ref<Event> roomUpdate();
    Ref<Event> roomRemove();
    Ref<Event> userUpdate();
    Ref<Event> userExit();
    Ref<Event> publicMessage();
    Ref<Event> adminMessage();
    Ref<Event> extension();
    Ref<Event> buddyList();
    Ref<Event> buddyAdd() { return buddyChange(BuddyEvent::BUDDY_ADD); }
    Ref<Event> buddyOnline() { return buddyChange(BuddyEvent::BUDDY_ONLINE_STATE_UPDATE); }
    Ref<Event> buddyVariables() { return buddyChange(BuddyEvent::BUDDY_VARIABLES_UPDATE); }
    Ref<Event> invitation() { return invitationEvent(InvitationEvent::INVITATION); }
    Ref<Event> invitationReply();
    Ref<Event> invitationError();

    Ref<Event> buddyChange(const char* type);
    Ref<InvitationEvent> invitationEvent(const char* type);
    Ref<Room> namedRoom() const;
    Ref<Room> takeRoom(const TypedObject& description);
    Ref<User> takeUser(const TypedObject& description);
    Ref<Buddy> takeBuddy(const TypedObject& description);
    bool isMe(const QString& name) const { return _client._mySelf && _client._mySelf->name == name; }

    RoomClient& _client;
    const TypedObject& _message;
};

} // namespace kardelo::room
