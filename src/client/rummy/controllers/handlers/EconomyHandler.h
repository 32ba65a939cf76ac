#pragma once

#include "client/rummy/controllers/handlers/HandlerConcern.h"

namespace kardelo {

class CreditsScreenEvent;
class GiftShopEvent;
class GoldToChipsConvertedEvent;
class GoldUpdateEvent;
class InsufficientBalanceEvent;
class InviteBonusEvent;

/// Follows the player's chips and gold, takes in the two shops, and leads a player who lacks chips to buy some.
class EconomyHandler : public HandlerConcern {
public:
    EconomyHandler();

private:
    void onGoldUpdated(const GoldUpdateEvent& event);
    void onGoldConverted(const GoldToChipsConvertedEvent& event);
    void onInviteBonus(const InviteBonusEvent& event);
    void onGiftShop(const GiftShopEvent& event);
    void onCreditDetails(const CreditsScreenEvent& event);
    void onOutOfChips();
    void onBuyChipsRequest();
    void onInsufficientBalance(const InsufficientBalanceEvent& event);
    void buyMoreChips();
};

} // namespace kardelo
