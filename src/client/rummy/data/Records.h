#pragma once

#include "runtime/core/Ref.h"

#include <QStringList>

#include <optional>
#include <vector>

// Plain values that are read from the answers of the game server and of the social network.

namespace kardelo {

namespace room {
struct InvitationEvent;
}

/// A gift that goes from one player to another: in the inbox, at a seat or being sent.
struct GiftItemInfo {
    static constexpr auto GIFT_TYPE_PNG = ".png";
    static constexpr auto GIFT_TYPE_CLIPS = ".clips";

    QString GiftID{};
    QString GiftName{};
    /// The name of the picture's file, without its extension.
    QString ImageName{};
    QString GiftCategory{};
    QString Sender{};
    QString Receiver{};
    QString SenderName{};
    /// The extension of the picture's file.
    QString GiftType = GIFT_TYPE_PNG;
    /// The server's id of an inbox entry.
    int GiftExchangeID = 0;

    QString GiftImageURL() const;
    QString toString() const;
};

/// A gift that the shop offers.
struct GiftShopItemInfo {
    static constexpr auto GIFT_TYPE_PNG = GiftItemInfo::GIFT_TYPE_PNG;
    static constexpr auto GIFT_TYPE_CLIPS = GiftItemInfo::GIFT_TYPE_CLIPS;

    QString GiftID{};
    QString GiftName{};
    QString ImageName{};
    QString CategoryName{};
    int CategoryID = 0;
    /// In chips.
    qint64 GiftPrice = 0;

    QString GiftImageURL() const;
    QString toString() const;
};

/// A gift that the player owns, and how many of it.
struct GiftInfo {
    QString ImageName{};
    QString RealName{};
    QString GiftID{};
    QString CategoryName{};
    int CategoryID = 0;
    int Count = 0;

    QString toString() const;
};

/// A package of gold or chips that is for sale.
struct CreditsInfo {
    QString CurrencyType{};
    /// The price in whole units of `CurrencyType`.
    qint64 Currency = 0;
    qint64 INR = 0;
    qint64 PindroGold = 0;
    int ItemID = 0;
    qint64 RummyChips = 0;
    /// The price in the social network's credits.
    qint64 Credits = 0;
};

/// A friend on the social network, or a buddy in a list of friends.
struct FriendInfo {
    QString FacebookID{};
    QString FacebookName{};
    qint64 FriendChips = 0;
    int FriendLevel = 0;
    QString Gender = "Male";
    bool IsOnline = false;
    QString PVP{};

    QString ProfileImageURL() const;
    QString toString() const;
};

/// A buddy or temporary buddy who is online.
struct RummyPlayerInfo {
    QString FacebookID{};
    QString OnlinePlayerName{};
    bool IsOnline = false;
    /// False for a temporary buddy.
    bool IsMyBuddy = false;
    /// What the buddy's row offers: "GIFT", "JOIN", "PLAY", "AddBuddy" or nothing.
    QString Type{};
    QString RoomID{};
    qint64 BetAmount = 0;
    /// The buddy is in a room.
    bool IsBuddyBusy = false;
    bool IsBuddyInvited = false;
    /// "Seated" or "Joined" for a buddy in a room.
    QString RoomJoinType{};
    /// This player's request to become a buddy, while it is unanswered.
    Ref<room::InvitationEvent> AddBuddyInvited{};

    /// A hook for debugging, which prints nothing.
    void printProperties() const {}
};

/// An achievement that was just unlocked, for its popup and its post.
struct AchievementUnlockInfo {
    QString AachievementMsg{};
    int AchievementID = 0;
    QString Heading{};
    QString AchievementIconPath{};
    QString Caption{};
};

/// One row of a contest's leaderboard.
struct ContestLeaderInfo {
    QString FacebookID{};
    QString PlayerName{};
    int Day1Win = 0;
    int Day2Win = 0;
    int Day3Win = 0;
    int TotalWins = 0;
    qint64 ChipsEarned = 0;
    qint64 XPEarned = 0;
    int GiftType = 0;
};

/// One row of the king-of-the-day board.
struct LeaderRow {
    QString FacebookID{};
    QString Name{};
    int GamesWon = 0;
    qint64 ChipsEarned = 0;
};

/// The player's own place on the king-of-the-day board.
struct Standing {
    int Rank = 0;
    int GamesWon = 0;
    qint64 ChipsEarned = 0;
};

/// A player of a room, as the room list shows one.
struct RoomPlayer {
    QString FacebookID{};
    QString Name{};
    qint64 Chips = 0;
    int Level = 0;
};

/// Something that the server rewards with chips. `UserAction` holds the list and the ids.
struct UIAction {
    int ActionID = 0;
    QString Description{};
    /// The reward; for the refill, the balance that it brings the player to.
    qint64 Chips = 0;
    int TimesToAllowed = 0;
    double LastActedAction = 0;
    /// How often the player has done it.
    int Counter = 0;
};

} // namespace kardelo
