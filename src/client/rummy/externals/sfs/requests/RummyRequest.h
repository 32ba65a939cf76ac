#pragma once

#include "runtime/core/Object.h"
#include "runtime/room/TypedObject.h"

#include <QString>

#include <initializer_list>
#include <optional>

namespace kardelo {

/// One operation on the outside, for the game server or for the account manager. Requests are made on the stack and
/// handed to `Communicator::sendRequest`; whatever follows arrives later, as an event.
class RummyRequest {
public:
    // The channels.
    static constexpr bool REQUEST_SFS = true;
    static constexpr bool REQUEST_FB = false;
    static constexpr bool REQUEST_Guest = false;

    // Operations of the room client.
    static constexpr auto CONNECT_SFS = "ConnectSFS";
    static constexpr auto REQUEST_SFS_LOGIN = "RequestSFSLogin";
    static constexpr auto REQUEST_JOIN_GAME_ROOM = "RequestJoinGameRoom";
    static constexpr auto REQUEST_LEAVE_ROOM = "LeaveRoom";
    static constexpr auto REQUEST_CHAT_MSG = "RequestChatMsg";
    static constexpr auto REQUEST_ROOM_LIST = "RequestRoomList";

    // Commands of the game server: the table.
    static constexpr auto REQUEST_JOIN_ME = "gm.joinme";
    static constexpr auto REQUEST_QJOIN = "gm.qjoin";
    static constexpr auto REQUEST_TAKE_SEAT = "gm.seataken";
    static constexpr auto REQUEST_QUIT_TO_LOBBY = "gm.tolobby";
    static constexpr auto REQUEST_PICK_CARD = "gm.cardpicked";
    static constexpr auto REQUEST_DISCARD_CARD = "gm.cardiscard";
    static constexpr auto REQUEST_SHOW = "gm.initshow";
    static constexpr auto REQUEST_DROP = "gm.dropme";
    static constexpr auto REQUEST_SUBMIT_CARDS = "gm.declare";
    static constexpr auto DEMO_SORT_SEQ = "gm.demosort";
    static constexpr auto DEMO_SORT_SET = "gm.sortbyset";
    static constexpr auto UPDATE_PLAYER_GIFT = "gm.giftupdate";
    static constexpr auto REQUEST_REPORT_CHAT_ABUSE = "gm.xchat";
    static constexpr auto REQUEST_FIND_ROOM = "findroom";

    // Commands of the game server: common services and the lobby.
    static constexpr auto REQUEST_PENDING_GIFTS = "cm.giftinbox";
    static constexpr auto REQUEST_RANDOM_APP_USERS = "cm.getappusers";
    static constexpr auto REQUEST_GET_CHIPS = "cm.playerchips";
    static constexpr auto REQUEST_GET_GOLD = "cm.gold";
    static constexpr auto REQUEST_GET_GOLD_DETAILS = "cm.cpurchase";
    static constexpr auto REQUEST_GIFT = "cm.gift";
    static constexpr auto REQUEST_GET_CAT_ITEMS = "cm.giftshop";
    static constexpr auto REQUEST_ADD_FRIEND = "cm.invjoin";
    static constexpr auto REQUEST_INVITE = "cm.invitereq";
    static constexpr auto REQUEST_GET_NEIGHBOURS = "cm.myfriends";
    static constexpr auto GET_INVENTORY_REQUEST = "cm.inventory";
    static constexpr auto ADD_BUDDY_REQUEST = "cm.addbuddy";
    static constexpr auto REQUEST_UPDATE_INVENTORY = "cm.giftupdate";
    static constexpr auto REQUEST_UPDATE_CURRENT_GIFT = "cm.giftupdate";
    static constexpr auto INVITE_PLAY_GAME = "cm.gameinvite";
    static constexpr auto REQUEST_GOLD_TO_CHIPS = "cm.convertgold";
    static constexpr auto GET_PLAYER_INFO_REQUEST = "cm.playerstats";
    static constexpr auto REQUEST_INVITED_FRIEND_WITH_GIFT = "cm.invwithgift";
    static constexpr auto REQUEST_LEADERBOARD = "cm.kingoftheday";
    static constexpr auto PROFILE_DETAILS_REQUEST = "cm.profiledata";
    static constexpr auto USER_ACTION_REQUEST = "cm.uact";
    static constexpr auto REQUEST_PURCHASE_SUCCESS = "cm.purchasesuccess";
    static constexpr auto REQUEST_USER_INFO = "lb.userinfo";
    static constexpr auto REQUEST_SET_MY_FRIENDS = "lb.adddeffriends";
    static constexpr auto GET_USERS_IN_ROOM = "lb.usersinroom";

    // Operations of the account manager.
    static constexpr auto LOG_ME_IN = "LogMeIn";
    static constexpr auto LOG_ME_OUT = "LogMeOut";
    static constexpr auto GET_MY_PERSONAL_DATA = "GetUserInfo";
    static constexpr auto GET_FRIEND_LIST = "GetFriendList";
    static constexpr auto SEND_GIFT_NOTIFICATION = "SendingFBGiftNotification";
    static constexpr auto POST_ON_FRIENDS_WALL = "PostOnFriendsWall";
    static constexpr auto DELETE_FB_NOTIFICATION_REQUEST = "DeleteFBRequest";
    static constexpr auto SEND_INVITE = "SendInvite";
    static constexpr auto SEND_GROUP_INVITE = "SendGroupInvite";
    static constexpr auto POST_ONTO_MY_WALL = "PostOntoMyWall";
    static constexpr auto BUY_CHIPS = "BuyChips";
    static constexpr auto ADD_AS_FB_FRIEND = "AddAsFBFriend";
    static constexpr auto GET_USER_NAME = "GetUsername";
    static constexpr auto HAS_LIKED_FAN_PAGE = "HasLikedFanPage";
    static constexpr auto POST_OPEN_GRAPH = "PostOpenGraph";

    RummyRequest(QString name, bool channel) : _name(std::move(name)), _channel(channel) {}
    virtual ~RummyRequest() = default;

    const QString& RequestType() const { return _name; }
    /// True for the game server, false for the account manager.
    bool RequestSFS() const { return _channel; }
    /// The game server's command; empty for a request that is none.
    virtual QString ExtensionRequestString() const;
    /// The command's parameters, built anew at each call; none for a command that has none.
    virtual std::optional<room::TypedObject> dataToSend() const { return std::nullopt; }
    /// The text for the log.
    virtual QString toString() const { return _name; }

    /// This request as the class that its name stands for; throws when it is another.
    template<class R>
    const R& as() const
    {
        const auto* request = dynamic_cast<const R*>(this);
        if (!request)
            detail::throwWrongClass(typeid(R), typeid(*this));
        return *request;
    }

protected:
    /// A labelled value of the log text.
    struct Field {
        Field(const char* label, const QString& value);
        Field(const char* label, bool value);
        Field(const char* label, qint64 value);
        Field(const char* label, int value) : Field(label, qint64(value)) {}

        QString text;
    };

    /// The name, followed by ", label: value" for each field.
    QString describe(std::initializer_list<Field> fields) const;

private:
    QString _name;
    bool _channel;
};

/// A command of the game server. Unless a subclass says otherwise, its name is the command and it has no keys.
class CommandRequest : public RummyRequest {
public:
    explicit CommandRequest(QString name) : RummyRequest(std::move(name), REQUEST_SFS) {}

    QString ExtensionRequestString() const override { return RequestType(); }
    std::optional<room::TypedObject> dataToSend() const final { return parameters(); }

private:
    virtual room::TypedObject parameters() const { return {}; }
};

} // namespace kardelo
