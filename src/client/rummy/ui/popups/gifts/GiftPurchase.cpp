/*
 * Carries out the purchase of one gift. Each way of buying first calls `pay`, which lowers the
 * chips held locally, and goes on to `send` only if that succeeded. A failed payment therefore
 * sends no gift request and changes nothing on the player.
 */
#include "client/rummy/ui/popups/gifts/GiftPurchase.h"

#include "client/Global.h"
#include "client/rummy/controllers/SFSEventsHandler.h"
#include "client/rummy/data/GameData.h"
#include "client/rummy/events/EconomyEvents.h"
#include "client/rummy/externals/Communicator.h"
#include "client/rummy/externals/sfs/requests/GiftRequests.h"
#include "client/rummy/externals/sfs/requests/SocialRequests.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/player/Player.h"
#include "client/rummy/ui/UserInterface.h"
#include "client/rummy/ui/screens/lobby/BaseHUD.h"

namespace kardelo {

bool GiftPurchase::forSelf() const
{
    if (!pay(_gift.GiftPrice))
        return false;
    Global::player()->updateSpecificInfo(Player::GIFT_PATH, _gift.GiftImageURL());
    Global::get().ui->hud()->updateGiftImage();
    send(Global::player()->FacebookID(), _gift.GiftPrice, GiftRequest::GIFT_SELF);
    // Requested after the gift request, so that the answer can include the new gift.
    Communicator::getInstance()->sendRequest(GetGiftInventoryRequest());
    return true;
}

bool GiftPurchase::forPlayer(const QString& receiverId) const
{
    if (!pay(_gift.GiftPrice))
        return false;
    send(receiverId, _gift.GiftPrice, GiftRequest::GIFT_PLAYER);
    // A bot gets the gift but no notification.
    if (!GameData::get().isSendingGiftToBot) {
        const QString text = Global::player()->FacebookName() + " has sent you a " + _gift.GiftName + '.';
        Communicator::getInstance()->sendRequest(SentGiftFBNotification(text));
    }
    return true;
}

bool GiftPurchase::forTable() const
{
    // The others may have left while the store was open.
    const int others = GameData::get().inGameNoOfPlayer - 1;
    // With a price of 500 and four players at the table, three others receive it and the cost is
    // 1500.
    const qint64 cost = _gift.GiftPrice * others;
    // The count is tested before paying: with no others the cost would be 0, `pay` would succeed,
    // and a gift for nobody would be sent.
    if (others < 1 || !pay(cost))
        return false;
    send({}, cost, GiftRequest::GIFT_TO_ALL);
    return true;
}

// Spending the very last chip is allowed, as a remainder of 0 passes. On failure the chips stay as
// they were and the event carries the message to the player.
bool GiftPurchase::pay(qint64 cost)
{
    const qint64 remainder = Global::player()->Chips() - cost;
    if (remainder < 0) {
        SFSEventsHandler::getInstance()->dispatchEvent(
            InsufficientBalanceEvent(localised("messages.INSUFFICIENT_BALANCE_BUY_GIFT")));
        return false;
    }
    Global::player()->updateSpecificInfo(Player::CHIPS, remainder);
    return true;
}

// For the table the receiver is empty and `cost` is the total for everyone, not the price of one
// gift.
void GiftPurchase::send(const QString& receiverId, qint64 cost, int target) const
{
    const GiftItemInfo record{.GiftID = _gift.GiftID,
                              .GiftName = _gift.GiftName,
                              .ImageName = _gift.ImageName,
                              .GiftCategory = _gift.CategoryName,
                              .Sender = Global::player()->FacebookID(),
                              .Receiver = receiverId};
    Communicator::getInstance()->sendRequest(
        GiftRequest(target == GiftRequest::GIFT_TO_ALL, GameData::get().isInGame, record, cost, target));
}

} // namespace kardelo
