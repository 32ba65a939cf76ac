/*
 * Describes operations for the account manager as small value objects without setters. A
 * constructor takes the texts and numbers and fixes the operation name and the REQUEST_FB channel
 * in the base class; const getters hand the values back. No class here overrides
 * ExtensionRequestString or dataToSend, so the values reach a handler through the getters, after
 * RummyRequest::as has turned the base reference into the concrete class. That cast goes by the
 * dynamic type and throws on a mismatch, so a name and its class have to stay paired. Where
 * toString is overridden, it picks some of the fields for the log.
 */
#pragma once

#include "client/rummy/data/Records.h"
#include "client/rummy/externals/sfs/requests/RummyRequest.h"

namespace kardelo {

// The requests for the account manager. A guest's manager ignores them all.

/// Posts on the player's own wall.
class PostOnWallRequest : public RummyRequest {
public:
    // The message alone is required. The other texts default to empty and shareTypeId to -1, and a
    // caller that wants to set a later argument has to pass the ones before it too.
    explicit PostOnWallRequest(QString message, QString heading = {}, QString imagePath = {}, QString caption = {},
                               int shareTypeId = -1)
        : RummyRequest(POST_ONTO_MY_WALL, REQUEST_FB),
          _message(std::move(message)),
          _heading(std::move(heading)),
          _imagePath(std::move(imagePath)),
          _caption(std::move(caption)),
          _shareTypeId(shareTypeId)
    {
    }

    const QString& MessageToPost() const { return _message; }
    const QString& Heading() const { return _heading; }
    const QString& ImagePath() const { return _imagePath; }
    const QString& Caption() const { return _caption; }
    int ShareTypeID() const { return _shareTypeId; }
    // For the message "Hi" this gives "PostOntoMyWall, Wall-Msg: Hi"; the heading, the image and
    // the caption stay out of the log.
    QString toString() const override { return describe({{"Wall-Msg", _message}}); }

private:
    QString _message;
    QString _heading;
    QString _imagePath;
    QString _caption;
    int _shareTypeId;
};

/// Posts on a friend's wall.
class PostOnFriendsWallRequest : public RummyRequest {
public:
    // There is no toString override in this class, so the log shows the bare request name, without
    // the friend or the text.
    PostOnFriendsWallRequest(QString friendId, QString message, QString caption)
        : RummyRequest(POST_ON_FRIENDS_WALL, REQUEST_FB),
          _friendId(std::move(friendId)),
          _message(std::move(message)),
          _caption(std::move(caption))
    {
    }

    const QString& FBID() const { return _friendId; }
    const QString& FBMsg() const { return _message; }
    const QString& FBCaption() const { return _caption; }

private:
    QString _friendId;
    QString _message;
    QString _caption;
};

/// Tells the receiver of a gift about it.
class SentGiftFBNotification : public RummyRequest {
public:
    // The message is the one value stored. The receiver's id is not part of the request, so a
    // handler has to get it from elsewhere.
    explicit SentGiftFBNotification(QString message)
        : RummyRequest(SEND_GIFT_NOTIFICATION, REQUEST_FB), _message(std::move(message))
    {
    }

    const QString& MessageToPost() const { return _message; }
    QString toString() const override { return describe({{"Gift sending notification", _message}}); }

private:
    QString _message;
};

/// Invites the friends whom the player picks in the social network's own dialog.
class GroupInviteFBRequest : public RummyRequest {
public:
    // Nothing is passed in, because the friends are not known yet when the request is made.
    GroupInviteFBRequest() : RummyRequest(SEND_GROUP_INVITE, REQUEST_FB) {}
};

/// Invites one friend, with or without a gift.
class InviteFriendRequest : public RummyRequest {
public:
    // The gift arguments belong together. The defaults stand for a plain invitation: flag false,
    // no gift, price 0. The flag and the gift are stored independently, so a caller that passes
    // true has to supply the gift as well.
    InviteFriendRequest(QString friendId, QString message, int inviteCount, bool isWithGift = false,
                        std::optional<GiftItemInfo> gift = {}, qint64 giftPrice = 0, int giftTarget = 0,
                        QString description = {})
        : RummyRequest(SEND_INVITE, REQUEST_FB),
          _friendId(std::move(friendId)),
          _message(std::move(message)),
          _inviteCount(inviteCount),
          _isWithGift(isWithGift),
          _gift(std::move(gift)),
          _giftPrice(giftPrice),
          _giftTarget(giftTarget),
          _description(std::move(description))
    {
    }

    const QString& FacebookID() const { return _friendId; }
    const QString& FBMsg() const { return _message; }
    int TotalInviteCount() const { return _inviteCount; }
    bool IsInvitingWithGift() const { return _isWithGift; }
    // Empty unless the caller passed a gift, so test it before reading it.
    const std::optional<GiftItemInfo>& GiftInfoObj() const { return _gift; }
    qint64 SelectedGiftPrice() const { return _giftPrice; }
    int GiftTarget() const { return _giftTarget; }
    const QString& Description() const { return _description; }
    QString toString() const override { return describe({{"FacebookID", _friendId}}); }

private:
    QString _friendId;
    QString _message;
    int _inviteCount;
    bool _isWithGift;
    std::optional<GiftItemInfo> _gift;
    qint64 _giftPrice;
    int _giftTarget;
    QString _description;
};

/// Names something that the player did, such as "Won" or "SendGift".
class OpenGraphFacebookRequest : public RummyRequest {
public:
    // Different actions share the one operation name, so a handler tells them apart by this
    // string. A new action needs no new class.
    explicit OpenGraphFacebookRequest(QString actionType)
        : RummyRequest(POST_OPEN_GRAPH, REQUEST_FB), _actionType(std::move(actionType))
    {
    }

    const QString& actionType() const { return _actionType; }
    QString toString() const override { return describe({{"Action Type", _actionType}}); }

private:
    QString _actionType;
};

/// Deletes an app request that was used up.
class DeleteFBNotificationRequest : public RummyRequest {
public:
    // One object holds one id. It stays text throughout, so a long id loses no digits to a number
    // type.
    explicit DeleteFBNotificationRequest(QString requestId)
        : RummyRequest(DELETE_FB_NOTIFICATION_REQUEST, REQUEST_FB), _requestId(std::move(requestId))
    {
    }

    const QString& RequestID() const { return _requestId; }
    QString toString() const override { return describe({{"Request ID", _requestId}}); }

private:
    QString _requestId;
};

/// Asks for a user's first name.
class UserNameRequest : public RummyRequest {
public:
    // Nothing in the object can take the answer; the name arrives later, as an event.
    explicit UserNameRequest(QString userId) : RummyRequest(GET_USER_NAME, REQUEST_FB), _userId(std::move(userId)) {}

    const QString& FacebookID() const { return _userId; }
    QString toString() const override { return describe({{"FacebookID", _userId}}); }

private:
    QString _userId;
};

/// Asks a user to become a friend on the social network.
class AddAsFriendRequest : public RummyRequest {
public:
    explicit AddAsFriendRequest(QString userId) : RummyRequest(ADD_AS_FB_FRIEND, REQUEST_FB), _userId(std::move(userId))
    {
    }

    const QString& FacebookID() const { return _userId; }
    QString toString() const override { return describe({{"FacebookID", _userId}}); }

private:
    QString _userId;
};

/// Buys a pack with the social network's credits.
class BuyChipsRequest : public RummyRequest {
public:
    // The item and the credits are neighbouring ints, so swapped arguments would still compile:
    // the item goes first.
    BuyChipsRequest(QString ownId, int itemId, int credits, QString purchaseType = {})
        : RummyRequest(BUY_CHIPS, REQUEST_FB),
          _ownId(std::move(ownId)),
          _itemId(itemId),
          _credits(credits),
          _purchaseType(std::move(purchaseType))
    {
    }

    const QString& FacebookID() const { return _ownId; }
    int ItemID() const { return _itemId; }
    int FBCredit() const { return _credits; }
    const QString& PurchaseRequestType() const { return _purchaseType; }
    // For the id "7" and item 3 the text is "BuyChips, FacebookID: 7, for itemID: 3". The credits
    // and the purchase type are not logged.
    QString toString() const override { return describe({{"FacebookID", _ownId}, {"for itemID", _itemId}}); }

private:
    QString _ownId;
    int _itemId;
    int _credits;
    QString _purchaseType;
};

} // namespace kardelo
