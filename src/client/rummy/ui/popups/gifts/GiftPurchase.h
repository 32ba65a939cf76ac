#pragma once

#include "client/rummy/data/Records.h"

namespace kardelo {

/// Buying one gift with the player's chips. Each way of buying says whether it went through; the chips fall at once,
/// and too few of them bring up the offer to buy more.
class GiftPurchase {
public:
    explicit GiftPurchase(GiftShopItemInfo gift) : _gift(std::move(gift)) {}

    /// The gift also becomes the one that the player shows.
    bool forSelf() const;
    bool forPlayer(const QString& receiverId) const;
    /// One for each of the other players at the table.
    bool forTable() const;

private:
    static bool pay(qint64 cost);
    void send(const QString& receiverId, qint64 cost, int target) const;

    GiftShopItemInfo _gift;
};

} // namespace kardelo
