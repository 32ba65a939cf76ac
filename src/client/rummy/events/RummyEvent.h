#pragma once

#include "runtime/core/Event.h"

namespace kardelo {

/// The base of the application's notifications, and their vocabulary. A type without data is raised as this class.
class RummyEvent : public Cloneable<RummyEvent> {
public:
    // Connection and account
    static constexpr auto SFS_CONNECTED = "SFSConnected";
    static constexpr auto SFS_CONNECTION_FAILED = "SFSConnectionFailed";
    static constexpr auto SFS_CONNECTION_LOST = "SFSConnectionLost";
    static constexpr auto LOGIN_SUCCESSFUL = "LoginSuccessful";
    static constexpr auto PLAYER_INFO_RECEIVED = "PlayerInfoReceived";
    static constexpr auto PLAYING_FOR_FIRST_TIME = "PlayingForFirstTime";
    static constexpr auto FB_INIT_COMPLETE = "FBInitComplete";
    static constexpr auto FRIENDLIST_COMPLETE = "FriendListComplete";
    static constexpr auto GUEST_INIT_COMPLETE = "GuestInitComplete";
    static constexpr auto USERNAME_OBTAINED = "UsernameObtained";
    static constexpr auto ADMIN_MESSAGE_RECEIVED = "AdminMessageReceived";
    static constexpr auto ERROR_EVENT = "Error";

    // Lobby and rooms
    static constexpr auto PLAY_NOW_CLICKED = "PlayNow";
    static constexpr auto PLAY_DEMO_CLICKED = "PlayDemo";
    static constexpr auto CREATE_TABLE_CLICKED = "CreateTableClicked";
    static constexpr auto REFRESH_TABLE_CLICKED = "RefreshTableClicked";
    static constexpr auto JOIN_ROOM_CLICKED = "JoinRoomClicked";
    static constexpr auto ROOM_JOIN = "RoomJoin";
    static constexpr auto ROOM_JOIN_FAILED = "RoomJoinFailed";
    static constexpr auto LEAVE_ROOM = "LeaveRoom";
    static constexpr auto PLAYERS_IN_ROOM = "playersInRoom";
    static constexpr auto ROOM_STATUS_EVENT = "RoomStatusEvent";
    static constexpr auto ROOM_FULL_POPUP = "RoomFullPopup";
    static constexpr auto ROOM_ADDED_REMOVE_EVENT = "RoomAddedEvent";
    static constexpr auto GO_TO_LOBBY_EVENT = "GoToLobbyEvent";

    // Buddies and invitations
    static constexpr auto RANDOM_APP_USERS_LOADED = "RandomAppUsersLoaded";
    static constexpr auto FRIEND_LIST_INITIALIZED = "FriendListInitialized";
    static constexpr auto NEIGHBOURS_LOADED = "RummyFriendsLoaded";
    static constexpr auto INVITE_SENT = "InviteSent";
    static constexpr auto INVITE_NOT_SENT = "InviteNotSent";
    static constexpr auto INVITE_SENT_POPUP = "InviteSentPopup";
    static constexpr auto INVITE_SUCCESS = "InviteSuccess";
    static constexpr auto BUDDY_INITIATE_EVENT = "BuddyInitateEvent";
    static constexpr auto UPDATE_ONLINE_BUDDY_ITEM = "UpdateOnlineBuddyItem";
    static constexpr auto ADD_BUDDY_REQUEST_EVENT = "AddBuddyRequestEvent";
    static constexpr auto UPDATE_ADD_BUDDY_BUTTON_EVENT = "UpdateAddBuddyButtonEvent";
    static constexpr auto JOIN_NEW_GAME_EVENT = "JoinNewGameEvent";
    static constexpr auto BUDDY_INVITATION_ERROR = "BuddyInvitationError";

    // The table
    static constexpr auto OPPONENT_INFO = "OpponentInfo";
    static constexpr auto NEW_PLAYER_JOINED = "NewPlayerJoined";
    static constexpr auto FAILED_TO_TAKE_SEAT_EVENT = "FailedToTakeSeatEvent";
    static constexpr auto GAME_START_COUNTDOWN = "GameStartCountDown";
    static constexpr auto GET_SET_GO_EVENT = "GetSetGoEvent";
    static constexpr auto GAME_STARTED = "GameStarted";
    static constexpr auto SPECTATOR_GAME_STARTED = "SpectatorGameStarted";
    static constexpr auto TABLE_BET = "TableBet";
    static constexpr auto CARD_PICKED = "CardPicked";
    static constexpr auto OPPONENT_PICKED_CARD = "OpponentPickedCard";
    static constexpr auto TURN_COMPLETE = "TurnComplete";
    static constexpr auto DECK_COMPLETED = "DeckCompleted";
    static constexpr auto DECK_SHUFFLED = "DeckShuffled";
    static constexpr auto SHOW = "Show";
    static constexpr auto PLAYER_YET_TO_SHOW = "PlayerYetToShow";
    static constexpr auto SHOW_SCORECARD = "ShowScoreCard";
    static constexpr auto PLAYER_DROPPED = "PlayerDropped";
    static constexpr auto PLAYER_LOST = "PlayerLost";
    static constexpr auto PLAYER_DISCONNECTED = "PlayerDisconnected";
    static constexpr auto PLAYER_LEFT_GAME = "PlayerLeftGame";
    static constexpr auto WIN_BY_DEFAULT = "WinByDefault";
    static constexpr auto KICK_OUT_FROM_GAME = "KickOutFromGame";
    static constexpr auto QUIT_XP_EVENT = "QuitXPEvent";
    static constexpr auto NOT_ELIGIBLE_FOR_XP = "NotEligibleForXP";
    static constexpr auto CHAT_MSG_RECEIVED = "ChatMsgReceived";

    // The demo game
    static constexpr auto DEMO_START = "demostart";
    static constexpr auto DEMO_OPPENENT_JOINED = "demooppenentjoined";
    static constexpr auto SORT_BY_SEQUENCE = "sortbysequence";
    static constexpr auto SORT_BY_SET = "sortbyset";
    static constexpr auto BOT_TURN = "botturn";
    static constexpr auto DEMO_PICK_OPEN_CARD = "demopickacard";
    static constexpr auto DEMO_PICK_CLOSE_CARD = "demopickacarded";
    static constexpr auto DEMO_DISCARD_CARD = "demodiscardcard";
    static constexpr auto DEMO_DECLARE_GAME = "demodeclaregame";

    // Chips, gold and gifts
    static constexpr auto CHIPS_UPDATED = "ChipsUpdated";
    static constexpr auto GOLD_UPDATED = "GoldUpdated";
    static constexpr auto GOLD_DETAILS_EVENT = "GoldDetailsEvent";
    static constexpr auto GOLD_TO_CHIPS_CONVERTED = "GoldToChipsConverted";
    static constexpr auto CREDIT_DETAILS_EVENT = "CreditsDetailsEvent";
    static constexpr auto INSUFFICIENT_BALANCE = "InsufficientBalance";
    static constexpr auto INSUFFICIENT_CHIPS_EVENT = "InsufficientChipsEvent";
    static constexpr auto BUY_CHIPS_REQUEST = "BuyChipsRequest";
    static constexpr auto INVITE_BONUS_CHIPS = "InviteBonusChips";
    static constexpr auto DAILY_BONUS = "DailyBonus";
    static constexpr auto DAILY_BONUS_POPUP = "DailyBonusPopup";
    static constexpr auto GIFT_SHOP_EVENT = "GiftShopEvent";
    static constexpr auto PENDING_GIFTS_LOADED = "PendingGiftsLoaded";
    static constexpr auto ACCEPT_GIFT_NOTIFICATION_UPDATE = "AcceptGiftNotificationUpdate";
    static constexpr auto UPDATE_GIFT = "UpdateGift";

    // Progress and profiles
    static constexpr auto LEVEL_UP = "LevelUp";
    static constexpr auto LEVEL_UP_POPUP_EVENTS = "LevelUpPopopEvents";
    static constexpr auto ACHIEVEMENT_UNLOCKED_EVENT = "AchievementUnlocked";
    static constexpr auto MY_PROFILE_DETAILS_EVENT = "MyProfileDetailsEvent";
    static constexpr auto PLAYER_STATS_EVENT = "PlayerStats";
    static constexpr auto USER_ACTION_EVENT = "UserActionEvent";
    static constexpr auto LEADERBOARD_INFO_RECEIVED = "LeaderboardInfoReceived";
    static constexpr auto CONTEST_LEADER_BOARD_EVENT = "ContestLeaderboardEvent";

    using Cloneable::Cloneable;
};

/// The base of a notification with a class of its own. The hub forwards copies, which keep class and payload.
template<class Self>
using Notification = Cloneable<Self, RummyEvent>;

} // namespace kardelo
