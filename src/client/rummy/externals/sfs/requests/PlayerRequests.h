#pragma once

#include "client/rummy/externals/sfs/requests/RummyRequest.h"
#include "runtime/core/Ref.h"

namespace kardelo {

// The requests about players: their data, their money and their standing.

class Player;

/// Introduces the player after the login. The answer is "PlayerInfo".
class UserInfoRequest : public CommandRequest {
public:
    explicit UserInfoRequest(Ref<Player> player) : CommandRequest(REQUEST_USER_INFO), _player(std::move(player)) {}

    const Ref<Player>& UserInfo() const { return _player; }
    QString toString() const override;

private:
    room::TypedObject parameters() const override;

    Ref<Player> _player;
};

/// Asks for the player's gold and chips. The answer is "PlayerPindroGold".
class GetGoldRequest : public CommandRequest {
public:
    explicit GetGoldRequest(QString ownId) : CommandRequest(REQUEST_GET_GOLD), _ownId(std::move(ownId)) {}

    QString toString() const override { return describe({{"FacebookID", _ownId}}); }

private:
    room::TypedObject parameters() const override { return {{"FacebookID", _ownId}}; }

    QString _ownId;
};

/// Asks for the packs that can be bought. The answer is "CreditsScreen".
class GetRummyCurrencyDetailsRequest : public CommandRequest {
public:
    GetRummyCurrencyDetailsRequest() : CommandRequest(REQUEST_GET_GOLD_DETAILS) {}
};

/// Reports a pack that was bought in the device's store.
class InAppPurchaseSuccessRequest : public CommandRequest {
public:
    explicit InAppPurchaseSuccessRequest(int productId)
        : CommandRequest(REQUEST_PURCHASE_SUCCESS), _productId(productId)
    {
    }

    QString toString() const override { return describe({{"ProductID", _productId}}); }

private:
    room::TypedObject parameters() const override { return {{"ProductID", _productId}, {"ptype", 1}}; }

    int _productId;
};

/// Reports an action that the server rewards; the ids are those of `UserAction`.
class UserActionRequest : public CommandRequest {
public:
    explicit UserActionRequest(int actionId) : CommandRequest(USER_ACTION_REQUEST), _actionId(actionId) {}

private:
    room::TypedObject parameters() const override { return {{"action_id", _actionId}}; }

    int _actionId;
};

/// Asks for another player's statistics. The answer is "PlayerInfoStats".
class GetPlayerInfoRequest : public CommandRequest {
public:
    explicit GetPlayerInfoRequest(QString playerId)
        : CommandRequest(GET_PLAYER_INFO_REQUEST), _playerId(std::move(playerId))
    {
    }

private:
    room::TypedObject parameters() const override { return {{"PlayerFBID", _playerId}}; }

    QString _playerId;
};

/// Asks for the player's own gifts and achievements. The answer is "PlayerProfileData".
class GetMyProfileDetails : public CommandRequest {
public:
    GetMyProfileDetails() : CommandRequest(PROFILE_DETAILS_REQUEST) {}

private:
    room::TypedObject parameters() const override;
};

/// Asks for today's leaderboard. The answer is "KingOfTheDay".
class LeaderboardRequest : public CommandRequest {
public:
    LeaderboardRequest() : CommandRequest(REQUEST_LEADERBOARD) {}

private:
    room::TypedObject parameters() const override { return {{"Criteria", "Today"}}; }
};

/// Reports whether the player likes the game's page on the social network.
class HasPlayerLikedFanPageOrNot : public CommandRequest {
public:
    explicit HasPlayerLikedFanPageOrNot(bool hasLiked) : CommandRequest(HAS_LIKED_FAN_PAGE), _hasLiked(hasLiked) {}

    QString ExtensionRequestString() const override { return "HasPlayerLikedFanPage"; }

private:
    room::TypedObject parameters() const override { return {{"HasLiked", _hasLiked}}; }

    bool _hasLiked;
};

} // namespace kardelo
