/*
 * Builds the parameters of the gift requests from a GiftItemInfo and the flags beside it. The keys
 * differ from request to request even for the same field: the sender is "FBIDSender" when buying
 * and "Sender" when updating the inventory, so the lists cannot be merged.
 */
#include "client/rummy/externals/sfs/requests/GiftRequests.h"

namespace kardelo {

QString GiftRequest::toString() const
{
    return describe(
        {{"IsForAll", _isForAll}, {"IsSentDuringGame", _isSentDuringGame}, {"Gift Information", _gift.toString()}});
}

// The price is held in 64 bits but travels as an int, so it has to fit one.
room::TypedObject GiftRequest::parameters() const
{
    return {
        {"ForAll", _isForAll},
        {"FromGame", _isSentDuringGame},
        {"GiftID", _gift.GiftID},
        {"FBIDSender", _gift.Sender},
        {"FBIDReceiver", _gift.Receiver},
        {"CategoryName", _gift.GiftCategory},
        {"GiftName", _gift.GiftName},
        {"ImageName", _gift.ImageName},
        // The server expects the image's name here too.
        {"Name", _gift.ImageName},
        {"Price", int(_price)},
    };
}

// The exchange id is 0 unless the caller gives one, and is sent either way.
room::TypedObject UpdateInventoryRequest::parameters() const
{
    return {
        {"IsSetAsCurrent", _isSetAsCurrent},
        {"GiftID", _gift.GiftID},
        {"Sender", _gift.Sender},
        {"CategoryName", _gift.GiftCategory},
        {"GiftName", _gift.GiftName},
        {"ImageName", _gift.ImageName},
        {"GiftExchangeID", _exchangeId},
        // Unlike in "cm.gift", this key begins with a small letter.
        {"fromGame", _isFromGame},
    };
}

room::TypedObject UpdateGiftRequest::parameters() const
{
    return {
        {"Receiver", _gift.Receiver},
        {"GiftID", _gift.GiftID},
        {"CategoryName", _gift.GiftCategory},
        {"GiftName", _gift.GiftName},
    };
}

} // namespace kardelo
