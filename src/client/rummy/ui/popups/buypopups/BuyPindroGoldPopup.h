#pragma once

#include "client/rummy/ui/popups/buypopups/PackShop.h"

namespace kardelo {

/// The shop of the premium currency. No screen opens it, and its Buy goes no further than starting the billing service.
class BuyPindroGoldPopup : public PackShop {
public:
    BuyPindroGoldPopup();

    /// Shows the player's present gold.
    void updateBuyResult();
    /// What the pack that was chosen last costs in the social network's credits.
    qint64 selectedCredits() const { return lastChosenPack().Credits; }

private:
    // The billing service has no pack numbers for these products, so a purchase would be paid and never credited.
    void purchaseNow() override { forgetSelection(); }
    void handleCloseClick() override;
    Ref<TextField> diagnostics() const override;
};

} // namespace kardelo
