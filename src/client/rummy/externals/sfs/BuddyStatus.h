#pragma once

#include <QString>

namespace kardelo {

/// The kinds of invitation.
namespace InviteTypes {
constexpr auto ADD_AS_BUDDY = "AddAsBuddy";
constexpr auto JOIN_NEW_GAME = "JoinNewGame";
constexpr auto JOIN_EXISTING_GAME = "JoinExistingGame";
} // namespace InviteTypes

/// What a buddy's row offers.
namespace BuddyOffer {
/// The buddy's game is running.
constexpr auto GIFT = "GIFT";
/// The buddy waits at a table.
constexpr auto JOIN = "JOIN";
/// The buddy is free.
constexpr auto PLAY = "PLAY";
/// The buddy is only a temporary one.
constexpr auto ADD_BUDDY = "AddBuddy";
} // namespace BuddyOffer

/// Where a buddy plays.
struct BuddyStatus {
    QString RoomID;
    qint64 BetAmount = 0;
    /// "Seated" or "Joined".
    QString joinType;
    /// `BuddyOffer::GIFT` or `BuddyOffer::JOIN`.
    QString Type;
};

} // namespace kardelo
