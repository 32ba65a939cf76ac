#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/externals/sfs/BuddyStatus.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Static.h"

namespace kardelo {

namespace room {
class RoomClient;
struct Buddy;
struct BuddyEvent;
struct ConnectionEvent;
struct ExtensionEvent;
struct InvitationEvent;
struct MessageEvent;
struct RefusalEvent;
struct Room;
struct RoomEvent;
} // namespace room
class RummyRequest;

/// The one connection to the game server. It turns requests into operations of the room client, and what the server
/// says into events, which are heard on `Communicator`. It also keeps the online buddies of `GameData` up to date.
class SmartFoxClient : public EventDispatcher, public Singleton<SmartFoxClient> {
public:
    explicit SmartFoxClient(Token);

    void sendRequest(const RummyRequest& request);
    std::vector<Ref<room::Room>> getRoomList() const;

    // Buddies

    /// How many buddies were online at the login. It is set just after `LOGIN_SUCCESSFUL`.
    int onlineBuddiesCount() const { return _onlineBuddiesCount; }
    /// How many are online now.
    int getOnlineBuddiesCount() const;
    /// "Friend" for somebody who is not on the list.
    QString getBuddyNickName(const QString& id) const;
    /// True for a confirmed buddy only.
    bool getUserIsMyBuddy(const QString& id) const;
    /// True for a temporary buddy too.
    bool isMyBuddy(const QString& id) const;
    /// None for a buddy who is at no table, or whose game is over.
    static std::optional<BuddyStatus> getvariableStatus(const room::Buddy& buddy);
    /// The place in `myBuddyList` or `tempBuddyList` of `GameData`, or -1.
    static int findPlayerByFBIDFromMyBuddy(const QString& id);
    static int findPlayerByFBIDFromTempBuddy(const QString& id);

    /// Fills both lists of online buddies anew. From then on, buddies who come online are announced.
    void rebuildOnlineBuddies();
    /// Announces the buddy who last came ("online") or went ("offline"); without a status, that all may have changed.
    void updateOnlinePlayer(const QString& status = {}, bool isNewBuddyAdded = false);

    /// Adds those of the friends who are not on the buddy list to `newRummyFriends`.
    void resetRummyFriends(const std::vector<FriendInfo>& friends);
    const std::vector<FriendInfo>& newRummyFriends() const { return _newRummyFriends; }
    bool isNewBuddyToAdd() const { return !_newRummyFriends.empty(); }

    // Invitations

    /// Has the server ask that player to become a buddy.
    void sendAddBuddyRequestInvitation(const QString& id, const QString& nickName);
    void onBuddyRequestAccepted(const Ref<room::InvitationEvent>& invitationEvent, const QString& inviteType = {},
                                int invitedSeatNo = -1, const QString& invitedRoomName = {});
    /// An empty `inviteType` means a request to become buddies; `isAddBuddyRequestRefused` resets the sender's row.
    void onBuddyRequestRefused(const Ref<room::InvitationEvent>& invitationEvent, bool isAddBuddyRequestRefused = false,
                               const QString& facebookID = {}, const QString& inviteType = {},
                               bool isAutoRefused = false);
    /// Forgets the pending request of a temporary buddy to become a confirmed one.
    static void forgetAddBuddyRequest(const QString& id);

private:
    void route(const RummyRequest& request);
    void sendCommand(const RummyRequest& request, const Ref<room::Room>& room);

    void onConnection(const room::ConnectionEvent& event);
    void onConnectionLost(const room::ConnectionEvent& event);
    void onLogin();
    void onLoginRefused(const room::RefusalEvent& event);
    void handlePublicMessage(const room::MessageEvent& event);
    void onGenericMessageReceived(const room::MessageEvent& event);
    void handleRoomJoin(const room::RoomEvent& event);
    void handleRoomJoinError();
    void onRoomAdded();
    void onRoomRemove(const room::RoomEvent& event);
    void onExtensionResponse(const room::ExtensionEvent& event);

    void onBuddyListInit();
    void onBuddyListUpdate(const room::BuddyEvent& event);
    void onBuddyAddUpdate(const room::BuddyEvent& event);
    void onBuddyVariableUpdate(const room::BuddyEvent& event);
    void updateBuddy(const room::Buddy& buddy, bool isNewBuddyAdded);
    void removeOnlineBuddy(std::vector<RummyPlayerInfo>& list, const QString& id, bool isNewBuddyAdded);

    void onInvitationReceived(const room::InvitationEvent& event);
    void presentInvitation(const Ref<room::InvitationEvent>& event);
    void onInvitationReplyError(const room::InvitationEvent& event);

    friend class Response;

    Ref<room::RoomClient> _server;
    int _onlineBuddiesCount = 0;
    /// The lists of online buddies have been filled once.
    bool _isBuddyOnline = false;
    std::optional<RummyPlayerInfo> _currentBuddy;
    std::vector<FriendInfo> _newRummyFriends;
};

} // namespace kardelo
