#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/externals/sfs/requests/RummyRequest.h"

namespace kardelo {

// The requests that buy, use and list gifts.

/// Asks for the inbox. The answer is "Gifts".
class GetReceivedGiftsRequest : public CommandRequest {
public:
    explicit GetReceivedGiftsRequest(QString ownId) : CommandRequest(REQUEST_PENDING_GIFTS), _ownId(std::move(ownId)) {}

    const QString& FacebookID() const { return _ownId; }
    QString toString() const override { return "FacebookID: " + _ownId; }

private:
    room::TypedObject parameters() const override { return {{"FBIDReceiver", _ownId}}; }

    QString _ownId;
};

/// Buys a gift. The target is not sent: it tells the client to put on a gift that the player bought for themselves.
class GiftRequest : public CommandRequest {
public:
    static constexpr int GIFT_SELF = 1;
    static constexpr int GIFT_PLAYER = 2;
    static constexpr int GIFT_TO_ALL = 3;

    GiftRequest(bool isForAll, bool isSentDuringGame, GiftItemInfo gift, qint64 price, int target)
        : CommandRequest(REQUEST_GIFT),
          _isForAll(isForAll),
          _isSentDuringGame(isSentDuringGame),
          _gift(std::move(gift)),
          _price(price),
          _target(target)
    {
    }

    const GiftItemInfo& GiftInformation() const { return _gift; }
    int GiftTarget() const { return _target; }
    QString toString() const override;

private:
    room::TypedObject parameters() const override;

    bool _isForAll;
    bool _isSentDuringGame;
    GiftItemInfo _gift;
    qint64 _price;
    int _target;
};

/// Takes a gift into the inventory, and makes it the current one if asked to.
class UpdateInventoryRequest : public CommandRequest {
public:
    UpdateInventoryRequest(bool isSetAsCurrent, GiftItemInfo gift, bool isFromGame, int exchangeId = 0)
        : CommandRequest(REQUEST_UPDATE_INVENTORY),
          _isSetAsCurrent(isSetAsCurrent),
          _gift(std::move(gift)),
          _isFromGame(isFromGame),
          _exchangeId(exchangeId)
    {
    }

private:
    room::TypedObject parameters() const override;

    bool _isSetAsCurrent;
    GiftItemInfo _gift;
    bool _isFromGame;
    int _exchangeId;
};

/// Makes an owned gift the current one.
class UpdateGiftRequest : public CommandRequest {
public:
    explicit UpdateGiftRequest(GiftItemInfo gift) : CommandRequest(REQUEST_UPDATE_CURRENT_GIFT), _gift(std::move(gift))
    {
    }

private:
    room::TypedObject parameters() const override;

    GiftItemInfo _gift;
};

/// Asks for the owned gifts. The answer is "GiftInventory".
class GetGiftInventoryRequest : public CommandRequest {
public:
    GetGiftInventoryRequest() : CommandRequest(GET_INVENTORY_REQUEST) {}
};

/// Asks for the gifts on offer. The answer is "GiftShop".
class GetGiftShopRequest : public CommandRequest {
public:
    GetGiftShopRequest() : CommandRequest(REQUEST_GET_CAT_ITEMS) {}
};

/// Reports that friends were invited with a gift.
class InvitedFriendWithGift : public CommandRequest {
public:
    InvitedFriendWithGift(QString giftName, int inviteCount)
        : CommandRequest(REQUEST_INVITED_FRIEND_WITH_GIFT), _giftName(std::move(giftName)), _inviteCount(inviteCount)
    {
    }

    const QString& GiftName() const { return _giftName; }
    int NumberOfInvite() const { return _inviteCount; }
    QString toString() const override { return describe({{"numberOfInvite", _inviteCount}, {"giftName", _giftName}}); }

private:
    room::TypedObject parameters() const override { return {{"GiftName", _giftName}, {"NoOfInvites", _inviteCount}}; }

    QString _giftName;
    int _inviteCount;
};

} // namespace kardelo
